/*
 * Tells the bot which starred objectives of the present level are still open, from the second and
 * third objective columns of the level table and the progress that MissionInfo reports.
 */
#include "playtest/bot/Ambitions.h"

#include "game/battle/rules/MissionInfo.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyModel.h"

namespace playtest {

using namespace game;

bool IsWanted(Objective objective) {
    // The endless mode has no such objectives, so the level table is not consulted.
    if (GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) return false;
    const CSVReader& levels = level::Instance();
    const int number = GlobalData::levelNum(), type = static_cast<int>(objective);
    const auto isOpen = [&](const char* typeColumn, const char* targetColumn) {
        return levels.getIntById(number, typeColumn) == type &&
               !MissionInfo::isFinishMission(type, levels.getFloatById(number, targetColumn));
    };
    return isOpen("obj_2_type", "obj_2_param") || isOpen("obj_3_type", "obj_3_param");
}

bool IsHeadWanted(int enemyType) {
    // This objective takes heads of every type, so it is tested first. Otherwise a type counts
    // only towards its own objective, and types without one give false.
    if (IsWanted(Objective::HeadShots)) return true;
    switch (enemyType) {
        case EnemyModel::GRENADE:
            return IsWanted(Objective::GrenadierHeads);
        case EnemyModel::SNIPE:
            return IsWanted(Objective::SniperHeads);
        case EnemyModel::CURE:
            return IsWanted(Objective::MedicHeads);
        case EnemyModel::RPG:
            return IsWanted(Objective::RocketeerHeads);
        case EnemyModel::MACHI:
            return IsWanted(Objective::GunnerHeads);
        default:
            return false;
    }
}

}  // namespace playtest
