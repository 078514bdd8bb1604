#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace playtest {

class Session;

/// A finger that holds one control down. Unlike Session::Press it takes no frame, so both thumbs can act at once.
class ButtonThumb {
public:
    explicit ButtonThumb(Session& session) : m_session(session) {}
    ~ButtonThumb() { Lift(); }

    /// False when the control cannot be reached.
    bool Hold(const std::string& control);
    bool Tap(const std::string& control);
    void Lift();
    bool IsDown() const { return m_finger != 0; }

private:
    Session& m_session;
    int m_finger = 0;
    engine::Vec2 m_point{0};
};

/// A finger that turns the view by dragging the look surface. Like a person, it learns how far a drag turns.
class LookThumb {
public:
    explicit LookThumb(Session& session) : m_session(session) {}
    ~LookThumb() { Lift(); }

    /// One frame's drag towards a turn of so many degrees right (x) and up (y). `facing` is where the aim rig points
    /// now, in the same terms.
    void Turn(engine::Vec2 degrees, engine::Vec2 facing);
    void Lift();

private:
    void Learn(engine::Vec2 facing);

    Session& m_session;
    int m_finger = 0;
    engine::Vec2 m_point{0};
    engine::Vec2 m_degreesPerPixel{0.1f};
    engine::Vec2 m_lastDrag{0};
    engine::Vec2 m_lastFacing{0};
};

}  // namespace playtest
