/*
 * Runs a short camera shot as a small state machine stepped by OnFixedStep. SetTarget places and
 * aims the camera and enters Begin, which narrows the view and then holds; Hold moves on to End,
 * which widens it again, and Finish destroys the overlay. The two zooms share BeginFeature and the
 * clock m_totalTime, so Hold zeroes that clock before the second one.
 */
#include "game/hud/FeatureUI.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyBornManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kWideView = 60;
constexpr int kCloseView = 15;
constexpr float kZoomSeconds = 0.75f;
constexpr float kEyeHeight = 2;
constexpr float kPitch = -4;

}  // namespace

// Gives null if the template cannot be instantiated.
FeatureUI* FeatureUI::Create() {
    if (!m_feature) {
        if (const Node* overlay = Instantiate("actor/common/Feature")) m_feature = overlay->Require<FeatureUI>();
    }
    return m_feature;
}

void FeatureUI::OnCreate() {
    m_featureCamera = GetNode()->Require<Camera>("featureCamera");
    m_featureText = GetNode()->Require<Text>("featureCanvas/featureText");
    m_mainCameraTrans = Scene::Find("Player");
    m_sceneUI = Scene::Find("sceneUI");
}

void FeatureUI::SetTarget(Node* target, float lookTime, const std::string& caption) {
    m_targetTrans = target;
    if (!target) return;
    m_lookTime = lookTime;
    m_featureText->SetText(caption);
    m_featureText->GetNode()->SetActive(false);

    // The overlay is moved first because the aim is taken from the camera's place. The pitch comes
    // after LookAt, which would otherwise overwrite it.
    GetNode()->SetPosition(m_mainCameraTrans->Position() + kUp * kEyeHeight);
    Node& eye = *m_featureCamera->GetNode();
    eye.LookAt(target->Position());
    eye.Rotate(Euler(kPitch, 0, 0));
    m_featureCamera->SetEnabled(true);
    m_state = ESTATE::Begin;
}

void FeatureUI::OnFixedStep() {
    if (m_state == ESTATE::Begin) {
        BeginFeature(kWideView, kCloseView);
    } else if (m_state == ESTATE::End) {
        BeginFeature(kCloseView, kWideView);
    }
}

void FeatureUI::BeginFeature(int from, int to) {
    m_totalTime += Time::Delta();
    // Halfway through, at 0.375 seconds, the zoom-in stands at 37.5 degrees between 60 and 15.
    m_featureCamera->SetFieldOfView(Lerp(static_cast<float>(from), static_cast<float>(to), m_totalTime / kZoomSeconds));
    if (m_totalTime < kZoomSeconds) return;
    if (to == kWideView) {
        Finish();
    } else {
        Hold();
    }
}

void FeatureUI::Hold() {
    // The state stays Begin during the hold, so this runs on every step. The start value of -1
    // marks the first arrival; later steps only compare the time.
    if (m_startLookTime <= -1) {
        ShowHud(false);
        m_featureText->GetNode()->SetActive(true);
        m_startLookTime = Time::Now();
        m_actionMiddle();
    } else if (Time::Now() + Time::Delta() >= m_startLookTime + m_lookTime) {
        m_state = ESTATE::End;
        m_totalTime = 0;
        m_startLookTime = 0;
        m_featureText->GetNode()->SetActive(false);
        EventBus::Send(EventName::CROUCH, true);
    }
}

void FeatureUI::Finish() {
    // The HUD returns before the handlers run, and the node is destroyed last because the lines
    // above still use its members.
    ShowHud(true);
    m_state = ESTATE::None;
    m_actionOver();
    GetNode()->DestroyNow();
}

void FeatureUI::ShowHud(bool show) {
    if (m_sceneUI) m_sceneUI->SetActive(show);
    if (auto* spawner = EnemyBornManager::Instance()) spawner->showLuckBagUi(show);
}

}  // namespace game
