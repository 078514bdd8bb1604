/*
 * Moves a content rectangle inside its parent, by finger, wheel or call. A drag places the content
 * directly while the late frame measures its speed; once the finger lifts, that speed carries it
 * on, friction slows it, and a spring brings it back from past an end. With cells set, a slow view
 * then eases on to a whole one. Positions are the content's local position, and Limits() gives the
 * range that the rest is measured against.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasLayers.h"

namespace engine {
namespace {

// Rates are per second: the quantity falls to 1/e in one over the rate.
constexpr float kFriction = 3;
// Replaces kFriction on an axis that is past its end, so a fling dies there in a few hundredths of
// a second.
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
// Slower than this, in local units per second, counts as standing still.
constexpr float kRestingSpeed = 5;
/// A pull back from past an end that is shorter than this is let go at once.
constexpr float kLeastPull = 0.1f;
/// The content can be pulled no further than this past an end.
constexpr float kLongestPull = 200;
constexpr float kWheelStep = 100;
// As a share of the track, so that very long content still leaves a thumb to see.
constexpr float kShortestThumb = 0.1f;
/// Below this speed a view of cells stops coasting and eases on to the nearest whole one.
constexpr float kSettlingSpeed = 120;

}  // namespace

void ScrollView::Describe(ComponentType<ScrollView>& type) {
    type.Field("content", &ScrollView::m_content);
    type.Field("thumb", &ScrollView::m_thumb);
    type.Field("horizontal", &ScrollView::m_horizontal);
    type.Field("vertical", &ScrollView::m_vertical);
    type.Field("inertia", &ScrollView::m_inertia);
    type.Field("elastic", &ScrollView::m_elastic);
    type.Field("bounded", &ScrollView::m_bounded);
    type.Field("wheel", &ScrollView::m_wheel);
    type.Field("cell", &ScrollView::m_cell);
}

// The content moves left and up as the view scrolls right and down, hence the opposite signs. With
// 200 units of vertical travel, 50 above the lowest position is 0.25. The small floor avoids
// dividing by zero when the content fits, and gives 0.
Vec2 ScrollView::Progress() const {
    const Box limits = Limits();
    const Vec2 travelled(limits.max.x - Position().x, Position().y - limits.min.y);
    return glm::clamp(travelled / glm::max(limits.Size(), 1e-3f), 0.f, 1.f);
}

void ScrollView::SetProgress(Vec2 progress) {
    StopMovement();
    MoveTo(Limits().At({1 - progress.x, progress.y}));
}

// A positive notch moves the content 100 units down, towards its top, or to the right if the view
// is not vertical. The result is held within the limits, and the wheel counts as taken even when
// nothing could move.
bool ScrollView::TurnWheel(float notches) {
    if (!m_wheel || m_grip) return false;
    StopMovement();
    const Vec2 wanted = Position() + notches * kWheelStep * (m_vertical ? Vec2(0, -1) : Vec2(1, 0));
    MoveTo(wanted - Overshoot(wanted));
    return true;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (m_grip) return;
    StopMovement();
    // The offset is taken in the space of the content's parent, where its position is measured
    // too, so the content keeps its place under the finger and does not jump. Further fingers are
    // ignored until this one lifts.
    m_grip = Grip{event.id, Position() - PixelToLocal(*Viewport().GetNode(), event.pixel), Position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_grip || m_grip->finger != event.id) return;
    const Vec2 wanted = PixelToLocal(*Viewport().GetNode(), event.pixel) + m_grip->offset;
    const Vec2 overshoot = Overshoot(wanted);
    // Resistance grows with the distance: 100 past the end is drawn as 40, 400 as 100.
    const Vec2 pull = m_elastic ? overshoot / (2.f + glm::abs(overshoot) / kLongestPull) : Vec2(0);
    MoveTo(wanted - overshoot + pull);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    // The velocity is left alone here: it is what the view coasts on.
    if (m_grip && m_grip->finger == event.id) m_grip.reset();
}

void ScrollView::OnCreate() {
    if (!m_content) m_content = GetNode()->Require<Rect>("Content");
}

void ScrollView::OnDisable() {
    m_grip.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!m_content) return;
    const float seconds = Time::RealDelta();
    if (!m_grip) {
        Coast(seconds);
        Settle(seconds);
    } else if (m_inertia) {
        // Measured from the content and not the finger, so resistance past an end lowers it as
        // well. At 60 frames a second each frame goes a third of the way to the newest speed,
        // which evens out jerks.
        m_velocity = Lerp(m_velocity, (Position() - m_grip->lastPosition) / seconds, kVelocitySmoothing * seconds);
        m_grip->lastPosition = Position();
    }
    if (m_thumb) ShowThumb();
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec3 now = m_content->GetNode()->LocalPosition();
    const Vec3 next(m_horizontal ? position.x : now.x, m_vertical ? position.y : now.y, now.z);
    if (next != now) m_content->GetNode()->SetLocalPosition(next);
}

const Rect& ScrollView::Viewport() const {
    return *m_content->GetNode()->Parent()->Require<Rect>();
}

Box ScrollView::Limits() const {
    const Box& view = Viewport().LocalBox();
    const Box& content = m_content->LocalBox();
    // Content smaller than the view rests against the side of its pivot.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.f);
    // `highest` puts the content's low edges on the view's. For a view from 0 to 100 and content
    // from -300 to 0, y may run from 100, top edges together, to 300, bottom edges together. If
    // the content is smaller, both limits are the same.
    const Vec2 highest = view.min - content.min + spare * m_content->Pivot();
    return {highest - glm::max(content.Size() - view.Size(), 0.f), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (!m_bounded) return Vec2(0);
    const Box limits = Limits();
    return position - glm::clamp(position, limits.min, limits.max);
}

// Also brings back content that was let go past an end: the excess shrinks by the spring, at 60
// frames a second to about 0.79 of itself each frame. Without elasticity it is cut off at once.
// Each axis slows by itself.
void ScrollView::Coast(float seconds) {
    const Vec2 position = Position() + m_velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    Vec2 pull = m_elastic ? overshoot * std::exp(-kSpringRate * seconds) : Vec2(0);
    for (int axis : {0, 1}) {
        m_velocity[axis] *= std::exp(-(overshoot[axis] != 0 ? kEdgeFriction : kFriction) * seconds);
        if (std::abs(m_velocity[axis]) < kRestingSpeed) m_velocity[axis] = 0;
        if (std::abs(pull[axis]) < kLeastPull) pull[axis] = 0;
    }
    MoveTo(position - overshoot + pull);
}

void ScrollView::Settle(float seconds) {
    const Box limits = Limits();
    Vec2 position = Position();
    for (int axis : {0, 1}) {
        const float cell = m_cell[axis];
        // Past an end the spring in Coast() has charge of the axis, so it is left alone here.
        if (cell <= 0 || !(axis == 0 ? m_horizontal : m_vertical) || std::abs(m_velocity[axis]) > kSettlingSpeed ||
            Overshoot(position)[axis] != 0)
            continue;
        m_velocity[axis] = 0;
        // The first cell rests against the view's start: to the left, or at the top.
        const float start = axis == 0 ? limits.max.x : limits.min.y;
        // With cells of 70 and 200 units of travel, 80 from the start goes to 70. At 195 the
        // nearest multiple is 210, which the clamp brings back to 200, so the end of the content
        // can still be reached.
        const float whole =
            std::clamp(start + std::round((position[axis] - start) / cell) * cell, limits.min[axis], limits.max[axis]);
        const float left = (position[axis] - whole) * std::exp(-kSpringRate * seconds);
        position[axis] = std::abs(left) < kLeastPull ? whole : whole + left;
    }
    MoveTo(position);
}

// Shows one axis, the vertical if both scroll. Anchors count from the bottom, so vertical progress
// is turned round. A view of 100 on content of 400, scrolled halfway, gives a length of 0.25 from
// 0.375 to 0.625. The thumb is hidden when the content fits.
void ScrollView::ShowThumb() {
    const int axis = m_vertical ? 1 : 0;
    const float seen = Viewport().Size()[axis] / std::max(m_content->Size()[axis], 1.f);
    const float length = std::clamp(seen, kShortestThumb, 1.f);
    Box anchors{Vec2(0), Vec2(1)};
    anchors.min[axis] = (1 - length) * (m_vertical ? 1 - Progress().y : Progress().x);
    anchors.max[axis] = anchors.min[axis] + length;
    m_thumb->SetAnchors(anchors);
    m_thumb->GetNode()->SetActive(seen < 1);
}

}  // namespace engine
