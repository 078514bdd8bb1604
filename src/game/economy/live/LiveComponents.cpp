/*
 * Registers the component classes of the activity, attendance, mission, online, rank and star
 * award screens with the engine, each under a text name. It has no state and no logic of its own,
 * and a new component of these screens needs a line here before it can be found by name.
 */
#include "game/economy/live/LiveComponents.h"

#include "engine/scene/ComponentType.h"
#include "game/economy/live/activity/ActivityLists.h"
#include "game/economy/live/activity/ActivityPanels.h"
#include "game/economy/live/activity/ActivityRows.h"
#include "game/economy/live/activity/UIActivity.h"
#include "game/economy/live/activity/UIGiftView.h"
#include "game/economy/live/screens/MissionUIManager.h"
#include "game/economy/live/screens/OnlineUI.h"
#include "game/economy/live/screens/RankUI.h"
#include "game/economy/live/screens/StarAward.h"
#include "game/economy/live/signin/AttendanceAdd.h"
#include "game/economy/live/signin/AttendanceManager.h"
#include "game/economy/live/signin/AttendanceMonth.h"

namespace game {

void RegisterLiveComponents() {
    using engine::Register;

    // Each name is spelled exactly like its class, but it is a separate literal: renaming a class
    // does not change it, and anything that refers to the component by name depends on the
    // literal.
    Register<UIActivity>("UIActivity");
    Register<UIActView>("UIActView");
    Register<UIActItem>("UIActItem");
    Register<UINoticeView>("UINoticeView");
    Register<UINoticeItem>("UINoticeItem");
    Register<UIGiftView>("UIGiftView");
    Register<UIGiftItem>("UIGiftItem");
    Register<ActModeOne>("ActModeOne");
    Register<ActModeTwo>("ActModeTwo");
    Register<ActModeThree>("ActModeThree");
    Register<ActModeFour>("ActModeFour");
    Register<ActModeFive>("ActModeFive");
    Register<ActModeSix>("ActModeSix");
    Register<ActModeSeven>("ActModeSeven");
    Register<UIChapterItem>("UIChapterItem");
    Register<UITaskItem>("UITaskItem");

    Register<AttendanceManager>("AttendanceManager");
    Register<AttendanceMonth>("AttendanceMonth");
    Register<AttendanceItem>("AttendanceItem");
    Register<AttendanceAdd>("AttendanceAdd");
    Register<AttendanceAddAward>("AttendanceAddAward");
    // The spelling is part of the registered name, so it has to stay the same wherever the name is
    // used.
    Register<ArrendancePopUI>("ArrendancePopUI");

    Register<OnlineUI>("OnlineUI");
    Register<ActivityItem>("ActivityItem");
    Register<MissionUIManager>("MissionUIManager");
    Register<MissionModel>("MissionModel");
    Register<RankUI>("RankUI");
    Register<RankItem>("RankItem");
    Register<PowerStageItem>("PowerStageItem");
    Register<StarAwardManager>("StarAwardManager");
    Register<StarAwardPg>("StarAwardPg");
}

}  // namespace game
