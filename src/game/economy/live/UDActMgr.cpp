/*
 * Runs timed activities taken from a document or from the save, counts reports towards their tasks
 * and pays for finished ones. `RequestAct` builds the waiting lists, `OpenAct` picks those whose
 * time it is and gives them their stored progress, and `ReadLocal` rebuilds the open list from the
 * save alone. A task goes from closed to counting in `InitTaskState`, to done in
 * `RefreshTaskState` and to claimed in `Claim`. Progress is stored under the activity's id, so it
 * outlasts a new document. After `OpenAct` the open and waiting lists share their objects, so a
 * change made through one shows in the other.
 */
#include "game/economy/live/UDActMgr.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/economy/live/ActivityDocument.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using engine::DateTime;
using engine::SettingsStore;

constexpr int kMilestoneLevel = 25;  ///< Winning it meets `EN_CDTYPE::Chapter`.

// The id leads the key, so activity 7 keeps its chapter under "7chapterIndex". Changing a name
// here or in a caller cuts off progress already stored.
std::string Key(const UDAct& act, const char* name) {
    return std::to_string(act.m_id) + name;
}

// The task's position ends the key, as in "7taskCount0" for the first task of activity 7.
std::string Key(const UDAct& act, const char* name, std::size_t task) {
    return Key(act, name) + std::to_string(task);
}

// A text that does not parse as a date reads as the current time.
DateTime StoredTime(const std::string& key) {
    return DateTime::Parse(SettingsStore::Get().GetString(key)).value_or(engine::Platform::Now());
}

// The counts and states get the length of the task list, which the loops over them rely on. The
// zeros they start with mean no progress and `Closed`.
UDActMission FreshMission(int mode) {
    UDActMission mission;
    mission.m_tasks = UDActMgr::GetConfig(mode);
    mission.m_taskCount.resize(mission.m_tasks.size());
    mission.m_tasksStates.resize(mission.m_tasks.size());
    return mission;
}

// Needs a mission from `FreshMission`, as it fills the lists in place and does not resize them.
// Without a stored index the activity is in chapter 1.
void LoadProgress(UDAct& act) {
    const SettingsStore& store = SettingsStore::Get();
    UDActMission& mission = act.m_mission;
    mission.m_chapterIndex = store.GetInt(Key(act, "chapterIndex"), 1);
    mission.m_chapterTime = StoredTime(Key(act, "chapterTime"));
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        mission.m_taskCount[i] = store.GetInt(Key(act, "taskCount", i));
        mission.m_tasksStates[i] = store.GetInt(Key(act, "taskStates", i));
    }
}

/// Brings up to date the counts that depend on the profile rather than on reports.
void RecountFromProfile(UDActMission& mission) {
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        const ST_ACTTASK& task = mission.m_tasks[i];
        int& count = mission.m_taskCount[i];
        // A `Replace` task takes its value from the profile. Other tasks keep the count just
        // loaded, unless they ask for more upgrades than are left to make.
        count = task.m_readType == ST_ACTTASK::Replace
                    ? UDActMgr::ReadDefault(task.m_cdtType)
                    : UDActMgr::WpnAndEquipProccess(task.m_cdtType, count, task.m_cdtCount);
    }
}

void StoreActivity(const UDAct& act) {
    SettingsStore& store = SettingsStore::Get();
    const UDActMission& mission = act.m_mission;
    store.SetInt(Key(act, "chapterIndex"), mission.m_chapterIndex);
    store.SetString(Key(act, "chapterTime"), mission.m_chapterTime.Format());
    store.SetString(Key(act, "activityBeginTime"), act.m_beginTime.Format());
    store.SetString(Key(act, "activityEndTime"), act.m_endTime.Format());
    store.SetFloat(Key(act, "dropRatio"), act.m_dropRatio);
    store.SetFloat(Key(act, "expRatio"), act.m_expRatio);
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        store.SetInt(Key(act, "taskCount", i), mission.m_taskCount[i]);
        store.SetInt(Key(act, "taskStates", i), mission.m_tasksStates[i]);
    }
}

