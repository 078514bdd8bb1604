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
    /// Whether a step on the screen asks for a touch that the follower is about to give. A player who does what a
    /// lesson asks holds his fire meanwhile: the lesson's battle goes on, and its last enemy falling first would end
    /// the lesson undone.
    bool IsTeaching() const;

private:
    /// Whether the step on the screen asks for a touch of the follower's rather than the bot's.
    static bool AsksForATouch();

    Session& m_session;
    int m_step = 0;
    float m_actsAt = 0;
    float m_stepSince = 0;
};

/// The step that is on the screen; 0 when none is.
int PresentedStep();
bool IsTutorialOver();
/// Whether a step of the present level, from the current one on, begins on the start code `code`.
bool IsALessonAhead(int code);

/// Plays from wherever the game is until the tutorial is over, or until `stop`, which is asked every frame. It follows
/// the steps, lets the bot fight, and otherwise presses the button that leads on. Throws Failure when it gets nowhere.
void FollowTutorial(Session& session, const std::function<bool()>& stop = {});

}  // namespace playtest
