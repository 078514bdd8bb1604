/*
 * Lets the player choose how many of the bag's selected stack to sell, and sells them. Enabling
 * the window takes over the current selection and starts at a count of 1. The buttons then change
 * that count and redraw it with the total price, and sell hands it to ItemManager.
 */
#include "game/menu/bag/ItemSell.h"

#include "engine/scene/ComponentType.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemLook.h"
#include "game/profile/items/ItemManager.h"

namespace game {

using namespace Widgets;

void ItemSell::Describe(engine::ComponentType<ItemSell>& type) {
    type.Operation("changeSellNum", &ItemSell::changeSellNum);
    type.Operation("sell", &ItemSell::sell);
    type.Operation("Close", &ItemSell::Close);
}

void ItemSell::OnEnable() {
    m_itemId = ItemManager::instance().getCurrentItemId();
    m_sellNum = 1;
    if (m_itemId <= 0) return;
    ItemLook::ShowPictures(GetNode(), "Panel/ImageSellQuality", "Panel/ImageSellQuality/ImageSellItem", m_itemId);
    Write(GetNode(), "Panel/TextSellName", ItemLook::Name(m_itemId));
    Write(GetNode(), "Panel/TextItemNum", std::to_string(ItemManager::instance().getItemNumById(m_itemId)));
    ShowCount();
}

void ItemSell::ShowCount() const {
    const int price = items::Instance().getIntById(m_itemId, "items_sell");
    Write(GetNode(), "Panel/TextSellNum", std::to_string(m_sellNum));
    Write(GetNode(), "Panel/TextItemPrice", std::to_string(m_sellNum * price));
}

void ItemSell::changeSellNum(int opType) {
    PlayClick();
    // Read afresh on each click, so the limit follows the stack's present size.
    const int held = ItemManager::instance().getItemNumById(m_itemId);
    if (opType == kAll) m_sellNum = held;
    // The count stops at both ends: with 3 held, one more at 3 and one less at 1 change nothing.
    if (opType == kOneMore && m_sellNum < held) ++m_sellNum;
    if (opType == kOneLess && m_sellNum > 1) --m_sellNum;
    ShowCount();
}

void ItemSell::sell() {
    // The bag sells its selection, which moves on to the next stack when this one runs out.
    ItemManager& bag = ItemManager::instance();
    if (bag.getCurrentItemId() == m_itemId) bag.sell(m_sellNum);
    // Close also plays the click, so sell does not play one of its own. The window closes even if
    // the selection had changed and nothing was sold.
    Close();
}

void ItemSell::Close() {
    PlayClick();
    GetNode()->SetActive(false);
}

}  // namespace game
