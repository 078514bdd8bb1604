/*
 * Sells goods packs, read from the goods table, and grants what they hold. Real money goes through
 * ShopBuy1 to SdkManager, and the grant waits until the payment is reported; gold and diamonds are
 * taken by Pay just before the grant. AddObject is the shared end of both paths: contents,
 * purchase count, queued purchases, special effect, event and success board, in that order. What
 * was selected when a real-money purchase began is kept in members until the grant. Purchases that
 * wait for diamonds are queued, and the next grant or ClearReturnBuy empties that queue.
 */
#include "game/economy/BuyManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/startup/SaveNotice.h"
#include "game/data/Tables.h"
#include "game/economy/platform/SdkManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/weapons/WeaponPartUI.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/VipManage.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using enum EN_KindType;
using enum GameDefine::EN_ObjectType;
using enum GameDefine::EN_UnitType;
using GameDefine::ObjectInfo;
using Pop = PopUiManager::EN_PopType;

// The goods table numbers its content columns from 1, as in object_type_1 to object_type_5.
constexpr int kContentColumns = 5;

// Packs that count as owned once the player has the gun that is their first content;
// IsHavedByKindId looks them up here.
constexpr std::array kGunPacks{e_AWP, e_M4A1, e_YellowAK46, e_FRF2, e_YellowM82A1, e_MG4, e_MG3, e_XingHang95,
                               e_KAC, e_SCAR, e_DRAGON,     e_SVD,  e_QBU,         e_JTL, e_RPK, e_FAL};

/// Of the kinds that have a row.
constexpr const char* kKindNames =
    "Null SmallGold BigGOld VeryBigGold SmallDiamond BigDiamond VeryBigDiamond AWP M4A1 YellowAK46 FRF2 YellowM82A1 "
    "NewBiePre BestPre VIPPre ItemPre JJPre TJPre ReBornPre AntitankPre rocketPre MG4 MG3 XingHang95 BigBigGold "
    "BigBigDiamond AntitankeProfesser RocketProfesser XunZhang ZhiZunXunZhang OnceMaxLevel KAC CheapGift CheapReborn "
    "CureBag SCAR DRAGON SVD QBU JTL RPK SmallXunZhang FAL ELITE WEAPONALLMAX EQUIPALLMAX";

PlayerDataManager& Profile() {
    return PlayerDataManager::GetInstance();
}

// The type is tested first, because an objectId names a gun only when the content is a weapon.
bool IsOwnedGun(const ObjectInfo& content) {
    return content.objectType == ObjectWeapen && !WeaponDataManager::instance().IsNoHaveGunById(content.objectId);
}

/// Gives the kind's purchases so far, this one included.
int CountPurchase(EN_KindType kind) {
    SGood record = SaveManager::Instance().LoadSGoodById(static_cast<int>(kind));
    SaveManager::Instance().RecodeBuyCount(record, 1);
    return record.m_count;
}

/// Null while the content fits under the limit.
const char* LimitReachedBy(const ObjectInfo& content) {
    // The amount is subtracted from the limit rather than added to the balance, which keeps the
    // sum from overflowing. With a limit of 1000 and a content of 300 the room is 700: a balance
    // of 700 passes, one of 701 is refused.
    const int room = GameDefine::MONEY_UP_LINE - content.objectNum;
    if (content.objectType == ObjectGold && Profile().GoldMoney() > room) {
        return "Gold coins have reached the limit and cannot be purchased";
    }
    if (content.objectType == ObjectDiamond && Profile().Diamonds() > room) {
        return "Diamond has reached the limit and cannot continue to buy";
    }
    return nullptr;
}

}  // namespace

std::string KindName(EN_KindType kind) {
    // Split once and indexed by the enum value, so the words must stay in the order of EN_KindType
    // without a gap: word 7 is AWP, as e_AWP is 7. A value outside the rows, such as 60, is given
    // as its number.
    static const std::vector<std::string> names = engine::Split(kKindNames, ' ');
    const auto number = static_cast<int>(kind);
    return kind >= EN_KindType::e_Null && kind < e_Max ? "e_" + names[number] : std::to_string(number);
}

