/*
 * Builds one row per mission for both tabs when the screen is created, then reuses those rows at
 * each refresh. Rows and missions are matched by index alone, so the lists in `MissionManager`
 * must keep their order and length between a refresh and a claim. A click on a row sends its own
 * copy of the mission to the screen's node; the screen hands it to `MissionManager`, shows the
 * reward in the pop-up and then redraws the rows and red points of both tabs.
 */
#include "game/economy/live/screens/MissionUIManager.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/EventName.h"
#include "game/economy/live/MissionManager.h"
#include "game/economy/live/ScreenParts.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;

constexpr float kRowHeight = 132;
// The 8 units beyond the row height are the gap between two rows.
constexpr float kRowPitch = 140;

// The enum's number is part of the node's name, so renumbering `EN_MissionType` breaks the lookup
// here and in `TabPath`.
std::string ListPath(EN_MissionType type) {
    return fmt::format("MissionScoll/Scoll{}", static_cast<int>(type));
}

std::string TabPath(EN_MissionType type) {
    return fmt::format("BottomBoard/Mission{}", static_cast<int>(type));
}

// Any type other than `e_daily` gets the main-line list.
const std::vector<STR_MissionContent>& MissionsOf(EN_MissionType type) {
    const MissionManager& missions = MissionManager::Instance();
    return type == EN_MissionType::e_daily ? missions.m_dailyMissionList : missions.m_mainMissionList;
}

/// How a reward's icon is sized: fitted to its cell, or at its picture's own size.
enum class IconSize { Cell, Picture };

/// Fills the cells "AwardPanel/AwardN", whose frames are named `frame`; those of empty slots are hidden.
void FillRewards(const Node& root, const char* frame, const std::vector<GameDefine::ObjectInfo>& slots,
                 IconSize size = IconSize::Cell) {
    // Slots count from 0 and cells from 1, so slot 0 fills "Award1". Cells beyond the last slot
    // are left as they were.
    for (int i = 0; i < std::ssize(slots); ++i) {
        Node& cell = *root.Require(fmt::format("AwardPanel/Award{}", i + 1));
        // Only -1 marks an empty slot; an amount of 0 would still be shown, as "x0".
        cell.SetActive(slots[i].objectNum != -1);
        if (!cell.IsActiveSelf()) continue;
        SetRewardPictures(cell, frame, "Icon", slots[i]);
        if (size == IconSize::Picture) cell.Require<engine::Image>("Icon")->SetNativeSize();
        Write(cell, "Num", fmt::format("x{}", slots[i].objectNum));
    }
}

}  // namespace

void MissionModel::Describe(engine::ComponentType<MissionModel>& type) {
    type.Operation("ClickGetAward", &MissionModel::ClickGetAward);
}

void MissionModel::RefreshSingleMission(const STR_MissionContent& content) {
    // The copy is what `ClickGetAward` sends later, so a claim names the mission in the state last
    // shown.
    m_content = content;
    const Node& row = *GetNode();
    Write(row, "Describe", content.describe);
    FillRewards(row, "board", content.objList);
    Show(row, "Ready", content.state == EN_missionState::e_completeUnGet);
    Show(row, "StatePanel/State1", content.state == EN_missionState::e_completeUnGet);
    Show(row, "StatePanel/State2", content.state == EN_missionState::e_unComplete);
    Show(row, "StatePanel/State3", content.state == EN_missionState::e_alreadyGet);

    const STR_Condition& condition = content.condition;
    const Node& unfinished = *row.Require("StatePanel/State2");
    const bool counted = condition.conditionType == EN_conditionType::e_canAdd;
    Show(unfinished, "State_1", counted);
    Show(unfinished, "State_2", !counted);
    Write(unfinished, "State_1", fmt::format("{}/{}", condition.conditionCurrentNum, condition.conditionMaxNum));
    // The lower bound of 1 avoids a division by zero when no maximum is set. For 3 of 12 the bar
    // is filled to 0.25.
    unfinished.Require<engine::Image>("State_1/Bar/Fill")
        ->SetFillAmount(static_cast<float>(condition.conditionCurrentNum) / std::max(condition.conditionMaxNum, 1));
}

void MissionModel::ClickGetAward() {
    const Node* screen = GetNode()->GetInParents<MissionUIManager>()->GetNode();
    engine::EventBus::SendTo(screen, EventName::MISSIONRECEIVEAWARD, m_content);
    PlayClick();
}

