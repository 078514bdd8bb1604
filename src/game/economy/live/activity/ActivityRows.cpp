/*
 * Draws the rows of an activity's task list, and claims their rewards. Refresh stores the activity
 * and the row's index, then calls the Fill of the concrete row; Claim does the same after asking
 * UDActMgr to pay. The index ties everything together: it gives the row's first task, counted from
 * 0, and its reward list, counted from 1. Chapter cards cover a group of tasks that is claimed as
 * a whole, task rows just one.
 */
#include "game/economy/live/activity/ActivityRows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/UDActMgr.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;

constexpr int kRewardSlots = 2;

bool IsGun(const GameDefine::ObjectInfo& reward) {
    return reward.objectType == GameDefine::EN_ObjectType::ObjectWeapen;
}

std::string ProgressText(const UDActMission& mission, int task) {
    // The count is capped at the target, so 7 done out of 5 reads "5/5".
    const int target = mission.m_tasks[task].m_cdtCount;
    return fmt::format("{}/{}", std::min(mission.m_taskCount[task], target), target);
}

/// The chapter was reached today, so its tasks start at midnight.
bool OpensTomorrow(const UDActMission& mission, int chapter) {
    return chapter != 1 && chapter == mission.m_chapterIndex &&
           mission.m_chapterTime.Date() == engine::Platform::Now().Date();
}

}  // namespace

void ActivityRow::Refresh(std::shared_ptr<UDAct> act, int index) {
    m_act = std::move(act);
    m_index = index;
    Fill();
}

void ActivityRow::Claim(int taskCount) {
    PlayClick();
    // For example, the row of index 2 with 2 tasks claims tasks 4 and 5 and is paid reward list 3.
    if (UDActMgr::Instance().Claim(*m_act, m_index * taskCount, taskCount, m_index + 1)) AnnounceClaim();
    Fill();
}

void ActivityRow::FillRewardSlots() const {
    const auto rewards = m_act->Rewards(m_index + 1);
    for (int i = 0; i < kRewardSlots; ++i) {
        Node& slot = *GetNode()->Require(fmt::format("RewardItem_{}", i + 1));
        // The bound is tested before the element is read, as there may be fewer rewards than
        // slots. A gun hides its own slot and the next reward does not move up; rewards beyond the
        // second slot are not drawn here.
        slot.SetActive(i < std::ssize(rewards) && !IsGun(rewards[i]));
        if (!slot.IsActiveSelf()) continue;
        SetRewardPictures(slot, "Background", "Icon", rewards[i]);
        Write(slot, "Text", fmt::format("X{}", rewards[i].objectNum));
    }
}

void UIChapterItem::Describe(engine::ComponentType<UIChapterItem>& type) {
    type.Operation("GetAward", &UIChapterItem::GetAward);
}

void UIChapterItem::Fill() {
    const Node& card = *GetNode();
    const UDActMission& mission = m_act->m_mission;
    const int first = m_index * UDActMission::kTasksPerChapter;
    const int chapter = mission.m_tasks.at(first).m_chapter;
    // The first task's state speaks for the whole chapter.
    const bool started = mission.m_tasksStates[first] != UDActMission::Closed;
    const bool tomorrow = OpensTomorrow(mission, chapter);
    const std::string waiting =
        tomorrow ? fmt::format("Chapter {} will open at zero", chapter) : "Please complete the previous chapters";

    Write(card, "TitleText", tomorrow ? waiting : fmt::format("Chapter {}", chapter));
    for (int i = 0; i < UDActMission::kTasksPerChapter; ++i) {
        const Node& line = *card.Require(fmt::format("TaskItem_{}", i + 1));
        const ST_ACTTASK& task = mission.m_tasks.at(first + i);
        Write(line, "TitleText", fmt::format("Mission {}", task.m_chapterCount));
        // A chapter that opens tomorrow shows the waiting text even if its tasks are no longer
        // closed.
        Write(line, "ContentText", started && !tomorrow ? task.m_Desciption : waiting);
        Write(line, "Progress", started ? ProgressText(mission, first + i) : "");
    }

    const auto both = [&](int state) {
        // Reads exactly two states, so it holds only while kTasksPerChapter is 2.
        return mission.m_tasksStates[first] == state && mission.m_tasksStates[first + 1] == state;
    };
    Show(card, "GetButton", both(UDActMission::Done));
    Show(card, "GotButton", both(UDActMission::Claimed));
    Show(card, "Locked", !started);
    // Also covers mixed states: with one task done and the other still counting, the card stays
    // "Running" and offers no claim.
    Show(card, "Running", started && !both(UDActMission::Done) && !both(UDActMission::Claimed));

    FillRewardSlots();
    // Hidden first, so that a card refreshed for a chapter without a gun does not keep an earlier
    // one.
    Show(card, "Weapon", false);
    for (const GameDefine::ObjectInfo& reward : m_act->Rewards(m_index + 1)) {
        if (IsGun(reward)) ShowGun(*card.Require("Weapon"), reward.objectId);
    }
}

void UITaskItem::Describe(engine::ComponentType<UITaskItem>& type) {
    type.Operation("GetAward", &UITaskItem::GetAward);
}

void UITaskItem::Fill() {
    const Node& row = *GetNode();
    const UDActMission& mission = m_act->m_mission;
    // The checked access throws if the activity has fewer task states than the list has rows; the
    // plain indexing below relies on it.
    const int state = mission.m_tasksStates.at(m_index);
    Write(row, "TitleText", mission.m_tasks[m_index].m_Desciption);
    Write(row, "UncompleteButton/Text", ProgressText(mission, m_index));
    Show(row, "UncompleteButton", state == UDActMission::Counting);
    Show(row, "GetButton", state == UDActMission::Done);
    Show(row, "GotButton", state == UDActMission::Claimed);
    FillRewardSlots();
}

}  // namespace game
