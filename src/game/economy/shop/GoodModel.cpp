/*
 * Fills one cell of the shop from a `GoodInfor` and carries out its buy button. `CreateGood`
 * stores the info and writes the texts, pictures, price, ownership, stars and bonus into child
 * nodes found by name. `BuyGood` later acts on that stored info: gifts open a pop-up of their own,
 * while other goods go to `BuyManager` or, if they cannot be bought, to an offer of diamonds. A
 * cell may be refilled with another good, so a part that does not apply has to be hidden, not just
 * left unwritten.
 */
#include "game/economy/shop/GoodModel.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/profile/VipManage.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;
using enum GameDefine::EN_GoodType;
using Kind = EN_KindType;
using Pop = PopUiManager::EN_PopType;

// Marks a cell without a pack; `CreateGood` leaves before it looks one up.
constexpr auto kSellsNothing = static_cast<Kind>(-1);
constexpr int m_starmax = 6;
// Only the label uses this figure. The reduced price itself comes from
// `BuyManager::ShownDiamondPrice`, so a change to one needs the same change to the other.
constexpr int kVipPercentOff = 20;
/// The bonuses of cells 1 to 8. Their packs' contents include them.
constexpr std::array m_jinsong{"1888", "8888", "18888", "28888", "8", "60", "375", "1000"};

// The tutorial has the player buy this gun, and finds its button by the tag.
constexpr Kind kLessonPack = Kind::e_AWP;
constexpr const char* kLessonTag = "AWP_Buy_Icon";

// Which pop-up presents each gift. Pressing a gift that has no entry here opens nothing.
const std::map<Kind, Pop> kGiftPopUps{
    {Kind::e_NewBiePre, Pop::e_NewBie},
    {Kind::e_BestPre, Pop::e_BestGod},
    {Kind::e_VIPPre, Pop::e_Vip},
    {Kind::e_ItemPre, Pop::e_Item},
    {Kind::e_JJPre, Pop::e_JJGod},
    {Kind::e_TJPre, Pop::e_TJGod},
    {Kind::e_AntitankPre, Pop::e_Antitank},
    {Kind::e_rocketPre, Pop::e_Rocket},
    {Kind::e_AntitankeProfesser, Pop::e_AntitankProfesser},
    {Kind::e_RocketProfesser, Pop::e_RocketProfesser},
    {Kind::e_XunZhang, Pop::e_XunZhang},
    {Kind::e_ZhiZunXunZhang, Pop::e_ZhiZunXunZhang},
    {Kind::e_CheapGift, Pop::e_CheapGift},
    {Kind::e_CureBag, Pop::e_CureBag},
    {Kind::e_SmallXunZhang, Pop::e_SmallXunZhang},
    {Kind::e_ELITE, Pop::e_EliteGift},
};

/// Null outside the list.
template <class List>
typename List::value_type EntryAt(const List& list, int index) {
    // Lets callers pass -1 for "no entry". It serves the sprite lists and the bonus texts alike,
    // so a list's values must be able to hold null.
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

std::string UnlessMissing(const std::string& cell) {
    return cell == "-1" ? "" : cell;
}

}  // namespace

void GoodModel::Describe(engine::ComponentType<GoodModel>& type) {
    type.Field("m_buy", &GoodModel::m_buy);
    type.Field("m_buyText", &GoodModel::m_buyText);
    type.Field("m_spriteUnit", &GoodModel::m_spriteUnit);
    type.Field("m_spriteBuyNum", &GoodModel::m_spriteBuyNum);
    type.Operation("BuyGood", &GoodModel::BuyGood);
}

void GoodModel::CreateGood(const ShopManager::GoodInfor& info) {
    m_goodInfo = info;
    ForSell();
    // Written for every good, so that a cell refilled with another pack loses the tag and the
    // tutorial does not find the wrong button.
    m_buy->GetNode()->SetTag(info.kindsId == kLessonPack ? kLessonTag : "");
    Write(GetNode(), "goodName", info.goodName);
    Write(GetNode(), "typeName", UnlessMissing(info.typeName));
    Write(GetNode(), "describe", UnlessMissing(info.goodDescribe));
    Picture("goodIcon", IconManager::Instance().GetSpriteByImgName(info.goodIcon));

    if (info.kindsId == kSellsNothing) {
        // Only a `sell_icon` of 1 gives the cell its "not for sale" look and text. Either way the
        // method returns here, because the steps below need a pack.
        if (shop::Instance().getIntById(info.goodId, "sell_icon") != 1) return;
        NotForSell();
        return Write(GetNode(), "nosellText", shop::Instance().getById(info.goodId, "sell_describe"));
    }
    const KindsInfo pack = Pack();
    ShowPrice(pack);
    ShowOwnership();
    Show(GetNode(), "lvImg", false);
    ShowStars(pack);
    Show(GetNode(), "double", info.goodType == GoodDiamond && SaveManager::Instance().CheckFirstBuyDiamond());
    ShowBonus();
}

// Switches the cell between its two looks. "double" is hidden in both, since `CreateGood` decides
// on it afterwards.
void GoodModel::ShowSaleParts(bool isForSale) {
    for (const char* part : {"price", "haveImg", "lvImg", "discount", "songboard", "buyName", "starPanel"}) {
        Show(GetNode(), part, isForSale);
    }
    m_buy->GetNode()->SetActive(isForSale);
    Show(GetNode(), "nosell", !isForSale);
    Show(GetNode(), "nosellText", !isForSale);
    Show(GetNode(), "double", false);
}

