#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameDefine.h"

namespace engine {
class Node;
}

namespace game {

/// A goods pack; the value is its row in the table `goods`. Those from 60 on are sold in battle and have no row.
enum class EN_KindType : int {
    e_Null = 0,
    e_SmallGold = 1,
    e_BigGOld = 2,
    e_VeryBigGold = 3,
    e_SmallDiamond = 4,
    e_BigDiamond = 5,
    e_VeryBigDiamond = 6,
    e_AWP = 7,
    e_M4A1 = 8,
    e_YellowAK46 = 9,
    e_FRF2 = 10,
    e_YellowM82A1 = 11,
    e_NewBiePre = 12,
    e_BestPre = 13,
    e_VIPPre = 14,
    e_ItemPre = 15,
    e_JJPre = 16,
    e_TJPre = 17,
    e_ReBornPre = 18,
    e_AntitankPre = 19,
    e_rocketPre = 20,
    e_MG4 = 21,
    e_MG3 = 22,
    e_XingHang95 = 23,
    e_BigBigGold = 24,
    e_BigBigDiamond = 25,
    e_AntitankeProfesser = 26,
    e_RocketProfesser = 27,
    e_XunZhang = 28,
    e_ZhiZunXunZhang = 29,
    e_OnceMaxLevel = 30,
    e_KAC = 31,
    e_CheapGift = 32,
    e_CheapReborn = 33,
    e_CureBag = 34,
    e_SCAR = 35,
    e_DRAGON = 36,
    e_SVD = 37,
    e_QBU = 38,
    e_JTL = 39,
    e_RPK = 40,
    e_SmallXunZhang = 41,
    e_FAL = 42,
    e_ELITE = 43,
    e_WEAPONALLMAX = 44,
    e_EQUIPALLMAX = 45,
    e_Max = 46,
    e_szBUFF = 60,
    e_szCure = 61,
    e_szRPG = 62,
    e_szGrenda = 63,
    e_EQUIPPART = 64,
    e_WEAPONPARTUP = 65,
    e_Skill1 = 66,
};

/// One row of `goods`.
struct KindsInfo {
    EN_KindType kindId = EN_KindType::e_Null;
    int showType = 0;  ///< 1: one picture; 2: a board with a cell for each content.
    bool reBuy = false;
    std::string preName;  ///< The picture.
    std::string decribe;  ///< The title.
    std::string goodDes;
    GameDefine::EN_UnitType goodUnit = GameDefine::EN_UnitType::UnitNull;
    float goodPrice = 0;
    std::vector<GameDefine::ObjectInfo> objList;
};

/// The enumerator's spelling, for the log.
std::string KindName(EN_KindType kind);

/// How a price in gold or diamonds was met.
enum class Payment {
    Paid,     ///< Taken: what it buys is granted now.
    Short,    ///< The balance does not cover it. Nothing is taken; the caller offers more.
    Refused,  ///< Not sold, and a dialog gives the reason. Nothing is taken, and more would not help.
};

/// Knows the goods packs, and performs every purchase of one.
///
/// A real-money purchase ends with `SDKPAYHANDLE`: inside the call in a build without a payment layer, otherwise when
/// the phone answers; one that the money limit refuses has its dialog as the only answer. Only one runs at a time.
class BuyManager {
public:
    using EN_KindType = game::EN_KindType;
    using KindsInfo = game::KindsInfo;

    /// The values of `OnceUpgrade`.
    static constexpr int kUpgradeNothing = 0, kUpgradeGunPart = 1, kUpgradeEquipment = 2;

    static BuyManager& GetInstance();

