/*
 * Draws one countdown as a dial in the world and drives it frame by frame. Init takes the shared
 * data, sizes the dial and draws it; from then on OnFrame advances the data with Tick, redraws and
 * turns to the camera. Once the data says the time is over, the next frame switches the node off,
 * and OnDisable then runs m_onClose. Frames before Init do nothing, and Show needs the data to be
 * set.
 */
#include "game/hud/CountDownView.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/hud/CountDownCtrl.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFastWarningSeconds = 5;
constexpr float kDistanceAtFullScale = 2400;

/// Turns the node's front to the camera, and gives the distance to it.
float FaceCamera(Node& node) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    const Vec3 away = node.Position() - camera->GetNode()->Position();
    node.SetRotation(LookRotation(away));
    return Length(away);
}

}  // namespace

void CountDownView::Describe(ComponentType<CountDownView>& type) {
    type.Field("m_warnClips", &CountDownView::m_warnClips);
}

void CountDownView::OnCreate() {
    m_timeSliderImage = GetNode()->Require<Image>("Time/SliderImage");
    m_timeNumText = GetNode()->Require<Text>("Time/NumText");
    m_audio = GetNode()->Require<SoundSource>();
}

void CountDownView::OnEnable() {
    if (!m_warnClips.empty()) AudioMusicManager::PlayEffectByID(m_warnClips[0], m_audio, 0, /*loop=*/true);
    singFast = false;
}

void CountDownView::Init(std::shared_ptr<CountDownData> data) {
    m_data = std::move(data);
    // The size is fixed here from the starting distance: 1200 away gives a scale of 0.5, 2400
    // gives 1. Later frames only turn the dial.
    const float scale = FaceCamera(*GetNode()) / kDistanceAtFullScale;
    GetNode()->SetLocalScale({scale, scale, 1});
    Show();
}

void CountDownView::OnFrame() {
    if (!m_data) return;
    if (m_data->m_curTime <= kFastWarningSeconds && !singFast) StartFastWarning();
    if (m_data->m_timeOver) {
        // A dial closed early still has time left, so it goes dark without m_onTimeover.
        if (m_data->HasRunOut()) m_onTimeover();
        return GetNode()->SetActive(false);
    }
    m_onTimeUpdate();
    m_data->Tick(Time::Delta());
    Show();
    FaceCamera(*GetNode());
}

void CountDownView::StartFastWarning() {
    // Set before the size check, so that with fewer than two clips the normal warning plays on and
    // this is not tried again every frame.
    singFast = true;
    if (m_warnClips.size() < 2) return;
    AudioMusicManager::StopEffectByID(m_warnClips[0]);
    AudioMusicManager::PlayEffectByID(m_warnClips[1], m_audio, 0, /*loop=*/true);
}

void CountDownView::Show() {
    m_timeSliderImage->SetFillAmount(m_data->m_timePercent);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when nothing is left.
    m_timeNumText->SetText(ToText(static_cast<int>(std::ceil(m_data->m_curTime))));
}

}  // namespace game
