/*
 * Shows one stack of the bag as a cell with pictures, count and selection mark, and passes a click
 * on to ItemManager as the new selection.
 */
#include "game/menu/bag/ItemSingleControl.h"

#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemLook.h"
#include "game/profile/items/ItemManager.h"

namespace game {

void ItemSingleControl::OnCreate() {
    m_imgSelected = GetNode()->Require<engine::Image>("ImageSelected");
    // Needs the image found just above.
    setSelected(false);
}

void ItemSingleControl::setItemId(int id) {
    m_itemId = id;
    ItemLook::ShowPictures(GetNode(), "", "ImageItem", id);
    setItemNum(ItemManager::instance().getItemNumById(id));
}

void ItemSingleControl::setItemNum(int num) {
    Widgets::Write(GetNode(), "Image/Text", std::to_string(num));
    if (num <= 0) GetNode()->Destroy();
}

void ItemSingleControl::setSelected(bool isSelected) {
    m_imgSelected->SetEnabled(isSelected);
}

void ItemSingleControl::OnClick(const engine::PointerEvent&) {
    // A cell of the empty grid keeps the id 0 and does not react.
    if (m_itemId <= 0) return;
    Widgets::PlayClick();
    ItemManager::instance().setCurrentItemId(m_itemId);
}

}  // namespace game
