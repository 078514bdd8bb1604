/*
 * Small helpers that fill parts of a screen: pictures, a gun panel, a list of reward cells and the
 * message after a claim. Cells are made by copying a hidden pattern node and handing each copy its
 * reward.
 */
#include "game/economy/live/ScreenParts.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/popups/AwardItem.h"

namespace game::ScreenParts {

using engine::Image;
using engine::Node;

void SetPicture(const Node& root, std::string_view path, const std::string& sprite) {
    root.Require<Image>(path)->SetSprite(IconManager::Instance().GetSpriteByImgName(sprite));
}

Node* AddCopy(const Node& pattern, Node& parent) {
    Node* copy = engine::Duplicate(&pattern, &parent);
    // The copy is shown explicitly, as its pattern is hidden.
    copy->SetActive(true);
    return copy;
}

// The frame depends on the reward's type and id, the icon on its id alone.
void SetRewardPictures(const Node& cell, std::string_view framePath, std::string_view iconPath,
                       const GameDefine::ObjectInfo& reward) {
    const IconManager& icons = IconManager::Instance();
    cell.Require<Image>(framePath)->SetSprite(icons.GetSpriteOfBoardByTypeAndId(reward.objectType, reward.objectId));
    cell.Require<Image>(iconPath)->SetSprite(icons.GetSpriteOfItemByItemId(reward.objectId));
}

void ShowGun(Node& panel, int gunId) {
    panel.SetActive(true);
    SetPicture(panel, "Icon", wpnConfig::Instance().getById(gunId, "wpn_config"));
    Write(panel, "Name", wpnConfig::Instance().getById(gunId, "wpn_name"));
}

void FillAwardCells(Node& parent, const Node& pattern, const std::vector<GameDefine::ObjectInfo>& rewards) {
    // Walks a copy of the child list, since destroying a cell at once changes the list itself.
    for (Node* cell : std::vector(parent.Children())) {
        // The pattern is spared because the new cells are copied from it; children without an
        // `AwardItem` are not cells and stay too.
        if (cell != &pattern && cell->Get<AwardItem>()) cell->DestroyNow();
    }
    for (const GameDefine::ObjectInfo& reward : rewards)
        AddCopy(pattern, parent)->Require<AwardItem>()->UpdateUI(reward);
}

void AnnounceClaim() {
    PopUiManager::GetInstance().ShowPresentPopUI(PopUiManager::EN_PopType::e_CustomDialog, "Successfully Received");
    // Sent after the payment, so listeners that read the player's belongings see the new amounts.
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

}  // namespace game::ScreenParts