void GoodModel::ShowPrice(const KindsInfo& pack) {
    Picture("price/money", EntryAt(m_spriteUnit, static_cast<int>(pack.goodUnit)));
    Write(GetNode(), "price/moneyNum", engine::ToText(pack.goodPrice));

    const VipManage& vip = VipManage::GetInstance();
    const bool isDiscounted = vip.GetIsBuyVip() && pack.goodUnit == GameDefine::EN_UnitType::UnitDiamond;
    // The reduced price and its label show only to a VIP, and only for prices in diamonds. The
    // full price stays written in "price/moneyNum" in either case.
    for (const char* part : {"price/moneyNum/Image", "price/vipmoneyNum", "discount"})
        Show(GetNode(), part, isDiscounted);
    Write(GetNode(), "price/vipmoneyNum", engine::ToText(BuyManager::ShownDiamondPrice(pack.goodPrice)));
    Write(GetNode(), "discount/discountText", fmt::format("{0}{1}{2}", kVipPercentOff, "%", " OFF"));
}

void GoodModel::ShowOwnership() {
    // Asked afresh, and stored over whatever `info` brought along, so the saved info agrees with
    // what the cell shows.
    const bool isOwned = m_goodInfo.goodHaveNum = BuyManager::GetInstance().IsHavedByKindId(m_goodInfo.kindsId);
    Write(GetNode(), "haveImg/haveText", "Already Owned");
    Show(GetNode(), "haveImg", isOwned);
    // Set both ways, so that a cell which held an owned good can be pressed again after a refill.
    m_buy->SetInteractable(!isOwned);
    m_buyText->SetInteractable(!isOwned);
}

void GoodModel::ShowStars(const KindsInfo& pack) {
    // The test for an empty list also guards the `front()` below, which takes the pack's first
    // object as the gun.
    const bool isGun = m_goodInfo.goodType == GoodWeapen && !pack.objList.empty();
    Show(GetNode(), "starPanel", isGun);
    if (!isGun) return;
    const int stars = WeaponDataManager::instance().getWeaponStarLevel(pack.objList.front().objectId);
    // Visits all six stars, so a refill hides the surplus: a gun of level 4 shows stars 1 to 4 and
    // hides 5 and 6.
    for (int star = 1; star <= m_starmax; ++star)
        Show(GetNode(), fmt::format("starPanel/z_star{}", star), star <= stars);
}

void GoodModel::ShowBonus() {
    const bool isGold = m_goodInfo.goodType == GoodGold;
    // Gold and diamond goods use their id as a place in both lists: id 1 gives index 0 and the
    // bonus "1888", id 5 gives index 4 and "8". Other goods get -1, hence no picture and no bonus.
    const int index = isGold || m_goodInfo.goodType == GoodDiamond ? m_goodInfo.goodId - 1 : -1;
    const char* bonus = EntryAt(m_jinsong, index);
    Picture("buyName", EntryAt(m_spriteBuyNum, index));
    // The small diamond pack is the exception: it has an entry in the list, but its bonus board
    // stays hidden.
    Show(GetNode(), "songboard", bonus && m_goodInfo.kindsId != Kind::e_SmallDiamond);
    if (bonus) Write(GetNode(), "songboard/songnum", fmt::format("Gift {0} {1}", bonus, isGold ? "Gold" : "Diamond"));
}

void GoodModel::BuyGood() {
    PlayClick();
    if (m_goodInfo.kindsId == kLessonPack) GuideCodes::Send(GuideCodes::Finish::LessonGunBought);
    m_goodInfo.goodType == GoodPresent ? ShowDetail() : ShopBuy();
}

void GoodModel::ShowDetail() const {
    const auto popUp = kGiftPopUps.find(m_goodInfo.kindsId);
    // Ownership is checked at the press, not taken from the stored info, so a gift obtained since
    // the cell was filled opens no pop-up.
    if (popUp == kGiftPopUps.end() || BuyManager::GetInstance().IsHavedByKindId(m_goodInfo.kindsId)) return;
    PopUiManager::GetInstance().ShowPopUI(popUp->second, true);
}

void GoodModel::ShopBuy() const {
    // A copy: the grant refills this cell, perhaps with another pack.
    const KindsInfo pack = Pack();
    // The first branch that fits decides. A pack that needs the payment layer goes by its kind
    // alone, and one that can be bought goes with its unit and price. For the rest the diamond
    // offer is given the price, except that a pack with `UnitNull` does nothing.
    if (IsNeedSdk()) {
        BuyManager::GetInstance().ShopBuy(pack.kindId);
    } else if (IsCanBuy()) {
        BuyManager::GetInstance().ShopBuy(pack.kindId, pack.goodUnit, pack.goodPrice);
    } else if (pack.goodUnit != GameDefine::EN_UnitType::UnitNull) {
        PopUiManager::GetInstance().ShowDiamondGift(pack.goodPrice);
    }
}

// Sets a picture at its sprite's own size. A null sprite hides the part, so that a refilled cell
// does not keep showing the last good's picture.
void GoodModel::Picture(std::string_view part, const engine::SpriteRef& sprite) {
    auto* image = GetNode()->Require<engine::Image>(part);
    image->SetSprite(sprite);
    image->SetNativeSize();
    Show(GetNode(), part, sprite != nullptr);
}

}  // namespace game
