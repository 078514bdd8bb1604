/*
 * Fills the cells of a material grid with picture, name and a count such as "3/5". Fill in the
 * header has ShowCells provide the cells and calls InitUI on each; a tap then sends the stored
 * item id, which EquipManager answers while its screen is shown.
 */
#include "game/menu/equipment/EquipMaterItem.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemLook.h"
#include "game/profile/items/ItemManager.h"

namespace game {
namespace {

const engine::Color kShort{1, 0, 0, 1};
const engine::Color kEnough{0.11764706f, 1, 0, 1};

}  // namespace

void EquipMaterItem::Describe(engine::ComponentType<EquipMaterItem>& type) {
    type.Operation("ShowSource", &EquipMaterItem::ShowSource);
}

void EquipMaterItem::InitUI(int itemId, int needed) {
    m_itemId = itemId;
    ItemLook::ShowPictures(GetNode(), "background", "foreground", itemId);
    Widgets::Write(GetNode(), "name", ItemLook::Name(itemId));

    const int held = ItemManager::instance().getItemNumById(itemId);
    auto* count = GetNode()->Require<engine::Text>("count");
    count->SetText(fmt::format("{}/{}", held, needed));
    // Holding exactly the needed amount is enough, as in EquipUIData::HasMaterials.
    count->SetColor(held < needed ? kShort : kEnough);
}

std::vector<EquipMaterItem*> EquipMaterItem::ShowCells(engine::Node& grid, int count) {
    while (grid.ChildCount() <= count) engine::Duplicate(grid.Require("materItem"), &grid);
    std::vector<EquipMaterItem*> shown;
    // Child 0 is the pattern and is skipped. Surplus cells are hidden, not destroyed, so the
    // result has exactly `count` entries.
    for (int n = 1; n < grid.ChildCount(); ++n) {
        grid.Child(n)->SetActive(n <= count);
        if (n <= count) shown.push_back(grid.Child(n)->Require<EquipMaterItem>());
    }
    return shown;
}

void EquipMaterItem::ShowSource() {
    Widgets::PlayClick();
    engine::EventBus::Send(EventName::ITEMSOURCEOFGETOPEN, m_itemId);
}

}  // namespace game