// The position leads to the id and mode, and the id leads to the rest. The mode has to be known
// before the mission is built, since it selects the tasks.
UDAct StoredActivity(int position) {
    const SettingsStore& store = SettingsStore::Get();
    UDAct act;
    act.m_id = store.GetInt("ActivityCount" + std::to_string(position));
    act.m_mode = store.GetInt("ActivityCountMode" + std::to_string(position));
    act.m_beginTime = StoredTime(Key(act, "activityBeginTime"));
    act.m_endTime = StoredTime(Key(act, "activityEndTime"));
    act.m_dropRatio = store.GetFloat(Key(act, "dropRatio"), 1);
    act.m_expRatio = store.GetFloat(Key(act, "expRatio"), 1);
    act.m_mission = FreshMission(act.m_mode);
    LoadProgress(act);
    for (std::size_t i = 0; i < act.m_mission.m_tasks.size(); ++i) {
        // `Has` tells a count that was never stored from a stored 0; only the former starts from
        // the profile.
        if (!store.Has(Key(act, "taskCount", i)))
            act.m_mission.m_taskCount[i] = UDActMgr::ReadDefault(act.m_mission.m_tasks[i].m_cdtType);
    }
    return act;
}

// Only counting tasks take a report, so what arrives before a task starts or after it is done is
// not added. With a count of 4, a report of 3 makes 7 for `Add` and 3 for `Replace`.
void CountReport(UDActMission& mission, EN_CDTYPE type, int amount) {
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        const ST_ACTTASK& task = mission.m_tasks[i];
        if (mission.m_tasksStates[i] != UDActMission::Counting || task.m_cdtType != type) continue;
        if (task.m_readType == ST_ACTTASK::Add) mission.m_taskCount[i] += amount;
        if (task.m_readType == ST_ACTTASK::Replace) mission.m_taskCount[i] = amount;
    }
}

// Claimed tasks do not count as done here, so a chapter whose reward was taken no longer passes.
bool IsChapterDone(const UDActMission& mission, int chapter) {
    int done = 0;
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i)
        done += mission.m_tasks[i].m_chapter == chapter && mission.m_tasksStates[i] == UDActMission::Done;
    return done >= UDActMission::kTasksPerChapter;
}

}  // namespace

UDActMgr& UDActMgr::Instance() {
    static UDActMgr instance;
    return instance;
}

void UDActMgr::StatisticsData(EN_CDTYPE type, int amount) {
    if (m_openActList.empty()) return;
    for (const auto& act : m_openActList) CountReport(act->m_mission, type, amount);
    // States are refreshed before saving, so a task finished by this report is stored as done
    // together with its count.
    RefreshTaskState();
    SaveDate();
}

// Read whole before anything is replaced, so a bad document leaves the running activities alone (docs/decisions.md).
void UDActMgr::RequestAct(const engine::Value& document) {
    ActList activities;
    ActList notices;
    for (UDAct& act : ReadActivityDocument(document)) {
        // Only entries with status 1 are kept, and of these only activities get tasks.
        if (act.m_status != 1) continue;
        if (act.m_classify == UDAct::Activity) {
            act.m_mission = FreshMission(act.m_mode);
            activities.push_back(std::make_shared<UDAct>(std::move(act)));
        } else if (act.m_classify == UDAct::Notice) {
            notices.push_back(std::make_shared<UDAct>(std::move(act)));
        }
    }
    m_waitActList = std::move(activities);
    m_waitNoticeList = std::move(notices);
    // The open lists still hold entries of the previous document. They stay empty until `OpenAct`.
    m_openActList.clear();
    m_openNoticeList.clear();
}

// The stored progress is loaded before the recount, because upgrade tasks may keep their loaded
// count. Tasks not started before are still closed afterwards, so `InitTaskState` has to follow.
void UDActMgr::OpenAct() {
    m_openActList.clear();
    for (const auto& act : m_waitActList) {
        if (!CanOpenAct(*act)) continue;
        LoadProgress(*act);
        RecountFromProfile(act->m_mission);
        m_openActList.push_back(act);
    }
    ApplyRatios();
    OpenNotice();
    SaveDate();
}

void UDActMgr::OpenNotice() {
    m_openNoticeList.clear();
    for (const auto& notice : m_waitNoticeList) {
        if (CanOpenAct(*notice)) m_openNoticeList.push_back(notice);
    }
}

