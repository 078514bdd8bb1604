/*
 * Lists the online-time steps and pays their rewards, with `SaveManager` as the source of states,
 * conditions and time played. `OnCreate` makes one row per stored state, and `OnFrame` redraws
 * them about once a second while the panel is running. A claim is handled within its row, which
 * pays, stores the new state and redraws itself from the save.
 */
#include "game/economy/live/screens/OnlineUI.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/live/RankManager.h"
#include "game/economy/live/ScreenParts.h"
#include "game/menu/home/MainUiControl.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace ScreenParts;
using engine::Node;

void ActivityItem::Describe(engine::ComponentType<ActivityItem>& type) {
    type.Operation("GetAward", &ActivityItem::GetAward);
}

void ActivityItem::CreateAward(int award_id) {
    // Kept so that `GetAward` pays the same list that the cells show.
    m_awards = RankManager::GetReward(award_id);
    FillAwardCells(*GetNode()->Require("Grid"), *GetNode()->Require("awardItem"), m_awards);
}

void ActivityItem::UpdateUI(int state, int id) {
    using enum EN_ACTIVITYSTATE;
    // Rows are refreshed about every second; without this return a waiting reward would send
    // `PLAYERDATACHANGE` each time, not just once on becoming claimable.
    if (state == static_cast<int>(m_state)) return;
    m_state = static_cast<EN_ACTIVITYSTATE>(state);
    m_id = id;

    const Node& row = *GetNode();
    // Also written for a step in `Begin`, where `UpdateTime` replaces it right after in
    // `RefreshRows`.
    Write(row, "TimeText", "has not started");
    Show(row, "TimeText", m_state == UnBegin || m_state == Begin);
    Show(row, "WaitButton", m_state == Begin);
    Show(row, "UnGetButton", m_state == CanGet);
    Show(row, "GetButton", m_state == GetOver);
    if (m_state == CanGet) engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

// Whole seconds, counted down: a remainder rounded up would read "00:60" (docs/decisions.md).
void ActivityItem::UpdateTime(float time) {
    if (m_state != EN_ACTIVITYSTATE::Begin) return;
    // Cut to whole seconds and never below zero: 125.9 gives 125, shown as "02:05".
    const int seconds = std::max(static_cast<int>(time), 0);
    Write(GetNode(), "TimeText",
          fmt::format("Remaining Time: <color=#00ff00>{:02}:{:02}</color>", seconds / 60, seconds % 60));
}

void ActivityItem::GetAward() {
    SaveManager& save = SaveManager::Instance();
    AddObjectManager::Instance().AddObjectByObjectInfoList(m_awards);
    save.SetOnlineStates(m_id, SaveManager::OnlineTaken);
    // Stored first, then read back, so the row shows what the save holds.
    UpdateUI(save.OnlineStates.at(m_id), m_id);
    PlayClick();
    AnnounceClaim();
}

void OnlineUI::Describe(engine::ComponentType<OnlineUI>& type) {
    type.Operation("CloseUI", &OnlineUI::CloseUI);
}

void OnlineUI::OnCreate() {
    SaveManager& save = SaveManager::Instance();
    save.SaveOnlineData();
    save.LoadOnlineData();

    // `step` counts from 1 for the names and the table's ids, while the save's lists count from 0.
    // Conditions are in seconds and the minutes are cut: 300 reads "5 min", 90 reads "1 min".
    for (int step = 1; step <= std::ssize(save.OnlineStates); ++step) {
        Node* row = AddCopy(*GetNode()->Require("ActivityItem"), *GetNode()->Require("scrollrect/grid"));
        row->SetName(fmt::format("ActivityItem_{}", step));
        Write(*row, "Minutes", fmt::format("{} min", static_cast<int>(save.m_onlineCondition.at(step - 1) / 60)));
        m_itemArray.push_back(row->Require<ActivityItem>());
        m_itemArray.back()->CreateAward(online_time_reward::Instance().getIntById(step, "reward_ID"));
    }
}

void OnlineUI::OnEnable() {
    m_beginTime = MainUiControl::m_beginTime;  // In step with the main menu's own countdown.
    RefreshRows();
}

void OnlineUI::OnFrame() {
    m_beginTime += engine::Time::Delta();
    if (m_beginTime <= m_intervalTime) return;
    // The excess over the interval is dropped, so a refresh comes up to one frame later than 0.99
    // s.
    m_beginTime = 0;
    RefreshRows();
}

// The state first, so that a step that has just begun shows its time at once (docs/decisions.md).
void OnlineUI::RefreshRows() {
    const SaveManager& save = SaveManager::Instance();
    for (int i = 0; i < std::ssize(m_itemArray); ++i) {
        m_itemArray[i]->UpdateUI(save.OnlineStates.at(i), i);
        // What remains is the step's condition less the time played: 300 - 174.1 leaves 125.9.
        m_itemArray[i]->UpdateTime(save.m_onlineCondition.at(i) - save.OnlineTime);
    }
}

void OnlineUI::CloseUI() {
    PlayClick();
    GetNode()->SetActive(false);
}

}  // namespace game
