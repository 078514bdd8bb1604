#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameDefine.h"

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

/// Knows the goods packs, and performs every purchase of one.
class BuyManager {
public:
    using EN_KindType = game::EN_KindType;
    using KindsInfo = game::KindsInfo;

    static BuyManager& GetInstance();

    KindsInfo GetKindsById(EN_KindType kindId) const;
    /// Whether a pack that is sold only once is owned.
    bool IsHavedByKindId(EN_KindType kindId) const;
    /// Starts buying that pack; without a payment service it is granted at once.
    void ShopBuy(int kindId);
    /// Queues a purchase that completes by itself after a diamond top-up.
    void ReturnSuccessBuy(const KindsInfo& info, std::function<void()> action);
};

}  // namespace game
