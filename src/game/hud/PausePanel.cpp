/*
 * Holds the behaviour of the pause panel in three independent components. The toggler switches its
 * node and, in step with it, the game's pause, the sound effects and the isPause flag. The mission
 * part fills in the title and objectives each time it is enabled, so they show the standing at
 * that moment. The slider part converts between the stored whole number and the slider's fraction,
 * and passes changes to the camera rig.
 */
#include "game/hud/PausePanel.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/PauseGameManager.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/player/camera/CameraRootController.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr int kObjectives = 3;
constexpr float kFullSensitivity = 100;

}  // namespace

// ---- Opening and closing

void ActiveStateToggler::Describe(ComponentType<ActiveStateToggler>& type) {
    type.Operation("ToggleActive", &ActiveStateToggler::ToggleActive);
}

// The node's own active flag is the only record of whether the panel is open, so the panel and the
// pause state stay in step only if both change through here.
void ActiveStateToggler::ToggleActive() {
    if (GetNode()->IsActiveSelf()) {
        Close();
    } else {
        Open();
    }
}

void ActiveStateToggler::Open() {
    // Asked for before isPause is set, because the click would be silent afterwards.
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
    GetNode()->SetActive(true);
    PauseGameManager::Instance().PauseGame();
    Report(Deed::Paused);
    AudioMusicManager::isPause = true;
    AudioMusicManager::PauseAllEffect();
    BattleUIManager::Instance()->HideEventMask(true, BattleUIManager::HideMaskType::E_commom);
}

void ActiveStateToggler::Close() {
    GetNode()->SetActive(false);
    PauseGameManager::Instance().ResumeGame();
    Report(Deed::Resumed);
    // Cleared first, or the click would be silent.
    AudioMusicManager::isPause = false;
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
    AudioMusicManager::RecoverAllEffect();
}

// ---- Objectives

void PauseMissionManager::Describe(ComponentType<PauseMissionManager>& type) {
    type.Field("m_sucessImage", &PauseMissionManager::m_sucessImage);
    type.Field("m_failImage", &PauseMissionManager::m_failImage);
}

// Objectives are numbered from 1, so the children are award_1 to award_3.
Node& PauseMissionManager::Award(int number) const {
    return *GetNode()->Require(fmt::format("award_{}", number));
}

// Modes other than these two leave the title and the objectives as they were.
void PauseMissionManager::OnEnable() {
    Text& title = *GetNode()->Parent()->Require<Text>("title");
    if (GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) {
        // The count starts at 0, so a count of 4 is shown as wave 5.
        title.SetText(fmt::format("Infinite Mode - The {0} Wave", GlobalData::InfiniteLevelCount + 1));
        for (int number = 1; number <= kObjectives; ++number) Award(number).SetActive(false);
    } else if (GlobalData::CurModeType() == EN_MODETYPE::E_Adventure) {
        title.SetText(level::Instance().getById(GlobalData::levelNum(), "name"));
        showMission();
    }
}

void PauseMissionManager::showMission() {
    const int levelNum = GlobalData::levelNum();
    for (int number = 1; number <= kObjectives; ++number) {
        // Each objective has a pair of columns in the level table, such as obj_2_type and
        // obj_2_param. The type is read as a whole number and the parameter as a float, the form
        // in which isFinishMission gets them.
        const int type = level::Instance().getIntById(levelNum, fmt::format("obj_{}_type", number));
        const float value = level::Instance().getFloatById(levelNum, fmt::format("obj_{}_param", number));
        Award(number).Require<Image>()->SetSprite(MissionInfo::isFinishMission(type, value) ? m_sucessImage
                                                                                            : m_failImage);
        Award(number).Require<Text>("awardText")->SetText(MissionInfo::GetMissionInfo(levelNum, number));
    }
}

// ---- Sensitivity

void PauseSliderManager::Describe(ComponentType<PauseSliderManager>& type) {
    type.Operation("AddButtonPress", &PauseSliderManager::AddButtonPress);
    type.Operation("MinButtonPress", &PauseSliderManager::MinButtonPress);
    type.Operation("setCameraSpeed", &PauseSliderManager::setCameraSpeed);
}

// Brings the slider to the stored setting: 53 becomes 0.53.
void PauseSliderManager::OnFirstFrame() {
    const int stored = PlayerDataManager::GetInstance().P_playerinfo.m_TouchSen;
    GetNode()->Require<Slider>()->SetValue(static_cast<float>(stored) / kFullSensitivity);
}

void PauseSliderManager::Nudge(float step) {
    Slider& slider = *GetNode()->Require<Slider>();
    slider.SetValue(slider.GetValue() + step);
    // The value is read back from the slider, so the camera gets what the slider really holds
    // after the step, not the sum that was asked for.
    setCameraSpeed(slider.GetValue());
}

// A value of 0.534 is passed on as 53. If no camera rig answers, the slider still moves but
// nothing is passed on.
void PauseSliderManager::setCameraSpeed(float value) {
    // Only the whole part is stored, and 0.53 times 100 falls just short of 53.
    if (auto* rig = EventBus::Ask(EventName::GETCAMARE)) rig->SetCameraMoveSpeed(std::round(value * kFullSensitivity));
}

}  // namespace game