// Ends at the first position that the save lacks (docs/decisions.md).
void UDActMgr::ReadLocal() {
    m_openActList.clear();
    // The count is only an upper limit; the loop also checks that each position is there.
    const int count = SettingsStore::Get().GetInt("ActivityCount");
    const auto isStored = [](int position) {
        return SettingsStore::Get().Has("ActivityCount" + std::to_string(position));
    };
    for (int position = 0; position < count && isStored(position); ++position) {
        UDAct act = StoredActivity(position);
        // An activity whose time has passed since the last save is left out, and so no longer adds
        // to the ratios.
        if (CanOpenAct(act)) m_openActList.push_back(std::make_shared<UDAct>(std::move(act)));
    }
    ApplyRatios();
}

// The ratios start again from 1, so those of a closed activity do not linger. The highest one wins
// and they are not multiplied: 1.5 and 2 give 2, and a ratio below 1 has no effect.
void UDActMgr::ApplyRatios() const {
    GlobalData::m_dropRatio = GlobalData::m_expRatio = 1;
    for (const auto& act : m_openActList) {
        GlobalData::m_dropRatio = std::max(GlobalData::m_dropRatio, act->m_dropRatio);
        GlobalData::m_expRatio = std::max(GlobalData::m_expRatio, act->m_expRatio);
    }
}

// Stores the open activities by position, then the progress of each by id. With activities 12 and
// 7 open, "ActivityCount" is 2, "ActivityCount0" is 12 and "ActivityCount1" is 7. Progress of an
// activity that is not open is left as it was.
void UDActMgr::SaveDate() const {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt("ActivityCount", static_cast<int>(m_openActList.size()));
    for (std::size_t position = 0; position < m_openActList.size(); ++position) {
        const UDAct& act = *m_openActList[position];
        store.SetInt("ActivityCount" + std::to_string(position), act.m_id);
        store.SetInt("ActivityCountMode" + std::to_string(position), act.m_mode);
        StoreActivity(act);
    }
}

void UDActMgr::InitTaskState() {
    for (const auto& act : m_openActList) InitTaskStateByTye(*act);
}

void UDActMgr::InitTaskStateByTye(UDAct& act) {
    UDActMission& mission = act.m_mission;
    const bool inChapters = act.m_mode == UDAct::kChapterMode;
    // The first chapter never waits. Later ones compare calendar dates, not hours: after a chapter
    // finished at 23:50, the next may start ten minutes later, at midnight.
    const bool chapterIsDue =
        mission.m_chapterIndex == 1 || engine::Platform::Now().Date() > mission.m_chapterTime.Date();
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        const bool mayStart = !inChapters || (chapterIsDue && mission.m_tasks[i].m_chapter == mission.m_chapterIndex);
        // Only closed tasks are started, so a repeated call does not set back one that is done or
        // claimed.
        if (mayStart && mission.m_tasksStates[i] == UDActMission::Closed)
            mission.m_tasksStates[i] = UDActMission::Counting;
    }
}

void UDActMgr::RefreshTaskState() {
    for (const auto& act : m_openActList) RefreshTaskState(act->m_mission, act->m_mode);
}

void UDActMgr::RefreshTaskState(UDActMission& mission, int mode) {
    // Every chapter holds two tasks, so of an activity in chapters only the current chapter's are counting; a task
    // still counting after its chapter has moved on finishes all the same (docs/decisions.md).
    for (std::size_t i = 0; i < mission.m_tasks.size(); ++i) {
        int& state = mission.m_tasksStates[i];
        if (state == UDActMission::Counting && mission.m_taskCount[i] >= mission.m_tasks[i].m_cdtCount)
            state = UDActMission::Done;
    }
    // Moves on by one chapter at most in a call. The next chapter's tasks stay closed until
    // `InitTaskState` runs on a later day. Past the last chapter no task matches the index, so it
    // stops rising.
    if (mode == UDAct::kChapterMode && IsChapterDone(mission, mission.m_chapterIndex)) {
        ++mission.m_chapterIndex;
        mission.m_chapterTime = engine::Platform::Now();
    }
}

