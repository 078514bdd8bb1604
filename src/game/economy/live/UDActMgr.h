#pragma once

namespace game {

/// What an activity's task counts.
enum class EN_CDTYPE : int {
    Null = 0,
    UpgradeWeaponPart = 1,
    joinEndless = 2,
    UpgradeEquip = 3,
    HeadShoot = 4,
    Chapter = 5,
    CureBag = 6,
    KillEnemy = 7,
    Level = 8,
    Grenade = 9,
    CostDiamond = 10,
    Buy_1304 = 11,
    Buy_1205 = 12,
    Act_Chapter = 13,
    Act_Strength = 14,
};

/// The time-limited activities.
class UDActMgr {
public:
    static UDActMgr& Instance();

    /// Advances every running task that counts `type`.
    void StatisticsData(EN_CDTYPE type, int amount);
};

}  // namespace game