void MissionUIManager::Describe(engine::ComponentType<MissionUIManager>& type) {
    type.Field("m_rowPattern", &MissionUIManager::m_rowPattern);
    type.Field("duration", &MissionUIManager::duration);
    type.Operation("ClickButton", &MissionUIManager::ClickButton);
    type.Operation("HideAwardPop", &MissionUIManager::HideAwardPop);
}

void MissionUIManager::OnCreate() {
    // The refresh comes first because `CreateRows` takes the number of rows from the manager's
    // lists, and no rows are added later.
    MissionManager::Instance().RefreshCurrentMission(EN_MissionType::e_null);
    for (Tab& tab : m_tabs) CreateRows(tab);
}

// A pop-up left open by the back button would show an old reward on the next visit (docs/decisions.md).
void MissionUIManager::OnEnable() {
    Show(GetNode(), "AwardPop", false);
    DisPlayMissionByType(EN_MissionType::e_daily);
    RefreshAll();
    // Both listeners are dropped again by `OnDisable`; without that, each visit would add another
    // pair and one click would claim twice.
    ListenOn(GetNode(), EventName::MISSIONRECEIVEAWARD, &MissionUIManager::ReceiveAward);
    ListenOn(GetNode(), EventName::MAINMENUBACK, [] { MainFunc::back(); });
}

void MissionUIManager::CreateRows(Tab& tab) {
    Node& content = *GetNode()->Require(ListPath(tab.type) + "/Content");
    const auto count = std::ssize(MissionsOf(tab.type));
    content.Require<engine::Rect>()->SetHeight(count * kRowPitch);
    for (int i = 0; i < count; ++i) {
        Node* row = AddCopy(*m_rowPattern, content);
        row->SetName(fmt::format("MissionRow_{}", i + 1));
        // Rows are placed by their centres, downwards from the top: -66, -206, -346. Three rows
        // need a height of 420, which leaves one gap below the last.
        row->SetLocalPosition({0, -kRowHeight / 2 - kRowPitch * i, 0});
        tab.rows.push_back(row->Require<MissionModel>());
    }
}

void MissionUIManager::RefreshAll() {
    for (const Tab& tab : m_tabs) {
        const bool claimable = MissionManager::Instance().IsAnyMissionCompleteNotGetByType(tab.type);
        Show(GetNode(), TabPath(tab.type) + "/NewMess", claimable);
        // `at` throws if a list has become shorter than the rows made for it.
        for (std::size_t i = 0; i < tab.rows.size(); ++i) tab.rows[i]->RefreshSingleMission(MissionsOf(tab.type).at(i));
    }
}

void MissionUIManager::ClickButton(int index) {
    // A click on the open tab does nothing, so its rows don't grow again and its scroll position
    // is kept.
    if (index == static_cast<int>(m_currentType)) return;
    DisPlayMissionByType(static_cast<EN_MissionType>(index));
    PlayClick();
}

void MissionUIManager::DisPlayMissionByType(EN_MissionType type) {
    m_currentType = type;
    for (const Tab& tab : m_tabs) {
        Node& list = *GetNode()->Require(ListPath(tab.type));
        list.SetActive(tab.type == type);
        // Stopped before the content is put back to the top, or a scroll still under way could
        // carry it off again.
        list.Require<engine::ScrollView>()->StopMovement();
        Show(GetNode(), TabPath(tab.type) + "/SelectImg", tab.type == type);
        if (tab.type != type) continue;
        list.Require<engine::Rect>("Content")->SetAnchoredPosition({0, 0});
        GrowRows(tab);
    }
}

void MissionUIManager::GrowRows(const Tab& tab) const {
    for (std::size_t i = 0; i < tab.rows.size(); ++i) {
        Node& row = *tab.rows[i]->GetNode();
        // A tween left from an earlier tab change would otherwise go on scaling the row beside the
        // new one.
        engine::Tweens::Kill(row);
        row.SetLocalScale(engine::Vec3(0));
        // All rows start together and finish in turn: with a duration of 0.33 the first takes
        // 0.165 s, the second 0.33 s and the third 0.495 s.
        engine::Tweens::Scale(row, 1, (i + 1) * duration / 2);
    }
}

void MissionUIManager::ReceiveAward(const STR_MissionContent& content) {
    MissionManager::Instance().ReceiveAward(content);
    Show(GetNode(), "AwardPop", true);
    FillRewards(*GetNode()->Require("AwardPop"), "Board", content.objList, IconSize::Picture);
    // Last, because it overwrites each row's `m_content`, the object that the click sent here, and
    // because the states to show are those after the claim.
    RefreshAll();
}

void MissionUIManager::HideAwardPop() {
    PlayClick();
    Show(GetNode(), "AwardPop", false);
}

}  // namespace game
