#include "game/hud/controls/LockCue.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kPopScale = 1.3f;

}  // namespace

void LockCue::OnCreate() {
    m_picture = GetNode()->Require<Graphic>();
    Node* cue = Instantiate("battleui/parts/lock_cue", GetNode());
    cue->SetName("lockCue");
    m_cue = cue->Require<CanvasGroup>();
}

void LockCue::PlayAt(Vec2 pixel) {
    // The scene holds the cues of its shown controls.
    for (LockCue* cue : Scene::FindComponents<LockCue>()) {
        const std::optional<Box> box = Ui::ScreenBox(*cue->GetNode());
        if (box && box->Contains(pixel)) return cue->Play();
    }
}

void LockCue::Play() {
    m_age = 0;
    // Drawn over the control's own parts, also those added after it.
    m_cue->GetNode()->SetAsLastSibling();
}

bool LockCue::IsPlaying() const {
    return m_age < kSeconds;
}

void LockCue::OnPointerDown(const PointerEvent&) {
    // The tutorial keeps a control back by drawing it invisible in its place.
    if (m_picture->Opacity() <= 0) Play();
}

void LockCue::OnLateFrame() {
    if (!IsPlaying()) return m_cue->SetOpacity(0);
    m_age += Time::RealDelta();
    const float popped = std::min(m_age / kPopSeconds, 1.f);
    const float fading = std::clamp((m_age - (kSeconds - kFadeSeconds)) / kFadeSeconds, 0.f, 1.f);
    m_cue->SetOpacity(1 - fading);
    m_cue->GetNode()->SetLocalScale(Vec3(kPopScale + (1 - kPopScale) * popped));
}

// The mask keeps its lock: the press goes no further than the padlock.
void LockCueMask::OnPointerDown(const PointerEvent& event) {
    LockCue::PlayAt(event.pixel);
}

void LockCueMask::OnCoveredKey(Node& control) {
    if (auto* cue = control.Get<LockCue>()) cue->Play();
}

}  // namespace game