// `act` should be one of the open activities, since `SaveDate` stores only those. For the second
// chapter's pair, `firstTask` is 2 when the table lists the chapters in order.
bool UDActMgr::Claim(UDAct& act, int firstTask, int taskCount, int entry) const {
    std::vector<int>& states = act.m_mission.m_tasksStates;
    if (firstTask < 0 || firstTask + taskCount > std::ssize(states)) return false;
    const auto first = states.begin() + firstTask;
    // One unfinished or already claimed task in the range refuses the whole claim, with nothing
    // changed.
    if (std::count(first, first + taskCount, UDActMission::Done) != taskCount) return false;

    // The tasks are marked and stored before the reward is paid, so a claim cut short in between
    // cannot be paid a second time.
    std::fill_n(first, taskCount, UDActMission::Claimed);
    SaveDate();
    AddObjectManager::Instance().AddObjectByObjectInfoList(act.Rewards(entry));
    return true;
}

// Both ends belong to the period: an activity is open at its very first and last moment.
bool UDActMgr::CanOpenAct(const UDAct& act) {
    const DateTime now = engine::Platform::Now();
    return act.m_beginTime <= now && now <= act.m_endTime;
}

bool UDActMgr::CheckActTask(int mode, const UDAct& act) {
    if (!CanOpenAct(act) || mode == UDAct::kBonusMode) return false;
    const UDActMission& mission = act.m_mission;
    // The index has already moved past a finished chapter, so at index 3 it is chapter 2 that may
    // have a reward waiting.
    if (mode == UDAct::kChapterMode) return IsChapterDone(mission, mission.m_chapterIndex - 1);
    return std::ranges::count(mission.m_tasksStates, UDActMission::Done) > 0;
}

// The order matters beyond display, because progress is stored by a task's position in this list.
// A row put in front of others of its mode would hand their stored counts to the wrong tasks.
std::vector<ST_ACTTASK> UDActMgr::GetConfig(int actType) {
    const CSVReader& table = active_mission::Instance();
    std::vector<ST_ACTTASK> tasks;
    for (int row = 0; row < table.num(); ++row) {
        if (table.getInt(row, "active_mode") != actType) continue;
        const std::string& id = table.get(row, "id");
        tasks.push_back({.m_chapter = table.getIntById(id, "active_days"),
                         .m_chapterCount = table.getIntById(id, "active_mission_type"),
                         .m_Desciption = table.getById(id, "active_mission_describe"),
                         .m_readType = table.getIntById(id, "mission_complete_type"),
                         .m_cdtType = static_cast<EN_CDTYPE>(table.getIntById(id, "active_mission_complete")),
                         .m_cdtCount = table.getIntById(id, "active_mission_complete_number")});
    }
    return tasks;
}

// Conditions that are either met or not give 1 or 0. Those that are counted from reports start at
// 0.
int UDActMgr::ReadDefault(EN_CDTYPE cdtType) {
    switch (cdtType) {
        case EN_CDTYPE::Chapter:
            return SaveManager::Instance().Progress(EN_MODETYPE::E_Adventure).GetlevelIsUnlock(kMilestoneLevel);
        case EN_CDTYPE::Level:
            return PlayerDataManager::GetInstance().GetPlayerLevel();
        case EN_CDTYPE::Buy_1304:
            return !WeaponDataManager::instance().IsNoHaveGunById(1304);
        case EN_CDTYPE::Buy_1205:
            return !WeaponDataManager::instance().IsNoHaveGunById(1205);
        default:
            return 0;
    }
}

// Keeps a player who has too few upgrades left from being stuck: if a task asks for 10 and 4
// remain, the result is 10 and the task can finish.
int UDActMgr::SpecialProcess(EN_CDTYPE cdType, int requestCount) {
    const bool outOfReach =
        (cdType == EN_CDTYPE::UpgradeEquip && EquipManager::GetAllEquipUpCount() < requestCount) ||
        (cdType == EN_CDTYPE::UpgradeWeaponPart && WeaponDataManager::instance().GetAllWeaponUpCount() < requestCount);
    return outOfReach ? requestCount : 0;
}

int UDActMgr::WpnAndEquipProccess(EN_CDTYPE cdType, int defvalue, int requestCount) {
    const int granted = SpecialProcess(cdType, requestCount);
    // A 0 means that nothing was granted, so the count passed in is kept.
    return granted != 0 ? granted : defvalue;
}

}  // namespace game
