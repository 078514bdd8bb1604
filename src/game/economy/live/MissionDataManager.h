#pragma once

#include <string>
#include <vector>

#include "game/core/GameDefine.h"

namespace game {

/// Where an operation takes a kind of mission, `e_null` means both.
enum class EN_MissionType : int { e_null = 0, e_daily = 1, e_mainLine = 2 };

/// In the order in which missions are listed.
enum class EN_missionState : int { e_null = 0, e_completeUnGet = 1, e_unComplete = 2, e_alreadyGet = 3 };

/// Whether an unfinished mission shows its progress as a count.
enum class EN_conditionType : int { e_null = 0, e_notCanAdd = 1, e_canAdd = 2 };

/// The counter that a mission reads.
enum class EN_missionConditionId : int {
    e_mainNull = 0,
    e_weaponNum = 1,
    e_weaponUp = 2,
    e_equieUp = 3,
    e_roleLevel = 4,
    e_fightSuccess = 5,
    e_headShoot = 6,
    e_generalMaxLevel = 7,  ///< Chapters left behind.
    e_difficultMaxLevel = 8,
    e_dailyNull = 100,  ///< A daily counter's id is this plus its `DailyDataType`.
    e_buyVip = 101,
    e_dailyFightLevel = 102,
    e_dailyUseBuff = 103,
    e_dailyHeadShoot = 104,
    e_dailyKill = 105,
    e_dailyWeaponUp = 106,
    e_dailyEquipUp = 107,
    e_dailyUseItem = 108,
    e_dailyAddEnergy1 = 109,  ///< The three meal times.
    e_dailyAddEnergy2 = 110,
    e_dailyAddEnergy3 = 111,
};

struct STR_Condition {
    EN_missionConditionId conditionId{};
    EN_conditionType conditionType{};
    int conditionMaxNum = 0;      ///< The target.
    int conditionCurrentNum = 0;  ///< As of the last refresh.
};

/// A row of `mission`.
struct STR_MissionContent {
    EN_MissionType missionType{};
    int id = 0;
    int type = 0;  ///< The chain of a main-line mission; 1 pins a daily one to the top.
    std::string name;
    std::string describe;
    STR_Condition condition;
    std::vector<GameDefine::ObjectInfo> objList;  ///< Three slots; an empty one holds -1.
    EN_missionState state{};
};

/// The table of missions, and the counters that they read. A mission counts nothing itself.
class MissionDataManager {
public:
    using EN_MissionType = game::EN_MissionType;
    using STR_MissionContent = game::STR_MissionContent;

    static MissionDataManager& Instance();

    /// Does nothing the second time.
    void InitMissionList();
    static STR_MissionContent GetMissionCsvDataById(int row);
    static int GetMissionConditionNumById(EN_missionConditionId conditionId);

    std::vector<STR_MissionContent> m_missionList;  ///< In table order.
};

}  // namespace game
