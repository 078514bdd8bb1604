#pragma once

#include <memory>
#include <vector>

#include "game/economy/live/UDAct.h"

namespace engine {
class Value;
}

namespace game {

/// The time-limited activities and the notices: which are open, how far their tasks are, and the drop and experience
/// ratios that they raise.
///
/// With a new document, call `RequestAct`, `OpenAct`, `InitTaskState` and `RefreshTaskState`; without one, `ReadLocal`
/// and `InitTaskState`. Reports and claims are stored at once.
class UDActMgr {
public:
    using ActList = std::vector<std::shared_ptr<UDAct>>;

    static UDActMgr& Instance();

    /// Advances every running task that counts `type`.
    void StatisticsData(EN_CDTYPE type, int amount);

    /// Replaces the waiting lists and empties the open ones. A malformed document throws and changes nothing.
    void RequestAct(const engine::Value& document);
    /// Opens the waiting activities and notices whose time it is, with their stored progress.
    void OpenAct();
    /// Rebuilds the open activities from the save.
    void ReadLocal();
    void SaveDate() const;
    /// Starts the tasks that may count. A chapter starts on the day after the one before it was finished.
    void InitTaskState();
    /// Marks the tasks that reached their count, and moves on from a finished chapter.
    void RefreshTaskState();

    /// Pays reward list `entry` and marks `taskCount` tasks from `firstTask` as claimed. False unless all are done.
    bool Claim(UDAct& act, int firstTask, int taskCount, int entry) const;

    static bool CanOpenAct(const UDAct& act);
    /// Whether the activity has a reward to claim.
    static bool CheckActTask(int mode, const UDAct& act);
    /// The tasks of a mode, in table order.
    static std::vector<ST_ACTTASK> GetConfig(int actType);
    /// The count of a condition that is read from the profile rather than reported.
    static int ReadDefault(EN_CDTYPE cdtType);
    /// `requestCount` for an upgrade task that asks for more upgrades than are left to make; otherwise 0.
    static int SpecialProcess(EN_CDTYPE cdType, int requestCount);
    static int WpnAndEquipProccess(EN_CDTYPE cdType, int defvalue, int requestCount);

    ActList m_waitActList;  ///< Every activity of the last document, open or not.
    ActList m_openActList;
    ActList m_waitNoticeList;
    ActList m_openNoticeList;

private:
    void OpenNotice();
    void ApplyRatios() const;
    static void InitTaskStateByTye(UDAct& act);
    static void RefreshTaskState(UDActMission& mission, int mode);
};

}  // namespace game
