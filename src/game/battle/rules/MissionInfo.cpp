/*
 * Turns a level's objective columns into display text, judges an objective against the battle's
 * counters, and looks up the level's rewards. Text and verdict both switch on the same type number
 * and read the same value, so a new type needs a case in each. The verdict holds no state of its
 * own: it reads GameStatistics live, so it has to be asked before ResetData runs.
 */
#include "game/battle/rules/MissionInfo.h"

#include "engine/base/Strings.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

// The role record only tells the gun held now; the no-swap flag is what extends that to the whole
// battle, so both must hold. Without a role record the answer is false.
bool HasOnlyUsed(float gunType) {
    const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
    return role && static_cast<float>(role->WeaponData()->wpn_type) == gunType && GameStatistics::getIsOnlyWeapon();
}

}  // namespace

// The objective number becomes part of the column names: 2 reads obj_2_type and obj_2_param.
std::string MissionInfo::GetMissionInfo(int levelNum, int missionCount) {
    const std::string column = "obj_" + ToText(missionCount);
    const int type = level::Instance().getIntById(levelNum, column + "_type");
    return GetMissionText(type, static_cast<float>(level::Instance().getIntById(levelNum, column + "_param")));
}

std::string MissionInfo::GetMissionText(int missionType, float missionValue) {
    const std::string v = ToText(missionValue);
    switch (missionType) {
        case KillAll:
            return "Kill all enemies";
        case Combo:
            return "Continuous kill " + v + " enemies";
        case HeadShots:
            return "Head shot " + v + " enemies";
        case OilDrums:
            return "Exploding " + v + " oil drums";
        case GrenadierHeadShots:
            return "Head shot " + v + " grenade soldiers";
        case SniperHeadShots:
            return "Head shot " + v + " snipers";
        case HealthLeft:
            return "HP more than " + v + "% mission completed";
        case TimeLimit:
            return "Mission completed in " + v + " seconds";
        case OneGun:
            // The value is a gun kind here, not an amount, so just 1 and 2 have a text;
            // isFinishMission compares the same number with the held gun's wpn_type.
            if (missionValue == 1) return "Use only assault rifles";
            return missionValue == 2 ? "Use only sniper rifles" : "";
        case Grenades:
            return "Using a grenade " + v + " times";
        case Medkits:
            return "Use treatment " + v + " times";
        case Rockets:
            return "Using RPG" + v + " times";
        case MedicHeadShots:
            return "Head shot " + v + " medical soldier";
        case RocketeerHeadShots:
            return "Head shot " + v + " rocket soldiers";
        case GunnerHeadShots:
            return "Head shot " + v + " machine gun soldier";
        default:
            return "";
    }
}

bool MissionInfo::isFinishMission(int missionType, float missionValue) {
    // Meeting the value exactly is enough: with a value of 5, a count of 4 fails and 5 passes. A
    // value of 0 is met from the start.
    const auto reaches = [missionValue](int count) { return static_cast<float>(count) >= missionValue; };
    switch (missionType) {
        case KillAll:
            return GameStatistics::GetKillAllEnemy();
        case Combo:
            return reaches(GameStatistics::GettMaxCommboCount());
        case OilDrums:
            return reaches(GameStatistics::GetCrateCount());
        case HealthLeft:
            return reaches(GameStatistics::GetHpPercent());
        case Grenades:
            return reaches(GameStatistics::GetGreanadeCount());
        case Medkits:
            return reaches(GameStatistics::GetHpItemCount());
        case Rockets:
            return reaches(GameStatistics::GetRPGCount());
        case OneGun:
            return HasOnlyUsed(missionValue);
        case TimeLimit: {
            const int seconds = GameStatistics::GetCostTime();
            // Zero is the counter's starting value, so it means no time is recorded yet and must
            // not pass as a very fast win. With a limit of 60, 60 passes while 0 and 61 fail.
            return seconds != 0 && static_cast<float>(seconds) <= missionValue;
        }
        case HeadShots:
        case GrenadierHeadShots:
        case SniperHeadShots:
        case MedicHeadShots:
        case RocketeerHeadShots:
        case GunnerHeadShots:
            // The type goes along because GameStatistics picks the matching head shot counter by
            // it.
            return reaches(GameStatistics::GetHitHeadCount(missionType));
        default:
            return false;
    }
}

float MissionInfo::GetMissonAward(int levelNum, int awardType) {
    switch (awardType) {
        case Gold:
            return level::Instance().getFloatById(levelNum, "reward_coin");
        case Experience:
            return level::Instance().getFloatById(levelNum, "reward_exp");
        default:
            return 0;
    }
}

}  // namespace game
