#pragma once

#include <vector>

#include "game/economy/live/MissionDataManager.h"

namespace game {

/// The missions on offer: every daily one, and the current step of each main-line chain. The lists keep their length;
/// their states and order are as of the last refresh.
class MissionManager {
public:
    static MissionManager& Instance();

    void RefreshCurrentMission(EN_MissionType type);
    /// Refreshes first.
    bool IsAnyMissionCompleteNotGetByType(EN_MissionType type);
    /// Pays and marks the mission, whatever its state.
    void ReceiveAward(const STR_MissionContent& content);

    /// Mark every daily mission as not claimed, and as not started.
    void ClearDailyAwardData();
    void ClearDailyIstartData();

    static void RefreshSingleMissionData(STR_MissionContent& content);
    static bool IsMissionComplete(const STR_Condition& condition);
    static bool IsMissionAwardGet(int id);

    std::vector<STR_MissionContent> m_dailyMissionList;
    std::vector<STR_MissionContent> m_mainMissionList;

private:
    /// Reads no counter, as the profile may not be loaded yet.
    MissionManager();

    void InitCurrentDailyMission();
    void InitCurrentMainMission();
    void RefreshCurrentDailyMission();
    void RefreshCurrentMainMission();
};

}  // namespace game
