/*
 * Keeps the lists of daily and main-line missions that the player currently sees, and pays out
 * their rewards. A refresh copies missions from MissionDataManager, reads each one's counter and
 * claim flag to set its state, and sorts the result. The lists are therefore snapshots: progress
 * made or a reward claimed shows in them only after the next refresh. Claims are kept in
 * SaveManager by mission id.
 */
#include "game/economy/live/MissionManager.h"

#include <algorithm>

#include "game/core/EventName.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using Missions = std::vector<STR_MissionContent>;

const Missions& AllMissions() {
    return MissionDataManager::Instance().m_missionList;
}

bool IsStepOf(int chain, const STR_MissionContent& content) {
    return content.missionType == EN_MissionType::e_mainLine && content.type == chain;
}

/// Pinned first, then claimable, unfinished and claimed; equals keep the table's order.
void Sort(Missions& missions) {
    // The keys are the numbers of EN_missionState, 1 to 3, with -1 for pinned, so renumbering that
    // enum changes the order of the lists.
    std::ranges::stable_sort(missions, {}, [](const STR_MissionContent& content) {
        const bool pinned = content.missionType == EN_MissionType::e_daily && content.type == 1;
        return pinned ? -1 : static_cast<int>(content.state);
    });
}

bool AnyClaimable(const Missions& missions) {
    return std::ranges::count(missions, EN_missionState::e_completeUnGet, &STR_MissionContent::state) > 0;
}

}  // namespace

MissionManager& MissionManager::Instance() {
    static MissionManager instance;
    return instance;
}

MissionManager::MissionManager() {
    // The table has to be loaded first, since both lists are copied from it.
    MissionDataManager::Instance().InitMissionList();
    InitCurrentDailyMission();
    InitCurrentMainMission();
}

void MissionManager::InitCurrentDailyMission() {
    m_dailyMissionList.clear();
    for (const STR_MissionContent& content : AllMissions()) {
        if (content.missionType == EN_MissionType::e_daily) m_dailyMissionList.push_back(content);
    }
}

void MissionManager::InitCurrentMainMission() {
    for (const STR_MissionContent& content : AllMissions()) {
        if (content.missionType != EN_MissionType::e_mainLine) continue;
        // Comparing with the last entry keeps the first step of each chain, provided that a
        // chain's rows stand together in the table.
        if (m_mainMissionList.empty() || m_mainMissionList.back().type != content.type)
            m_mainMissionList.push_back(content);
    }
}

void MissionManager::RefreshCurrentMission(EN_MissionType type) {
    if (type == EN_MissionType::e_null || type == EN_MissionType::e_daily) RefreshCurrentDailyMission();
    if (type == EN_MissionType::e_null || type == EN_MissionType::e_mainLine) RefreshCurrentMainMission();
}

void MissionManager::RefreshCurrentDailyMission() {
    // Starting again from the table undoes the last sort, so equals fall back to table order and
    // not to their previous places.
    InitCurrentDailyMission();
    for (STR_MissionContent& content : m_dailyMissionList) RefreshSingleMissionData(content);
    Sort(m_dailyMissionList);
}

void MissionManager::RefreshCurrentMainMission() {
    const Missions& all = AllMissions();
    m_mainMissionList.clear();
    // One pass picks one step for each chain. This relies on chains being numbered from 1 without
    // gaps and standing in that order in the table, because the pass never goes back and waits for
    // the current number before it looks for the next.
    int chain = 1;
    for (std::size_t row = 0; row < all.size(); ++row) {
        if (!IsStepOf(chain, all[row])) continue;
        STR_MissionContent step = all[row];
        RefreshSingleMissionData(step);
        const bool hasNextStep = row + 1 < all.size() && IsStepOf(chain, all[row + 1]);
        // With three steps of which the first is claimed, the first is passed over, the second is
        // listed and the third no longer matches, as the pass has moved to the next chain. A
        // claimed last step stays listed, so a finished chain does not vanish.
        if (step.state == EN_missionState::e_alreadyGet && hasNextStep) continue;
        m_mainMissionList.push_back(std::move(step));
        ++chain;
    }
    Sort(m_mainMissionList);
}

void MissionManager::RefreshSingleMissionData(STR_MissionContent& content) {
    STR_Condition& condition = content.condition;
    condition.conditionCurrentNum = MissionDataManager::GetMissionConditionNumById(condition.conditionId);
    // The claim is looked up only once the target is met, so a mission below its target shows as
    // unfinished whatever the save holds.
    if (!IsMissionComplete(condition))
        content.state = EN_missionState::e_unComplete;
    else
        content.state =
            IsMissionAwardGet(content.id) ? EN_missionState::e_alreadyGet : EN_missionState::e_completeUnGet;
}

bool MissionManager::IsAnyMissionCompleteNotGetByType(EN_MissionType type) {
    // Asking rebuilds the lists concerned, so references into them from before the call do not
    // survive it.
    RefreshCurrentMission(type);
    const bool either = type == EN_MissionType::e_null;
    return ((either || type == EN_MissionType::e_daily) && AnyClaimable(m_dailyMissionList)) ||
           ((either || type == EN_MissionType::e_mainLine) && AnyClaimable(m_mainMissionList));
}

bool MissionManager::IsMissionComplete(const STR_Condition& condition) {
    return condition.conditionCurrentNum >= condition.conditionMaxNum;
}

bool MissionManager::IsMissionAwardGet(int id) {
    return SaveManager::Instance().getMissionAwardDataById(id);
}

// The caller must pass a claimable mission, as neither its state nor an earlier claim is checked
// here.
void MissionManager::ReceiveAward(const STR_MissionContent& content) {
    // Paying announces itself, which refreshes the lists that `content` may be in.
    const STR_MissionContent claimed = content;
    AddObjectManager::Instance().AddObjectByObjectInfoList(claimed.objList);
    SaveManager::Instance().saveMissionAwardDataById(claimed.id, true);
    // Sent after the claim is saved, so that a listener that refreshes the lists finds the mission
    // claimed.
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

// Lifts the claims of daily missions only; those of the main line stay. The states in the list
// keep their old values until the next refresh.
void MissionManager::ClearDailyAwardData() {
    for (const STR_MissionContent& content : m_dailyMissionList)
        SaveManager::Instance().saveMissionAwardDataById(content.id, false);
}

// The start flags are saved apart from the claims, so clearing one kind leaves the other as it
// was.
void MissionManager::ClearDailyIstartData() {
    for (const STR_MissionContent& content : m_dailyMissionList)
        SaveManager::Instance().saveMissionIsStartById(content.id, false);
}

}  // namespace game