BuyManager& BuyManager::GetInstance() {
    static BuyManager instance;
    return instance;
}

KindsInfo BuyManager::GetKindsById(EN_KindType kindId) const {
    const CSVReader& table = goods::Instance();
    const int row = static_cast<int>(kindId);
    KindsInfo pack;
    pack.kindId = static_cast<EN_KindType>(table.getIntById(row, "goods_ID"));
    pack.showType = table.getIntById(row, "show_type");
    pack.reBuy = table.getIntById(row, "rebuy") > 0;
    pack.preName = "presentUI/" + table.getById(row, "pre_name");
    pack.decribe = table.getById(row, "describe");
    pack.goodDes = table.getById(row, "word_describe");
    pack.goodUnit = static_cast<GameDefine::EN_UnitType>(table.getIntById(row, "unit"));
    pack.goodPrice = table.getFloatById(row, "price");
    for (int n = 1; n <= kContentColumns; ++n) {
        const auto cell = [&](const char* stem) { return table.getIntById(row, stem + std::to_string(n)); };
        const ObjectInfo content{static_cast<GameDefine::EN_ObjectType>(cell("object_type_")), cell("object_ID_"),
                                 cell("object_nub_")};
        // Unused columns are dropped here, by a count below 1. That also covers a kind without a
        // row, whose cells all read -1, so its list stays empty.
        if (content.objectNum >= 1) pack.objList.push_back(content);
    }
    return pack;
}

bool BuyManager::IsHavedByKindId(EN_KindType kindId) const {
    const KindsInfo pack = GetKindsById(kindId);
    // A pack that can be bought again is reported as not owned, whatever the player holds.
    if (pack.reBuy) return false;
    // Only the first content decides, so the gun has to come first in the pack's row. The list is
    // tested for being empty before front() is called on it.
    if (std::ranges::count(kGunPacks, kindId) > 0) return !pack.objList.empty() && IsOwnedGun(pack.objList.front());

    SaveManager& save = SaveManager::Instance();
    switch (kindId) {
        case e_NewBiePre:
            return save.loadNewBiePresent();
        case e_VIPPre:
            return save.loadVIPPresent();
        case e_BestPre:
        case e_JJPre:
        case e_TJPre:
        case e_ELITE:
            // One owned gun out of the bundle is enough to count the whole pack as owned.
            return std::ranges::any_of(pack.objList, IsOwnedGun);
        case e_CheapGift:
            return save.LoadSGoodById(static_cast<int>(kindId)).m_count > 0;
        default:
            return false;
    }
}

int BuyManager::DiamondPrice(float price) {
    // The cast drops the fraction after the discount: a price of 99 at a factor of 0.8 is 79.2 and
    // is charged as 79. Checks and charges both use this function, so that they agree on the
    // amount.
    return static_cast<int>(ShownDiamondPrice(price));
}

float BuyManager::ShownDiamondPrice(float price) {
    return price * VipManage::GetInstance().GetDiamondDiscount();
}

// A sale stands on its own write: a disk that has been full or closed since the start would otherwise pass for one
// that takes writes until the sale's own write failed, and the sale would be granted, shown, then lost at quit
// (docs/decisions.md).
bool BuyManager::RefuseUnlessStorable() {
    engine::SettingsStore& store = engine::SettingsStore::Get();
    const auto trouble = store.StoreNow() ? std::nullopt : store.Trouble();
    if (!trouble) return false;
    PopUiManager::GetInstance().ShowPresentPopUI(
        Pop::e_CustomDialog, SaveNotice::Reason(*trouble) + " Nothing can be bought until the game can save again.");
    return true;
}

