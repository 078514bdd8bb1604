// SaveManager: the ladder of awards for time played today.

#include <algorithm>

#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/Stored.h"

namespace game {

using namespace Stored;

// Table ids count from 1 and the vectors from 0, so id 1 fills index 0 of both. Conditions always
// come from the table; only the states and the time come from the store.
void SaveManager::LoadOnlineData() {
    const CSVReader& table = online_time_reward::Instance();
    const int count = table.num();
    m_onlineCondition.clear();
    for (int id = 1; id <= count; ++id) m_onlineCondition.push_back(table.getFloatById(id, "online_time_seconds"));
    OnlineStates.assign(count, OnlineWaiting);

    if (Store().GetInt("OnlineCount") != count) {
        // What is stored belongs to another ladder, and must not pass for this one's after a crash.
        Store().SetInt("OnlineCount", count);
        ResetOnlineData();
        return;
    }
    OnlineTime = Store().GetFloat("OnlineCountDownTime");
    for (int i = 0; i < count; ++i) {
        const std::string key = Key("OnlineStates_", i);
        // An absent state reads as waiting, and a number outside 0 to 3 is held to the nearer end.
        OnlineStates[i] = GetHeld(key, OnlineWaiting, OnlineTaken);
    }
}

void SaveManager::SaveOnlineData() {
    for (int i = 0; i < std::ssize(OnlineStates); ++i) Store().SetInt(Key("OnlineStates_", i), OnlineStates[i]);
    Store().SetFloat("OnlineCountDownTime", OnlineTime);
}

// An index beyond the ladder throws from `at`. An unchanged state writes nothing; a change stores
// the whole ladder and the time with it.
void SaveManager::SetOnlineStates(int index, int state) {
    if (OnlineStates.at(index) == state) return;
    OnlineStates[index] = state;
    SaveOnlineData();
}

// The early return relies on thresholds that rise with the index. With thresholds 60 and 120 and a
// time of 70, a counting award 0 becomes claimable, then a waiting award 1 starts counting.
void SaveManager::CheckState() {
    for (int i = 0; i < std::ssize(m_onlineCondition); ++i) {
        if (OnlineTime < m_onlineCondition[i]) {
            if (OnlineStates[i] == OnlineWaiting) SetOnlineStates(i, OnlineCounting);
            return;
        }
        if (OnlineStates[i] == OnlineCounting) SetOnlineStates(i, OnlineClaimable);
    }
}

void SaveManager::ResetOnlineData() {
    std::ranges::fill(OnlineStates, OnlineWaiting);
    OnlineTime = 0;
    SaveOnlineData();
}

}  // namespace game
