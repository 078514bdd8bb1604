#pragma once

#include <string>

namespace game {

/// The three objectives of a story level: their texts, and whether the battle has met them.
class MissionInfo {
public:
    /// The columns `obj_N_type` of `level`.
    enum Type : int {
        KillAll = 1,
        Combo = 2,
        HeadShots = 3,
        OilDrums = 4,
        GrenadierHeadShots = 5,
        SniperHeadShots = 6,
        HealthLeft = 7,
        TimeLimit = 8,
        OneGun = 9,
        Grenades = 10,
        Medkits = 11,
        Rockets = 12,
        MedicHeadShots = 13,
        RocketeerHeadShots = 14,
        GunnerHeadShots = 16,
    };
    /// What `GetMissonAward` can be asked for.
    enum Award : int { Gold = 1, Experience = 2 };

    /// The text of a level's objective 1, 2 or 3.
    static std::string GetMissionInfo(int levelNum, int missionCount);
    /// Empty for an unknown type.
    static std::string GetMissionText(int missionType, float missionValue);
    static bool isFinishMission(int missionType, float missionValue);
    static float GetMissonAward(int levelNum, int awardType);
};

}  // namespace game