Payment BuyManager::Pay(GameDefine::EN_UnitType unit, int price) {
    const bool isGold = unit == UnitGold;
    const bool isDiamonds = unit == UnitDiamond;
    // A negative price is raised to 0, since charging it would add money. A unit other than gold
    // or diamonds also costs 0, passes the balance test below and ends as Paid if the disk takes
    // writes.
    const int cost = isGold || isDiamonds ? std::max(price, 0) : 0;
    // The balance is tested before the disk, so a shortage is reported as Short without a write.
    // The balance changes only after both tests: with 30 gold a price of 50 is Short, and a price
    // of 20 is stored first and then taken.
    if (cost > (isGold ? Profile().GoldMoney() : isDiamonds ? Profile().Diamonds() : 0)) return Payment::Short;
    if (RefuseUnlessStorable()) return Payment::Refused;
    if (cost > 0 && isGold) Profile().MoneyChange(-cost);
    if (cost > 0 && isDiamonds) Profile().DiamondsChange(-cost);
    return Payment::Paid;
}

bool BuyManager::CanPay(const KindsInfo& info) {
    if (info.goodUnit == UnitGold) return info.goodPrice <= static_cast<float>(Profile().GoldMoney());
    // Real money and the remaining units give false, so callers handle real money before they ask.
    return info.goodUnit == UnitDiamond && DiamondPrice(info.goodPrice) <= Profile().Diamonds();
}

void BuyManager::GoodBuy(EN_KindType kindId) {
    const KindsInfo pack = GetKindsById(kindId);
    // Real money has no balance to check here. For the other units MoneyCheck opens the offer on a
    // shortage, and nothing more happens.
    if (pack.goodUnit == UnitRMB) {
        ShopBuy(kindId);
    } else if (MoneyCheck(pack)) {
        ShopBuy(kindId, pack.goodUnit, pack.goodPrice);
    }
}

void BuyManager::ShopBuy1(EN_KindType kindId, engine::Node* pre) {
    SdkManager& payments = SdkManager::GetInstance();
    // While another purchase runs this returns at once, before the members below are touched,
    // since they still describe that purchase.
    if (!payments.BeginPurchase(kindId)) return;
    CurBuyKindType = kindId;
    // The payment may arrive after the player has selected something else, so the part, slot or
    // gun is noted now and the grant uses the note.
    if (kindId == e_OnceMaxLevel) m_boughtUpgrade = SelectedUpgrade();
    if (kindId == e_WEAPONALLMAX) m_boughtGun = WeaponDataManager::instance().getWeaponId();
    if (RefuseUnlessStorable()) return payments.FailPurchase();
    // The dialog is the only answer: the pack's pop-up stays open behind it.
    if (IsOutUpLine(kindId)) {
        payments.EndPurchase();
        return ClearOnceUpgrade();
    }

    // The id is the kind's number as text, "30" for e_OnceMaxLevel. GetKindIdByBuyId turns it
    // back.
    const std::string id = GetBuyIdBuKindId(kindId);
    Logger::Log("KID" + KindName(kindId));
    Logger::Log("ID" + id);
    if (payments.m_type != SdkManager::EN_SdkType::e_free)
        return pre ? payments.Buy1(id, pre, true) : payments.Buy(id, true);

    Logger::Log("FREE");
    // The purchase finishes inside the callback, so the pop-up is held by a handle and tested
    // again before it is removed.
    const engine::Handle popUp = pre;
    payments.BuyCallBack(id, "1", "0", "free", "");
    if (popUp) PopUiManager::GetInstance().RemovePopUI(popUp);
}

// Paid before it is granted, so that a refusal grants nothing.
void BuyManager::ShopBuy(EN_KindType kindId, GameDefine::EN_UnitType type, float price) {
    // SubMoney ignores its kind argument, so e_Null changes nothing; the unit and the price
    // decide.
    if (SubMoney(EN_KindType::e_Null, type, price) == Payment::Paid) AddObject(kindId);
}

