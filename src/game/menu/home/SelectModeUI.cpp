/*
 * Handles the two mode buttons of the main menu and the panel's enter and exit clips. A button
 * first checks the saved lock state, then announces the mode's screen over the event bus and
 * reports to the guide or the push manager.
 */
#include "game/menu/home/SelectModeUI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/ComponentType.h"
#include "game/economy/PushManager.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/menu/navigation/MenuBack.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

bool IsBarred(EN_MODETYPE mode) {
    // Only -1 bars a mode; any other lock state lets the button work.
    return SaveManager::Instance().Progress(mode).LockState == -1;
}

void OpenScreenOf(EN_MODETYPE mode) {
    Widgets::PlayClick();
    engine::EventBus::Send(EventName::MAINUI_ANIM, mode);
    // MainUiControl answers this by giving the back button its arrow.
    engine::EventBus::Send(EventName::CHANGEBUTTONTOBACK, MenuBack::kOnSubScreen);
}

}  // namespace

void SelectModeUI::Describe(engine::ComponentType<SelectModeUI>& type) {
    type.Operation("GotoSceneMode", &SelectModeUI::GotoSceneMode);
    type.Operation("GotoinfiniteMode", &SelectModeUI::GotoinfiniteMode);
}

void SelectModeUI::GotoSceneMode() {
    if (IsBarred(EN_MODETYPE::E_Adventure)) return;
    // Set before the events go out, so that whoever answers them finds the new mode.
    GlobalData::SetModeType(EN_MODETYPE::E_Adventure);
    OpenScreenOf(EN_MODETYPE::E_Adventure);
    // The finish of one guide step is sent before the start that follows it.
    GuideCodes::Send(GuideCodes::Finish::StoryChosen);
    GuideCodes::Send(GuideCodes::Start::StoryChosen);
}

void SelectModeUI::GotoinfiniteMode() {
    if (IsBarred(EN_MODETYPE::E_Infinite)) return;
    OpenScreenOf(EN_MODETYPE::E_Infinite);
    PushManager::Instance().PushPoint("endnessPush", "all");
}

void SelectModeUI::PlayEnterAnimation() {
    GetNode()->Require<engine::ClipPlayer>()->Play("menu/SelectMode");
}

void SelectModeUI::PlayExitAnimation() {
    GetNode()->Require<engine::ClipPlayer>()->Play("menu/SelectMode_tui");
}

// Touches only the picture over the button; whether the button works is decided by IsBarred alone.
void SelectModeUI::CloseInfiniteMask() {
    Widgets::Show(GetNode(), "Mode/InfiniteButton/mask", false);
}

}  // namespace game
