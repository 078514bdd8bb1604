/*
 * Lists the gift packs for sale, describes the chosen one and starts its purchase. The cells are
 * made once, from the table, when the view is created; afterwards Refresh only takes away those
 * whose pack is owned. It runs on enabling and on every change of the player's data while the view
 * is enabled, which is how a bought pack disappears. Choose keeps the list, the detail and
 * m_curGift in step, and BuyGift relies on m_curGift.
 */
#include "game/economy/live/activity/UIGiftView.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/economy/live/ScreenParts.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;

EN_KindType PackOf(const UDGift& gift) {
    // The table's number is the pack's kind itself. The enum is based on int, so the cast keeps
    // any value.
    return static_cast<EN_KindType>(gift.m_goodsID);
}

}  // namespace

void UIGiftItem::Refresh(UDGift gift) {
    m_data = std::move(gift);
    Write(GetNode(), "NameText", m_data.m_name);
    SetPicture(*GetNode(), "Icon", m_data.m_anglePic);
}

void UIGiftItem::Select() {
    Show(GetNode(), "Select", true);
}

void UIGiftItem::CancelSelect() {
    Show(GetNode(), "Select", false);
}

void UIGiftView::Describe(engine::ComponentType<UIGiftView>& type) {
    type.Operation("BuyGift", &UIGiftView::BuyGift);
}

void UIGiftView::OnCreate() {
    const CSVReader& table = gifts::Instance();
    for (int row = 0; row < table.num(); ++row) {
        CreateGiftItem({.m_id = table.getInt(row, "ID"),
                        .m_name = table.get(row, "name"),
                        .m_pic = table.get(row, "pic_popo_up"),
                        .m_describe = table.get(row, "describe"),
                        .m_anglePic = table.get(row, "script"),
                        .m_goodsID = table.getInt(row, "goods_ID")});
    }
}

void UIGiftView::OnEnable() {
    Refresh();
    Listen(EventName::PLAYERDATACHANGE, &UIGiftView::Refresh);
}

void UIGiftView::CreateGiftItem(UDGift data) {
    Node& grid = *GetNode()->Require("ScrollRect/Grid");
    Node* node = AddCopy(*grid.Require("GiftItem"), grid);
    // The id in the name, as in "GiftItem_12", tells the copy from the pattern "GiftItem", which
    // the next call looks up by name.
    node->SetName("GiftItem_" + std::to_string(data.m_id));
    const engine::Handle<UIGiftItem> item = node->Require<UIGiftItem>();
    item->Refresh(std::move(data));
    node->Require<engine::Button>()->Clicked().Add(this, [this, item] {
        PlayClick();
        Choose(item);
    });
    m_giftItems.push_back(item);
}

void UIGiftView::Refresh() {
    for (UIGiftItem* item : m_giftItems) {
        // An owned gift is only hidden here, and the hidden ones are dropped from the list below.
        // Their nodes stay in the grid, but nothing puts them back in the list.
        if (BuyManager::GetInstance().IsHavedByKindId(PackOf(item->m_data))) item->GetNode()->SetActive(false);
    }
    std::erase_if(m_giftItems, [](UIGiftItem* item) { return !item->GetNode()->IsActiveSelf(); });
    // A choice that is still for sale is kept, so a change of data does not throw the player back
    // to the first gift.
    if (m_curGift && m_curGift->GetNode()->IsActiveSelf()) return;
    Choose(m_giftItems.empty() ? nullptr : m_giftItems.front().Get());
}

void UIGiftView::Choose(UIGiftItem* item) {
    // The previous cell loses its mark even if Refresh has just hidden it.
    if (m_curGift) m_curGift->CancelSelect();
    m_curGift = item;
    for (const char* part : {"DesNameText", "DesImage", "DescribeText", "Awards", "BuyButton"})
        Show(GetNode(), part, item != nullptr);
    Show(GetNode(), "SoldOut", item == nullptr);
    if (!item) return;
    item->Select();
    RefreshDes(item->m_data);
}

void UIGiftView::RefreshDes(const UDGift& gift) {
    const Node& tab = *GetNode();
    KindsInfo pack = BuyManager::GetInstance().GetKindsById(PackOf(gift));
    // VIP contents are left out of the award cells. This edits a local copy of the pack, and the
    // purchase goes by the pack's kind, so what is bought stays the same.
    std::erase_if(pack.objList, [](const GameDefine::ObjectInfo& content) {
        return content.objectType == GameDefine::EN_ObjectType::ObjectVip;
    });
    Write(tab, "DesNameText", gift.m_name);
    Write(tab, "DescribeText", gift.m_describe);
    SetPicture(tab, "DesImage", "presentUI/" + gift.m_pic);
    Write(tab, "BuyButton/Text", engine::ToText(pack.goodPrice));
    FillAwardCells(*tab.Require("Awards"), *tab.Require("Awards/awardItem"), pack.objList);
}

void UIGiftView::BuyGift() {
    PlayClick();
    // The list is not touched here: the gift goes once Refresh finds its pack owned. With
    // everything sold out there is no current gift, and the press does nothing.
    if (m_curGift) BuyManager::GetInstance().ShopBuy(PackOf(m_curGift->m_data));
}

}  // namespace game