bool BuyManager::IsOutUpLine(EN_KindType kindId) const {
    for (const ObjectInfo& content : GetKindsById(kindId).objList) {
        if (const char* refusal = LimitReachedBy(content)) {
            PopUiManager::GetInstance().ShowPresentPopUI(Pop::e_CustomDialog, refusal);
            return true;
        }
    }
    return false;
}

bool BuyManager::MoneyCheck(const KindsInfo& info) const {
    // Gold and diamonds each have their own offer, and the diamond one is given the discounted
    // price. Another unit gives false without a pop-up.
    if (CanPay(info)) return true;
    PopUiManager& popUps = PopUiManager::GetInstance();
    if (info.goodUnit == UnitGold) popUps.ShowPopUI(Pop::e_ABigGold, true);
    if (info.goodUnit == UnitDiamond) popUps.ShowDiamondGift(static_cast<float>(DiamondPrice(info.goodPrice)));
    return false;
}

Payment BuyManager::SubMoney(EN_KindType, GameDefine::EN_UnitType type, float price) {
    return Pay(type, type == UnitDiamond ? DiamondPrice(price) : static_cast<int>(price));
}

void BuyManager::AddObject(EN_KindType kindId) {
    // Kind 0 is also what GetKindIdByBuyId gives for an id that is not a number, so such an id
    // grants nothing.
    if (kindId == EN_KindType::e_Null) return;
    AddItem(GetKindsById(kindId));
    const int purchases = CountPurchase(kindId);
    // Runs after the contents are added, because the diamonds of a top-up have to be in the
    // balance before the queued purchases can be paid from it.
    BuyReturn();
    ApplyPackEffect(kindId, purchases);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    PopUiManager::GetInstance().ShowPopUI(Pop::e_SuccessBuyBoard, false);
    // Reset last: the listeners of the event above can still read which upgrade was applied.
    OnceUpgrade = kUpgradeNothing;
}

// Closing a pack pop-up empties the queued purchases, but the top-up that is paid here is what they wait for: they
// are kept through the close, so a paid top-up completes them as it does in a build without payment layer.
void BuyManager::CloseAndAddObject(engine::Node* popUp, EN_KindType kindId) {
    if (popUp) {
        // PresentModel calls ClearReturnBuy when it is destroyed, hence the copy before the
        // removal and the return of it after.
        auto queued = std::pair(m_goodList, m_successBack);
        PopUiManager::GetInstance().RemovePopUI(popUp);
        std::tie(m_goodList, m_successBack) = std::move(queued);
    }
    AddObject(kindId);
}

void BuyManager::AddItem(const KindsInfo& info) {
    AddObjectManager::Instance().AddObjectByObjectInfoList(info.objList);
}

void BuyManager::ApplyPackEffect(EN_KindType kindId, int purchases) {
    switch (kindId) {
        case e_NewBiePre:
            return SaveManager::Instance().saveNewBiePresent();
        case e_VIPPre:
            return SaveManager::Instance().saveVIPPresent();
        case e_ReBornPre:
        case e_CheapReborn:
            // The stored value is the number of purchases of this kind, the present one included,
            // and not a plain flag.
            engine::SettingsStore::Get().SetInt("GameFirstReBorn", purchases);
            PopUiManager::GetInstance().m_isReborn = true;
            return;
        case e_OnceMaxLevel:
            return ApplyOnceUpgrade();
        // The two all-to-maximum packs are applied with the grant rather than by their screens when the payment is
        // reported: a payment that arrives after its screen has closed is still applied, once.
        case e_WEAPONALLMAX:
            return WeaponPartUI::AllUpgrade(m_boughtGun);
        case e_EQUIPALLMAX:
            return EquipManager::OnceUpgradeAllMax();
        default:
            return;
    }
}

BuyManager::Upgrade BuyManager::SelectedUpgrade() {
    const WeaponDataManager& guns = WeaponDataManager::instance();
    // partOrSlot holds a part index for a gun and a slot for equipment, so it can be read only
    // together with target.
    if (OnceUpgrade == kUpgradeGunPart) return {OnceUpgrade, guns.getWeaponId(), guns.CurPartIndex};
    if (OnceUpgrade == kUpgradeEquipment) return {OnceUpgrade, 0, EquipManager::SelectedSlot()};
    return {};
}

