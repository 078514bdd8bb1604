/*
 * Runs two battle pop-ups, one selling ammunition for gold and one selling an item for diamonds.
 * Each fills its texts and picture on its first frame, and a tap on buy tries to pay through
 * BuyManager. A shortage leads to another offer, a completed payment is announced on the event
 * bus, and the board closes either way. The shared base class handles closing and the tick box,
 * whose setting lives in PlayerDataManager, so both boards show the same choice.
 */
#include "game/economy/QuickBuyBoards.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace game {
namespace {

// Joins two tables under one id: item_use gives the type, amount, texts and price, items gives
// only the picture. The quality and price type are not read and keep 0.
BuyItemData ReadItem(int id) {
    const CSVReader& uses = item_use::Instance();
    BuyItemData item;
    item.m_ID = id;
    item.m_Type = uses.getIntById(id, "item_type");
    item.m_Num = uses.getIntById(id, "item_nub");
    item.m_Name = uses.getById(id, "item_name");
    item.m_Des = uses.getById(id, "item_describe");
    item.m_Price = uses.getIntById(id, "item_price");
    item.m_Image = items::Instance().getById(id, "items_pic");
    return item;
}

// Wraps the item as a pack with one entry, the form that both the diamond offer and the payout
// below work from. The kind is e_Skill1 whatever the item is.
KindsInfo PackOf(const BuyItemData& item) {
    KindsInfo pack;
    pack.kindId = EN_KindType::e_Skill1;
    pack.goodUnit = GameDefine::EN_UnitType::UnitDiamond;
    pack.goodPrice = static_cast<float>(item.m_Price);
    pack.objList = {{GameDefine::EN_ObjectType::ObjectItem, item.m_ID, item.m_Num}};
    return pack;
}

}  // namespace

void QuickBuyBoard::Describe(engine::ComponentType<QuickBuyBoard>& type) {
    type.Operation("OnCheckClick", &QuickBuyBoard::OnCheckClick);
    type.Operation("RemoveSelf", &QuickBuyBoard::RemoveSelf);
}

void QuickBuyBoard::OnCheckClick() {
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    profile.SetIsPopBuyUI(!profile.IsPopBuyUI());
    DrawTick();
}

void QuickBuyBoard::RemoveSelf() {
    PopUiManager::GetInstance().RemovePopUI(GetNode()->Root());
    Widgets::PlayClick();
}

// Both offers draw the tick, so that it always shows what a tap on the box did.
void QuickBuyBoard::DrawTick() {
    // The tick means that offers are off, so it is opaque when the setting is false and
    // transparent when it is true.
    const bool areOffersOn = PlayerDataManager::GetInstance().IsPopBuyUI();
    GetNode()->Require<engine::Image>("check/CheckImage")->SetOpacity(areOffersOn ? 0 : 1);
}

void QuickBuyBoard::ShowPicture(const char* node, const std::string& sprite) {
    GetNode()->Require<engine::Image>(node)->SetSprite(IconManager::Instance().GetSpriteByImgName(sprite));
}

void BulletClipBuyBoard::Describe(engine::ComponentType<BulletClipBuyBoard>& type) {
    type.Inherit<QuickBuyBoard>();
    type.Operation("OnClick", &BulletClipBuyBoard::OnClick);
}

void BulletClipBuyBoard::OnFirstFrame() {
    // Drawn before the role is asked for, so the box is right even when there is no role and the
    // rest stays unfilled.
    DrawTick();
    const PlayerData* role = engine::EventBus::Ask(EventName::GETPLAYERDATA);
    if (!role) return Logger::LogError("m_PlayerData is null");
    BuySpecialBullet(*role->WeaponData()->BulletItem());
}

void BulletClipBuyBoard::BuySpecialBullet(const SpecialBulletItem& bulletItem) {
    m_price = bulletItem.item_price;
    Widgets::Write(GetNode(), "buySuccessText", bulletItem.item_word);
    Widgets::Write(GetNode(), "amount/bulletNumText", engine::ToText(bulletItem.item_number));
    Widgets::Write(GetNode(), "buy/priceText", engine::ToText(m_price));
    ShowPicture("bulletImage", bulletItem.items_pic);
}

void BulletClipBuyBoard::BuyBulletClipClick() {
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitGold, static_cast<int>(m_price));
    if (payment == Payment::Short) PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_ABigGold, true);
    // The board adds no ammunition itself. It only announces the sale, and handing over is left to
    // whoever listens for BUYSPECIALBULLET.
    if (payment == Payment::Paid) engine::EventBus::Send(EventName::BUYSPECIALBULLET);
    RemoveSelf();
}

void BuyItemTips::Describe(engine::ComponentType<BuyItemTips>& type) {
    type.Inherit<QuickBuyBoard>();
    type.Operation("BuyClick", &BuyItemTips::BuyClick);
    type.Operation("OnClick", &BuyItemTips::OnClick);
}

void BuyItemTips::OnCreate() {
    ListenOn(GetNode(), EventName::CREATE_BUY_TIPS, &BuyItemTips::CreateBuyTips);
}

void BuyItemTips::OnFirstFrame() {
    m_item = ReadItem(GameDefine::IntAVATARBOMB_ID);
    DrawTick();
    Widgets::Write(GetNode(), "buyDescribeText", m_item.m_Des);
    Widgets::Write(GetNode(), "amount/NumText", engine::ToText(m_item.m_Num));
    Widgets::Write(GetNode(), "buy/priceText", engine::ToText(m_item.m_Price));
    ShowPicture("itemImage", m_item.m_Image);
}

void BuyItemTips::BuyClick() {
    const KindsInfo pack = PackOf(m_item);
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitDiamond, m_item.m_Price);
    // Nothing is granted here on a shortage. The pack and SuccessBuy go along with the diamond
    // offer so that the purchase can be finished from there.
    if (payment == Payment::Short) PopUiManager::GetInstance().ShowDiamondGift(pack, SuccessBuy);
    if (payment == Payment::Paid) {
        SuccessBuy();
        // The price pays for the whole lot: at a price of 20 and an amount of 3, 20 diamonds bring
        // 3 pieces.
        AddObjectManager::Instance().AddObjectByObjectInfoList(pack.objList);
    }
    RemoveSelf();
}

void BuyItemTips::SuccessBuy() {
    engine::EventBus::Send(EventName::BUYITEMS);
}

}  // namespace game
