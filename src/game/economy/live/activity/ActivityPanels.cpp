/*
 * Shows the detail of one activity, in a panel picked by the activity's mode. The base panel
 * writes the texts, and the derived ones add either a list of task rows or the offer of a gun.
 * Refresh is the way in for all of them and may run again with another activity, so it sets
 * everything that depends on the activity. Claims go through UDActMgr, after which the panel is
 * drawn again from the activity's task states.
 */
#include "game/economy/live/activity/ActivityPanels.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/economy/BuyManager.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/UDActMgr.h"
#include "game/economy/live/activity/ActivityRows.h"
#include "game/economy/live/activity/UIActivity.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {

using namespace ScreenParts;
using engine::Node;

void FillActivityTexts(const Node& panel, const UDAct& act) {
    const auto fill = [&](const char* child, const std::string& text) {
        if (panel.Find(child)) Write(panel, child, text);
    };
    fill("TimeText", act.m_beginTime.Format("yyyy-MM-dd") + " - " + act.m_endTime.Format("yyyy-MM-dd"));
    fill("TitleText", act.m_title);
    fill("TipsText", act.m_tips);
    fill("DescribeText", act.m_description);
}

void UIActMode::Refresh(const std::shared_ptr<UDAct>& act) {
    FillActivityTexts(*GetNode(), *act);
}

void TaskListPanel::Refresh(const std::shared_ptr<UDAct>& act) {
    UIActMode::Refresh(act);
    // The rows are built on the first Refresh and used again later; from then on only their
    // contents change.
    if (m_rows.empty()) Create();
    for (int row = 0; row < std::ssize(m_rows); ++row) m_rows[row]->Refresh(act, row);
}

void TaskListPanel::Create() {
    Node& grid = *GetNode()->Require("ScrollRect/Grid");
    const Node& pattern = *grid.Require(m_pattern);
    // The division keeps whole rows only: 6 tasks at 2 to a row make 3 rows. Node names count from
    // 1, but the index passed to a row counts from 0.
    const auto rowCount = std::ssize(UDActMgr::GetConfig(m_modeID)) / m_tasksPerRow;
    for (int row = 1; row <= rowCount; ++row) {
        Node* node = AddCopy(pattern, grid);
        node->SetName(pattern.Name() + "_" + std::to_string(row));
        m_rows.push_back(node->Require<ActivityRow>());
    }
}

void GunOfferPanel::Describe(engine::ComponentType<GunOfferPanel>& type) {
    type.Operation("GotoShop", &GunOfferPanel::GotoShop);
    type.Operation("GetAward", &GunOfferPanel::GetAward);
    type.Operation("CanGetAward", &GunOfferPanel::CanGetAward);
}

void GunOfferPanel::Refresh(const std::shared_ptr<UDAct>& act) {
    UIActMode::Refresh(act);
    // Kept for GetAward, which is called without an activity.
    m_act = act;
    const Node& panel = *GetNode();
    if (!act->m_pic.empty()) SetPicture(panel, "PicImage", act->m_pic);
    FillAwardCells(*panel.Require("Awards"), *panel.Require("Awards/awardItem"), act->Rewards(act->m_rewardNum));

    const std::vector<int>& states = act->m_mission.m_tasksStates;
    // The offer looks at the first task only. An activity without task states counts as closed, so
    // a player who owns the gun then sees none of the three buttons.
    const int state = states.empty() ? UDActMission::Closed : states.front();
    const bool owned = !WeaponDataManager::instance().IsNoHaveGunById(m_gunId);
    Show(panel, "GotoButton", !owned);
    Show(panel, "GetButton", owned && state == UDActMission::Done);
    Show(panel, "GotButton", owned && state == UDActMission::Claimed);
}

void GunOfferPanel::GotoShop() {
    PlayClick();
    MainFunc::GotoShopGood(static_cast<int>(GameDefine::EN_GoodType::GoodWeapen), m_pack);
    GetNode()->GetInParents<UIActivity>()->GetNode()->SetActive(false);
}

void GunOfferPanel::GetAward() {
    PlayClick();
    // Claims one task, the first, against reward list m_rewardNum, the same list that Refresh
    // shows in the award cells.
    if (UDActMgr::Instance().Claim(*m_act, 0, 1, m_act->m_rewardNum)) AnnounceClaim();
    // Drawn again whether or not the claim succeeded, so that the buttons follow the current
    // state. Refresh then assigns m_act to itself, which a shared pointer allows.
    Refresh(m_act);
}

void GunOfferPanel::CanGetAward() {
    PopUiManager::GetInstance().ShowPresentPopUI(PopUiManager::EN_PopType::e_CustomDialog, "Activity Has Expired");
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
}

ActModeTwo::ActModeTwo() : GunOfferPanel(2, 1304, EN_KindType::e_XingHang95) {}

void ActModeTwo::Describe(engine::ComponentType<ActModeTwo>& type) {
    type.Inherit<GunOfferPanel>();
}

ActModeThree::ActModeThree() : GunOfferPanel(3, 1205, EN_KindType::e_SVD) {}

void ActModeThree::Describe(engine::ComponentType<ActModeThree>& type) {
    type.Inherit<GunOfferPanel>();
}

}  // namespace game
