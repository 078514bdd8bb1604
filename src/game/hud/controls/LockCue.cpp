#include "game/hud/controls/LockCue.h"

#include <algorithm>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kPopScale = 1.3f;
/// The smallest disc, in canvas units: on a small control, such as the pause button, the padlock still reads at a
/// glance rather than as a glyph inside the button.
constexpr float kLeastSide = 88;

/// The control under a window pixel, beneath the cover that a press there lands on and any cover under that. A press
/// that lands on a part of the cover that is no cover itself, such as a board's picture, finds no control beneath.
Node* ControlBeneath(Vec2 pixel) {
    constexpr std::size_t kMostCovers = 4;
    std::vector<const Node*> covers;
    Node* hit = Ui::HitTest(pixel);
    while (hit && hit->Get<LockCueMask>() && covers.size() < kMostCovers) {
        covers.push_back(hit);
        hit = Ui::HitTest(pixel, covers);
    }
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    return hit;
}

bool AnswersTaps(const Node& cover) {
    for (const Node* node = &cover; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* handler = dynamic_cast<const ClickHandler*>(component.get());
            if (handler && component->IsEnabled() && handler->Handles(PointerAction::Click)) return true;
        }
    }
    return false;
}

}  // namespace

void LockCue::OnCreate() {
    m_picture = GetNode()->Get<Graphic>();
    Node* cue = Instantiate("battleui/parts/lock_cue", GetNode());
    cue->SetName("lockCue");
    m_cue = cue->Require<CanvasGroup>();
}

void LockCue::PlayOn(Node& control) {
    control.GetOrAdd<LockCue>()->Play();
}

void LockCue::Play() {
    m_age = 0;
    Node* cue = m_cue->GetNode();
    // Drawn over the control's own parts, also those added after it.
    cue->SetAsLastSibling();
    // A round disc in the middle of the control, also of one that is not round, such as a menu's tile, and larger
    // than a small one.
    auto* rect = cue->Require<Rect>();
    const Rect* own = GetNode()->Get<Rect>();
    const Vec2 size = own ? own->Size() : rect->Size();
    rect->SetAnchors(Box{Vec2(0.5f), Vec2(0.5f)});
    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(Vec2(std::max(std::min(size.x, size.y), kLeastSide)));
    rect->SetAnchoredPosition(Vec2(0));
}

bool LockCue::IsPlaying() const {
    return m_age < kSeconds;
}

void LockCue::OnPointerDown(const PointerEvent&) {
    // The tutorial keeps a control back by drawing it invisible in its place.
    if (m_picture && m_picture->Opacity() <= 0) Play();
}

void LockCue::OnLateFrame() {
    if (!IsPlaying()) return m_cue->SetOpacity(0);
    m_age += Time::RealDelta();
    const float popped = std::min(m_age / kPopSeconds, 1.f);
    const float fading = std::clamp((m_age - (kSeconds - kFadeSeconds)) / kFadeSeconds, 0.f, 1.f);
    m_cue->SetOpacity(1 - fading);
    m_cue->GetNode()->SetLocalScale(Vec3(kPopScale + (1 - kPopScale) * popped));
}

bool LockCueMask::Handles(PointerAction action) const {
    return action != PointerAction::Press || !AnswersTaps(*GetNode());
}

// The cover keeps its lock: the press goes no further than the padlock.
void LockCueMask::OnPointerDown(const PointerEvent& event) {
    if (Node* control = ControlBeneath(event.pixel)) LockCue::PlayOn(*control);
}

void LockCueMask::OnCoveredKey(Node& control) {
    LockCue::PlayOn(control);
}

}  // namespace game
