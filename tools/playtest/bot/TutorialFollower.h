#pragma once

#include <functional>

namespace playtest {

class Session;

/// Does what the tutorial's overlay asks, by touches and after a moment's reading, and nothing else.
class TutorialFollower {
public:
    explicit TutorialFollower(Session& session) : m_session(session) {}

    /// Whether a step is on the screen and has been read. Aiming and firing are left to the bot.
    bool WantsToAct();
    /// Taps the board or the highlighted control; this takes a few frames.
    void Act();

private:
    Session& m_session;
    int m_step = 0;
    float m_actsAt = 0;
};

/// The step that is on the screen; 0 when none is.
int PresentedStep();
bool IsTutorialOver();

/// Plays from wherever the game is until the tutorial is over, or until `stop`, which is asked every frame. It follows
/// the steps, lets the bot fight, and otherwise presses the button that leads on. Throws Failure when it gets nowhere.
void FollowTutorial(Session& session, const std::function<bool()>& stop = {});

}  // namespace playtest
