/*
 * Keeps the press state that controls share and works out from it how they are drawn. Showing a
 * control starts its settling time, a press is judged against that time, and the counted fingers
 * and the last release give the depth from which tint and scale are blended.
 */
#include "engine/ui/controls/Control.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Control::Describe(ComponentType<Control>& type) {
    type.Field("interactable", &Control::m_interactable);
    type.Field("pressedScale", &Control::m_pressedScale);
    type.Field("pressedTint", &Control::m_pressedTint);
    type.Field("pressedSprite", &Control::m_pressedSprite);
    type.Field("disabledTint", &Control::m_disabledTint);
}

// Climbs to the root: one enabled group that is not interactable switches off the controls below
// it. Groups that are themselves disabled have no say.
bool Control::IsUsable() const {
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return m_interactable;
}

bool Control::IsSettled() const {
    return Time::PreciseRealNow() - m_shownAt >= kSettleSeconds;
}

// Hidden and shown again within one frame, as a screen that rebuilds itself may do, it has stayed in view.
void Control::OnEnable() {
    if (m_hiddenInFrame != Time::FrameCount()) m_shownAt = Time::PreciseRealNow();
}

void Control::OnDisable() {
    m_hiddenInFrame = Time::FrameCount();
}

// Looks at the control's own switch alone, so a group that blocks it does not bring the disabled
// tint.
Color Control::Tint() const {
    return m_interactable ? Lerp(Color{}, m_pressedTint, PressDepth()) : m_disabledTint;
}

float Control::DrawnScale() const {
    return Lerp(1.f, m_pressedScale, PressDepth());
}

const Sprite* Control::PressedSprite() const {
    return m_fingers > 0 ? m_pressedSprite.get() : nullptr;
}

// A press that comes too soon is not drawn either: nothing answers it.
void Control::OnPointerDown(const PointerEvent&) {
    // Noted even when the control is not usable, because TookPress() is read later, at the click
    // or the drag.
    m_pressTaken = IsSettled();
    if (IsUsable() && m_pressTaken) ++m_fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press that was not counted can still send its release here.
    if (m_fingers == 0) return;
    --m_fingers;
    m_releasedAt = Time::PreciseRealNow();
}

// Fades in a straight line: 0.03 s after the release the depth is 0.75, and from 0.12 s on it is
// 0.
float Control::PressDepth() const {
    constexpr double kReleaseSeconds = 0.12;
    return m_fingers > 0 ? 1
                         : Clamp01(static_cast<float>(1 - (Time::PreciseRealNow() - m_releasedAt) / kReleaseSeconds));
}

}  // namespace engine
