/*
 * Runs a camera shot on one subject as a chain of steps. StartCloseUp sets the stage and the first
 * flag, OnFixedStep zooms in, ShowCaption puts up the caption, delayReturn takes it down and sets
 * the second flag, and the zoom out ends in FinishGuide. Both zooms count in m_updateTime, which
 * is set to zero before each. While the caption stands neither flag is set, so the view rests.
 */
#include "game/menu/tutorial/CloseUpManager.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;
using GameDefine::E_GameState;

namespace {

constexpr float kEyeHeight = 2;
constexpr float kTiltUpDegrees = 4;
constexpr float kSlowMotion = 0.8f;
constexpr float kWideView = 60;
constexpr float kNarrowView = 15;
constexpr float kZoomSeconds = 0.5f;
constexpr float kCaptionSeconds = 1.5f;
constexpr int kFinishOnShotEnd = 23;
constexpr const char* kCaption = "closeUpCanvas/closeUpText";

void ShowLuckBags(bool show) {
    if (EnemyBornManager* spawner = EnemyBornManager::Instance()) spawner->showLuckBagUi(show);
}

}  // namespace

void CloseUpManager::StartCloseUp(Node* target) {
    // Returns before anything is changed, so the HUD and the game state stay as they were.
    if (!target) return;
    m_closeUpObject = target;
    m_closeUpCamera = GetNode()->Require<Camera>("Camera");
    PlayerDataManager::GetInstance().m_gameState = E_GameState::E_God;
    EventBus::Send(EventName::GIVEUPFIRE);

    GetNode()->SetPosition(Handle(Scene::Find("Player"))->Position() + kUp * kEyeHeight);
    AimAtSubject();
    m_sceneUI = Scene::Find("sceneUI");
    m_sceneUI->SetActive(false);
    ShowLuckBags(false);
    Time::SetScale(kSlowMotion);
    m_updateTime = 0;
    m_isStartCloseUp = true;
}

void CloseUpManager::AimAtSubject() const {
    Node& eye = *m_closeUpCamera->GetNode();
    // LookAt aims afresh each time, so the tilt that follows does not add up over the frames.
    eye.LookAt(m_closeUpObject->Position());
    eye.Rotate(Euler({-kTiltUpDegrees, 0, 0}));
}

// A subject that walks on stays in the narrow view (docs/decisions.md).
void CloseUpManager::OnLateFrame() {
    // Without a subject there may be no camera yet either; an inactive subject leaves the last aim
    // standing.
    if (m_closeUpObject && m_closeUpObject->IsActive()) AimAtSubject();
}

void CloseUpManager::OnFixedStep() {
    if (m_isStartCloseUp && Zoom(kWideView, kNarrowView)) ShowCaption();
    if (m_isEndCloseUp && Zoom(kNarrowView, kWideView)) FinishGuide();
}

bool CloseUpManager::Zoom(float from, float to) {
    m_updateTime += Time::Delta();
    // Halfway, at 0.25 of 0.5 seconds, the zoom from 60 to 15 stands at 37.5.
    m_closeUpCamera->SetFieldOfView(Lerp(from, to, m_updateTime / kZoomSeconds));
    return m_updateTime >= kZoomSeconds;
}

void CloseUpManager::ShowCaption() {
    m_isStartCloseUp = false;
    const std::string& words = guide::Instance().getById(GuideManager::Instance().GetCurrentID(), "camera_word");
    // With "-1" the caption is still shown, with the text it already has.
    if (words != "-1") GetNode()->Require<Text>(kCaption)->SetText(words);
    GetNode()->Require(kCaption)->SetActive(true);
    CallLater("delayReturn", kCaptionSeconds, &CloseUpManager::delayReturn);
}

void CloseUpManager::delayReturn() {
    GetNode()->Require(kCaption)->SetActive(false);
    // Left at its old value, the time would end the zoom out on its first step.
    m_updateTime = 0;
    m_isEndCloseUp = true;
}

void CloseUpManager::FinishGuide() {
    m_isEndCloseUp = false;
    // Comes before the event, so that its listeners find the HUD active again.
    RestoreBattle();
    EventBus::Send(EventName::GUIDE_FINISH, kFinishOnShotEnd);
    if (auto* crouch = Scene::FindComponent<CrouchButtonPress>()) crouch->playerCrouch();
}

void CloseUpManager::RestoreBattle() {
    // Emptying the handle makes a second call return early, as when the overlay closes after
    // FinishGuide.
    Node* hud = std::exchange(m_sceneUI, nullptr);
    if (!hud) return;
    hud->SetActive(true);
    ShowLuckBags(true);
    E_GameState& state = PlayerDataManager::GetInstance().m_gameState;
    // A state that was set by something else during the shot is kept.
    if (state == E_GameState::E_God) state = E_GameState::E_GamePlay;
}

}  // namespace game
