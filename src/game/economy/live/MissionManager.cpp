#include "game/economy/live/MissionManager.h"

#include <vector>

#include "game/data/Tables.h"
#include "game/profile/SaveManager.h"

namespace game {
namespace {

constexpr int kDailyMissionType = 1;

std::vector<int> DailyMissionIds() {
    const CSVReader& table = mission::Instance();
    std::vector<int> ids;
    for (int row = 1; row <= table.num(); ++row) {
        if (table.getIntById(row, "mission_type") == kDailyMissionType)
            ids.push_back(table.getIntById(row, "mission_ID"));
    }
    return ids;
}

}  // namespace

MissionManager& MissionManager::Instance() {
    static MissionManager instance;
    return instance;
}

void MissionManager::ClearDailyAwardData() {
    for (int id : DailyMissionIds()) SaveManager::Instance().saveMissionAwardDataById(id, false);
}

void MissionManager::ClearDailyIstartData() {
    for (int id : DailyMissionIds()) SaveManager::Instance().saveMissionIsStartById(id, false);
}

}  // namespace game
