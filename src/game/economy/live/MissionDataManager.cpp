/*
 * Loads the mission table into memory and answers how far the player has come on a condition. The
 * progress is not stored here: a query reads it afresh from the save or from the player, weapon or
 * energy manager, chosen by the condition id. MissionManager has the list loaded, copies missions
 * from it and asks for the counters when it refreshes them.
 */
#include "game/economy/live/MissionDataManager.h"

#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

constexpr int kRewardSlots = 3;

// Counts chapters finished, not entered. If a chapter had 10 levels, level 10 would give 9 / 10 =
// 0 and level 11 would give 10 / 10 = 1.
int ChaptersBefore(int highestOpenLevel) {
    return (highestOpenLevel - 1) / GlobalData::LEVELS_PER_CHAPTER;
}

}  // namespace

MissionDataManager& MissionDataManager::Instance() {
    static MissionDataManager instance;
    return instance;
}

void MissionDataManager::InitMissionList() {
    if (!m_missionList.empty()) return;
    // Rows are looked up by id, so the table's ids must run from 1 to its row count without a gap.
    for (int row = 1; row <= mission::Instance().num(); ++row) m_missionList.push_back(GetMissionCsvDataById(row));
}

STR_MissionContent MissionDataManager::GetMissionCsvDataById(int row) {
    const CSVReader& table = mission::Instance();
    STR_MissionContent content;
    content.missionType = static_cast<EN_MissionType>(table.getIntById(row, "mission_type"));
    content.id = table.getIntById(row, "mission_ID");
    content.type = table.getIntById(row, "mission_main_type");
    content.name = table.getById(row, "mission_name");
    content.describe = table.getById(row, "mission_describe");
    content.condition.conditionId = static_cast<EN_missionConditionId>(table.getIntById(row, "mission_complete"));
    content.condition.conditionType = static_cast<EN_conditionType>(table.getIntById(row, "mission_complete_type"));
    content.condition.conditionMaxNum = table.getIntById(row, "mission_complete_number");
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        // Column names end in the slot number: for slot 2, the stem mission_reward_type reads
        // mission_reward_type2.
        const auto cell = [&](const char* stem) { return table.getIntById(row, stem + std::to_string(slot)); };
        content.objList.push_back({static_cast<GameDefine::EN_ObjectType>(cell("mission_reward_type")),
                                   cell("mission_reward_ID"), cell("mission_reward_number")});
    }
    return content;
}

int MissionDataManager::GetMissionConditionNumById(EN_missionConditionId conditionId) {
    using enum EN_missionConditionId;
    SaveManager& save = SaveManager::Instance();
    // The target enums must keep the order and spacing of the ids here. e_dailyKill gives 105 -
    // 100 = 5 as its DailyDataType, and e_dailyAddEnergy2 gives 110 - 109 = 1 as its
    // EN_TASKENERGY.
    const auto offsetFrom = [&](EN_missionConditionId first) {
        return static_cast<int>(conditionId) - static_cast<int>(first);
    };
    switch (conditionId) {
        case e_weaponNum:
            return WeaponDataManager::instance().getWeaponHaveNum();
        case e_weaponUp:
            return save.loadWeaponUpNum();
        case e_equieUp:
            return save.loadEquipUpNum();
        case e_roleLevel:
            return PlayerDataManager::GetInstance().GetPlayerLevel();
        case e_fightSuccess:
            return save.loadSuccessNum();
        case e_headShoot:
            return PlayerDataManager::GetInstance().P_gameData.m_HeadShootNum;
        case e_generalMaxLevel:
            return ChaptersBefore(save.getGeneralMaxLevel());
        case e_difficultMaxLevel:
            return ChaptersBefore(save.getDifficultMaxLevel());
        // Its id lies in the daily block, yet it has a counter of its own, so it must not join the
        // daily cases below.
        case e_buyVip:
            return save.loadVIPPresent();
        case e_dailyFightLevel:
        case e_dailyUseBuff:
        case e_dailyHeadShoot:
        case e_dailyKill:
        case e_dailyWeaponUp:
        case e_dailyEquipUp:
        case e_dailyUseItem:
            return save.loadDailyDataByType(static_cast<GameDefine::DailyDataType>(offsetFrom(e_dailyNull)));
        case e_dailyAddEnergy1:
        case e_dailyAddEnergy2:
        case e_dailyAddEnergy3:
            return EnergyMgr::Instance().GetTimeOver(static_cast<EN_TASKENERGY>(offsetFrom(e_dailyAddEnergy1)));
        // An id without a counter reads as 0, so a mission with a target above 0 stays unfinished.
        default:
            return 0;
    }
}

}  // namespace game
