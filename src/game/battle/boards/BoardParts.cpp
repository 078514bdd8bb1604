/*
 * Fills in the texts, icons and reward lists of the boards that end a battle, and does their sums.
 * The functions keep no state: they find labels by path below the node they are given, so a
 * board's template must contain those paths. VIP bonuses come from `VipManage` and drops either
 * from the caller or from `DropItemDataManger`.
 */
#include "game/battle/boards/BoardParts.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/DropItemDataManger.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/profile/VipManage.h"

namespace game::BoardParts {

using namespace engine;

using GameDefine::EN_ObjectType;

namespace {

// The cell stands in for the board here, so the paths start at the cell.
void FillDropCell(const Node& cell, const DropItem& drop) {
    const IconManager& icons = IconManager::Instance();
    const int id = drop.itemId;
    cell.Require<Image>("icon")->SetSprite(icons.GetSpriteOfItemByItemId(id));
    cell.Require<Image>("iconbg")->SetSprite(icons.GetSpriteOfBoardByTypeAndId(EN_ObjectType::ObjectItem, id));
    // The luck bag has its name here and is not looked up in the items table.
    SetText(cell, "name", id == GameDefine::LUCKBAG_ID ? "Lucky Bag" : items::Instance().getById(id, "items_name"));
    SetText(cell, "num", ToText(drop.itemCount));
}

}  // namespace

void SetText(const Node& board, std::string_view path, std::string text) {
    board.Require<Text>(path)->SetText(std::move(text));
}

void PlayTheme(const Node& board, std::string_view soundID) {
    // Comes first, so that the stop cannot cut off the sound started next.
    EventBus::Send(EventName::MUSICSTOP, true);
    AudioMusicManager::PlayEffectByID(soundID, board.Get<SoundSource>());
}

void ShowVipBonus(const Node& board, std::string_view path, float bonus) {
    Node& label = *board.Require(path);
    label.SetActive(VipManage::GetInstance().GetIsBuyVip());
    // The path starts at the label itself and not at the board.
    SetText(label, "vipValue", "+" + ToText(bonus * 100) + "%");
}

void ShowMoney(const Node& board, std::string gold, int diamonds) {
    // Gold arrives as text, so the caller decides how it is written.
    SetText(board, "passImg/goldImg/coin_value", std::move(gold));
    SetText(board, "passImg/diamondImg/diamond_value", ToText(diamonds));
    ShowVipBonus(board, "passImg/goldImg/goldPercent", VipManage::GetInstance().GetGoldAdd());
    ShowVipBonus(board, "passImg/diamondImg/dimondPercent", VipManage::GetInstance().GetDiamondAdd());
}

// Call it once for a board: cells are added to whatever the row holds, while the width counts the
// new ones only.
void ListDrops(const Node& board, const std::vector<DropItem>& drops) {
    Node* content = board.Require("sucess_ScrollP/sucess_ScrollZ");
    Rect& row = *content->Require<Rect>();
    float width = 0;
    for (const DropItem& drop : drops) {
        if (const Node* cell = Instantiate("common/SucDropItem", content)) {
            FillDropCell(*cell, drop);
            // A cell that could not be made adds no width. Three cells of 120 make a row of 360,
            // which in a strip of 300 shows the rail; the half unit of tolerance hides it for a
            // row of 300.2.
            width += cell->Require<Rect>()->Width();
        }
    }
    row.SetWidth(width);
    board.Require("sucess_ScrollP/empty")->SetActive(drops.empty());
    // The strip is as wide as a whole number of cells; a row that is wider scrolls, and its rail says so.
    board.Require("sucess_ScrollP/rail")->SetActive(width > board.Require<Rect>("sucess_ScrollP")->Width() + 0.5f);
}

int DroppedDiamonds() {
    return DropItemDataManger::Instance().GetDropItemNumByType(DropItemDataManger::EN_DropItemType::e_diamond);
}

// 15 with a bonus of 0.5 is 22.5 and gives 22.
int WithBonus(float amount, float bonus) {
    return static_cast<int>(amount * (1 + bonus));
}

// Gold and diamonds come first, even at zero, and carry the id 0; the drops follow in their own
// order.
std::vector<GameDefine::ObjectInfo> Rewards(int gold, int diamonds, const std::vector<DropItem>& drops) {
    std::vector<GameDefine::ObjectInfo> rewards{{EN_ObjectType::ObjectGold, 0, gold},
                                                {EN_ObjectType::ObjectDiamond, 0, diamonds}};
    for (const DropItem& drop : drops) rewards.push_back({EN_ObjectType::ObjectItem, drop.itemId, drop.itemCount});
    return rewards;
}

}  // namespace game::BoardParts
