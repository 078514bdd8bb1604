/*
 * Fills the window that tells where an item is found, and runs the rows in it. setData shows the
 * item's pictures, name and held count, then has ListLevels build a row for each level that drops
 * it; if there are none, a descriptive text takes their place. Each row looks up its level's
 * status once, when it gets its id, and goLevel relies on that stored answer.
 */
#include "game/menu/bag/ItemGet.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "game/core/GlobalData.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemLook.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;

constexpr float kRowHeight = 70;
constexpr int kRowsInView = 4;

}  // namespace

void ItemGet::Describe(engine::ComponentType<ItemGet>& type) {
    type.Field("m_itemGetPrefab", &ItemGet::m_itemGetPrefab);
    type.Operation("Close", &ItemGet::Close);
}

void ItemGet::setData(int itemId) {
    // Without an item the window keeps what it showed before.
    if (itemId <= 0) return;
    const engine::Node* panel = GetNode()->Require("Panel");
    ItemLook::ShowPictures(panel, "ImageItemColorGet", "ImageItemColorGet/ImageItemGet", itemId);
    Write(panel, "TextItemNameGet", ItemLook::Name(itemId));
    Write(panel, "TextItemNumGet", std::to_string(ItemManager::instance().getItemNumById(itemId)));
    Write(panel, "Panel/TextItemGetDescribe", items::Instance().getById(itemId, "items_get_word"));
    // ListLevels builds the rows as well as counting them, so this call is needed even apart from
    // the text.
    Show(panel, "Panel/TextItemGetDescribe", ListLevels(itemId) == 0);
}

int ItemGet::ListLevels(int itemId) const {
    engine::Node* list = GetNode()->Require("Panel/Panel/PanelItemGet");
    // Walks a copy of the children, because destroying a row changes the list itself.
    for (engine::Node* row : std::vector(list->Children())) row->DestroyNow();

    int rows = 0;
    for (int levelId : ItemManager::instance().getItemGetLevels(itemId)) {
        // A level id of -1 ends the list; whatever follows it is ignored.
        if (levelId == -1) break;
        const engine::Node* row = engine::Instantiate(m_itemGetPrefab, list);
        // Rows hang downwards from the top: the third one lies at y = -140.
        row->Require<engine::Rect>()->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(rows++)});
        row->Require<ItemSingleGet>()->setlevelId(levelId);
    }
    auto* area = list->Require<engine::Rect>();
    // The area is never lower than the four rows in view: two rows give 280, six give 420.
    area->SetHeight(kRowHeight * static_cast<float>(std::max(rows, kRowsInView)));
    area->SetAnchoredPosition({0, 0});
    return rows;
}

void ItemGet::Close() {
    PlayClick();
    GetNode()->SetActive(false);
}

void ItemSingleGet::Describe(engine::ComponentType<ItemSingleGet>& type) {
    type.Operation("goLevel", &ItemSingleGet::goLevel);
}

void ItemSingleGet::setlevelId(int levelId) {
    m_levelId = levelId;
    // Status 0 means that the level is locked.
    m_bCanGo = SaveManager::Instance().loadLevelStatusForLevel(levelId) != 0;
    Write(GetNode(), "TextGetLevel", level::Instance().getById(levelId, "name"));
    Write(
        GetNode(), "TypeText",
        GlobalData::isLevelSimple(levelId) ? "<color=#00ff00>[Normal]</color>" : "<color=#ff0000>[Difficult]</color>");

    auto* picture = GetNode()->Require<engine::Image>("ButtonGet");
    picture->SetSprite(IconManager::Instance().GetSpriteByImgName(m_bCanGo ? "text_item5" : "text_item7"));
    // The two pictures need not be of one size, so the image is fitted to the one just set.
    picture->SetNativeSize();
}

void ItemSingleGet::goLevel() {
    // A locked row ignores the click without a sound.
    if (!m_bCanGo) return;
    PlayClick();
    // On the equipment screen the hero stands close up, and would still do so on the main menu.
    engine::EventBus::Send(EventName::EXITEQUIPMODEL);
    MainFunc::gotoLevel(m_levelId);
}

void ItemSingleGet::OnDisable() {
    GetNode()->Destroy();
}

}  // namespace game