    /// A kind without a row gives -1 in every number, and no contents.
    KindsInfo GetKindsById(EN_KindType kindId) const;
    /// Whether a pack that is sold only once is owned.
    bool IsHavedByKindId(EN_KindType kindId) const;
    /// What this player pays for a price in diamonds: less for a VIP, and rounded down.
    static int DiamondPrice(float price);
    /// The same as screens show it: less for a VIP, not rounded.
    static float ShownDiamondPrice(float price);
    /// Whether the balance covers a price in gold or diamonds.
    static bool CanPay(const KindsInfo& info);
    /// Takes a price, as charged, in gold or diamonds; another unit and a price below 1 take nothing. Every purchase
    /// for gold or diamonds pays here before it grants anything, and a real-money purchase starts in `ShopBuy1`: both
    /// first write to the disk, and refuse when that fails, since what is bought then is lost at quit.
    static Payment Pay(GameDefine::EN_UnitType unit, int price);

    // ---- Buying

    /// Buys a pack at its own price. A shortage opens the matching offer.
    void GoodBuy(EN_KindType kindId);
    /// Starts a real-money purchase.
    void ShopBuy(EN_KindType kindId) { ShopBuy1(kindId, nullptr); }
    /// The same from a pop-up, which is closed when the purchase succeeds.
    void ShopBuy1(EN_KindType kindId, engine::Node* pre);
    /// Takes the price and grants the pack; a shortage or a refusal grants nothing.
    void ShopBuy(EN_KindType kindId, GameDefine::EN_UnitType type, float price);
    /// True, with a dialog that says so, when the pack would take gold or diamonds past their limit.
    bool IsOutUpLine(EN_KindType kindId) const;
    /// Like `CanPay`, but opens the gold or diamond offer on a shortage.
    bool MoneyCheck(const KindsInfo& info) const;
    /// Pays a pack's price through `Pay`, at a VIP's price in diamonds.
    static Payment SubMoney(EN_KindType kindId, GameDefine::EN_UnitType type, float price);

    // ---- Granting

    /// Grants a bought pack, counts the purchase and shows the success board.
    void AddObject(EN_KindType kindId);
    void AddObject(const std::string& buyId) { AddObject(static_cast<EN_KindType>(GetKindIdByBuyId(buyId))); }
    /// Closes the pop-up that sold the pack first, keeping the queued purchases that its closing would drop.
    void CloseAndAddObject(engine::Node* popUp, EN_KindType kindId);
    /// Only the contents.
    void AddItem(const KindsInfo& info);
    /// One reward of a redeem code; `type` is a `GameDefine::EN_ObjectType`. A negative count grants nothing.
    void AddObjByCdkey(int type, int id, int num);
    /// Forgets the upgrade chosen for a purchase that has failed.
    void ClearOnceUpgrade();

    // ---- Purchases that wait for diamonds

    /// Queues a purchase that completes by itself after the next pack is granted. `action` runs if it does.
    void ReturnSuccessBuy(const KindsInfo& info, std::function<void()> action);
    void BuyReturn();
    void ClearReturnBuy();

    // ---- Pay ids

    std::string GetBuyIdBuKindId(EN_KindType kindId) const { return std::to_string(static_cast<int>(kindId)); }
    /// 0 for an id that is not a number.
    int GetKindIdByBuyId(const std::string& buyId) const;

    /// What `e_OnceMaxLevel` is bought for. Set it just before the purchase: the gun and part, or the equipment slot,
    /// selected at that moment is upgraded when the payment arrives.
    static inline int OnceUpgrade = kUpgradeNothing;
    EN_KindType CurBuyKindType = EN_KindType::e_Null;  ///< Of the last real-money purchase started.

private:
    struct Upgrade {
        int target = kUpgradeNothing;
        int gunId = 0;
        int partOrSlot = 0;
    };

    /// Stores what has been set so far, and opens the dialog that refuses the sale, giving true, when that fails.
    static bool RefuseUnlessStorable();
    static Upgrade SelectedUpgrade();
    void ApplyOnceUpgrade();
    void ApplyPackEffect(EN_KindType kindId, int purchases);

    std::optional<Upgrade> m_boughtUpgrade;
    int m_boughtGun = 0;  ///< The gun that `e_WEAPONALLMAX` was last bought for.
    std::vector<KindsInfo> m_goodList;
    std::function<void()> m_successBack;
};

}  // namespace game