void BuyManager::ApplyOnceUpgrade() {
    // Taking the note also empties it, so it serves one grant. Without a note the current
    // selection is used.
    const Upgrade upgrade = m_boughtUpgrade ? *std::exchange(m_boughtUpgrade, std::nullopt) : SelectedUpgrade();
    // The screens read it to tell what the coming change of the profile was.
    OnceUpgrade = upgrade.target;
    if (upgrade.target == kUpgradeGunPart) WeaponPartUI::OnceUpgradeMax(upgrade.gunId, upgrade.partOrSlot);
    if (upgrade.target == kUpgradeEquipment) EquipManager::OnceUpgradeMax(upgrade.partOrSlot);
    Profile().initWeapenData();
}

void BuyManager::ClearOnceUpgrade() {
    m_boughtUpgrade.reset();
    OnceUpgrade = kUpgradeNothing;
}

void BuyManager::AddObjByCdkey(int type, int id, int num) {
    const auto kind = static_cast<GameDefine::EN_ObjectType>(type);
    if (kind == ObjectItem) {
        // Limits the gift so that the held count cannot pass the largest int: with 2147483600
        // held, a gift of 100 becomes 47.
        num = std::min(num, std::numeric_limits<int>::max() - ItemManager::instance().getItemNumById(id));
    }
    // A code gives and never takes: a negative count grants nothing. A gun has no count, so it is unlocked all the
    // same.
    if (num >= 0 || kind == ObjectWeapen) AddObjectManager::Instance().AddObjectByObjectInfo({kind, id, num});
    if (kind == ObjectVip && num >= 1) SaveManager::Instance().saveVIPPresent();
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

void BuyManager::ReturnSuccessBuy(const KindsInfo& info, std::function<void()> action) {
    // Each call adds a pack, but only the action of the latest call is kept.
    m_goodList.push_back(info);
    m_successBack = std::move(action);
}

// The waiting action runs only with a purchase that was paid for (docs/decisions.md).
void BuyManager::BuyReturn() {
    // Action and queue are both moved out before anything runs, so whatever the action queues anew
    // is kept for the next grant.
    const std::function<void()> action = std::exchange(m_successBack, nullptr);
    bool isBought = false;
    for (const KindsInfo& pack : std::exchange(m_goodList, {})) {
        // A pack that cannot be paid is dropped, not queued again. With 100 diamonds and packs at
        // 60 and 50, the first leaves 40 and the second is lost, yet the action still runs, once.
        if (pack.goodUnit != UnitDiamond || Pay(UnitDiamond, DiamondPrice(pack.goodPrice)) != Payment::Paid) continue;
        AddItem(pack);
        CountPurchase(pack.kindId);
        isBought = true;
    }
    if (isBought && action) action();
}

void BuyManager::ClearReturnBuy() {
    m_goodList.clear();
    m_successBack = nullptr;
}

int BuyManager::GetKindIdByBuyId(const std::string& buyId) const {
    const std::optional<int> number = engine::ParseInt(buyId);
    if (!number) return 0;
    // Each payment layer has its own column of store ids, chosen by the number of its type.
    const std::string column = "Sdk_buy_" + std::to_string(static_cast<int>(SdkManager::GetInstance().m_type));
    for (int row = 1; row < static_cast<int>(e_Max); ++row) {
        // A store id follows a prefix of one character.
        const std::string& cell = goods::Instance().getById(row, column);
        // Both tests guard the substr: on an empty cell it would throw, and "-1" without its first
        // character would match the id "1".
        if (!cell.empty() && cell != "-1" && cell.substr(1) == buyId) return row;
    }
    // An id found in no row is taken as the kind's own number, the form that GetBuyIdBuKindId
    // gives out.
    return *number;
}

}  // namespace game
