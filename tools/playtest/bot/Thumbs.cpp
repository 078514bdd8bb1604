/*
 * Turns the bot's wishes into touch events. ButtonThumb keeps a finger on a control; LookThumb
 * drags in small steps, lifts at the edge of its reach and starts again from its resting place on
 * a later call. Finger 0 means that the thumb is up.
 */
#include "playtest/bot/Thumbs.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "playtest/Session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kFastestTurn = 90;  ///< Degrees a second.
constexpr float kShareOfErrorPerFrame = 0.2f;
constexpr float kSmallestDrag = 1.5f;    ///< Pixels; the look surface ignores less.
constexpr float kSmallestLesson = 4;     ///< Pixels; a shorter drag says little about the sensitivity.
const Vec2 kRestingPlace{0.55f, 0.55f};  ///< Shares of the screen: clear of every control.
const Vec2 kReach{0.2f, 0.22f};

}  // namespace

bool ButtonThumb::Hold(const std::string& control) {
    // A finger already down stays where it is, whatever `control` names; call Lift first to change
    // controls.
    if (IsDown()) return true;
    const Node* node = m_session.Reachable(control);
    if (!node) return false;
    m_point = *m_session.TouchPoint(*node);
    m_finger = m_session.NewFinger();
    Input::FeedTouchDown(m_finger, m_point);
    return true;
}

bool ButtonThumb::Tap(const std::string& control) {
    Lift();
    const bool reached = Hold(control);
    Lift();
    return reached;
}

void ButtonThumb::Lift() {
    // Zeroing the finger makes a second Lift harmless, as when the destructor follows one.
    if (IsDown()) Input::FeedTouchUp(std::exchange(m_finger, 0), m_point);
}

void LookThumb::Turn(Vec2 degrees, Vec2 facing) {
    Learn(facing);
    const Vec2 rest = Screen::Size() * kRestingPlace;
    if (m_finger == 0) {
        m_finger = m_session.NewFinger();
        m_point = rest;
        return Input::FeedTouchDown(m_finger, m_point);
    }
    if (glm::any(glm::greaterThan(glm::abs(m_point - rest), Screen::Size() * kReach))) return Lift();

    // At 60 frames a second the cap is 1.5 degrees a frame: an error of 10 degrees asks for 2 and
    // gets 1.5.
    const Vec2 step =
        Vec2(MoveTowards(kZero, Vec3(degrees * kShareOfErrorPerFrame, 0), kFastestTurn * Time::RealDelta()));
    Vec2 drag = step / m_degreesPerPixel;
    const float length = glm::length(drag);
    // Dividing by the share gives back the whole error in pixels. One of 1 pixel is left alone;
    // one of 4 gives a step of 0.8, stretched to 1.5 so that the surface notices it.
    if (length / kShareOfErrorPerFrame < kSmallestDrag) return;
    if (length < kSmallestDrag) drag *= kSmallestDrag / length;
    m_lastDrag = drag;
    m_point += drag;
    Input::FeedTouchMove(m_finger, m_point);
}

void LookThumb::Learn(Vec2 facing) {
    const Vec2 drag = std::exchange(m_lastDrag, Vec2(0));
    const Vec2 turned = facing - std::exchange(m_lastFacing, facing);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(drag[axis]) < kSmallestLesson) continue;
        const float seen = turned[axis] / drag[axis];
        // Moves 40% of the way to what was seen: from 0.1 with 0.2 seen, to 0.14. Turns against
        // the drag or out of proportion to it are dropped.
        if (seen > 0.002f && seen < 1) m_degreesPerPixel[axis] = Lerp(m_degreesPerPixel[axis], seen, 0.4f);
    }
}

void LookThumb::Lift() {
    if (m_finger != 0) Input::FeedTouchUp(std::exchange(m_finger, 0), m_point);
}

}  // namespace playtest
