/*
 * Carries a game through its tutorial. On each pass FollowTutorial does one thing: fights, lets
 * TutorialFollower answer the step on the screen, presses a button that leads on, or lets a frame
 * pass. TutorialFollower remembers which step it saw last and since when, and its timing rests on
 * that.
 */
#include "playtest/bot/TutorialFollower.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "playtest/Session.h"
#include "playtest/bot/Battle.h"
#include "playtest/pilot/Closers.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr float kReadingSeconds = 1;
constexpr float kSecondsToGiveUpWaiting = 2.5f;  ///< For a step to appear, before going on unguided.
constexpr float kPatienceWithStep = 600;
/// Long enough to read a step and do what it asks twice over; a step that still shows then is left to the bot.
constexpr float kLessonSeconds = 5;

constexpr const char* kWaysOn[] = {"startGame",        "SceneButton",     "battleStart",
                                   "itemBattleButton", "exitButtonFirst", "resultFailImage/exit"};

// Null unless a step is presented, so AsksForATouch and Act may be called just while one is.
const GuideEffectManager* Overlay() {
    const GuideEffectManager* overlay = GuideManager::Instance().Overlay();
    return overlay && overlay->IsPresented() ? overlay : nullptr;
}

bool IsFightOn() {
    return EnemyBornManager::Instance() && EnemyBornManager::isFade && !Scene::Find("resultSucessImage") &&
           !Scene::Find("resultFailImage");
}

// The first reachable control in this order wins: the listed ways on, then a window's closer, then
// the back button. Null when none can be touched.
const Node* WayOn(const Session& session) {
    for (const char* way : kWaysOn) {
        if (const Node* control = session.Reachable(way)) return control;
    }
    const Node* closer = WindowCloser(session);
    return closer ? closer : session.Reachable("BackBtn");
}

}  // namespace

int PresentedStep() {
    return Overlay() ? Overlay()->GetCurrentID() : 0;
}

bool IsTutorialOver() {
    const GuideManager& tutorial = GuideManager::Instance();
    return tutorial.IsOver() || tutorial.GetCurrentID() == guide::Instance().num();
}

bool IsALessonAhead(int code) {
    const GuideManager& tutorial = GuideManager::Instance();
    const CSVReader& steps = guide::Instance();
    const int level = tutorial.Cell("level");
    if (level == -1) return false;
    // Walks the unbroken run of steps that share the present level, the current step included, and
    // stops at the first step of another level or at the end of the table.
    for (int step = tutorial.GetCurrentID(); steps.Has(step) && steps.getIntById(step, "level") == level; ++step) {
        if (steps.getIntById(step, "conditions_start") == code) return true;
    }
    return false;
}

bool TutorialFollower::AsksForATouch() {
    const Node* control = Overlay()->Highlighted();
    return Overlay()->AcceptsTap() ||
           (control && control->Name() != "joystickImage" && control->Name() != "fireButton");
}

bool TutorialFollower::WantsToAct() {
    // Stores the step now shown and compares it with the one before; a change, even to no step,
    // starts the reading time afresh.
    if (std::exchange(m_step, PresentedStep()) != PresentedStep()) {
        m_stepSince = Time::RealNow();
        m_actsAt = m_stepSince + kReadingSeconds;
    }
    return m_step != 0 && Time::RealNow() >= m_actsAt && AsksForATouch();
}

bool TutorialFollower::IsTeaching() const {
    // Compares with the step that WantsToAct noted, so a new step does not count as being taught
    // until WantsToAct has been called.
    return m_step != 0 && m_step == PresentedStep() && Time::RealNow() < m_stepSince + kLessonSeconds &&
           AsksForATouch();
}

void TutorialFollower::Act() {
    // With a step shown at 0 s, the first touch comes at 1 s and another from 3 s on if the step
    // remains; IsTeaching gives up at 5 s.
    m_actsAt = Time::RealNow() + 2 * kReadingSeconds;
    if (Overlay()->AcceptsTap()) return m_session.TapAt(Screen::Size() / 2.f);
    m_session.Tap(*Overlay()->Highlighted());
}

void FollowTutorial(Session& session, const std::function<bool()>& stop) {
    if (Scene::Name().empty() || Scene::Name() == "SplashScene") session.UntilScene("TitleScene");
    bool stopped = false;
    // Once true it stays true, even if `stop` answers true for a single frame. Fight relies on
    // this: `everyFrame` sets `stopped` and `stopEarly` reads it.
    const auto isDone = [&] { return stopped = stopped || (stop && stop()) || IsTutorialOver(); };

    TutorialFollower follower(session);
    int step = 0;
    float stepSince = 0;
    float idleSince = Time::RealNow();
    while (!isDone()) {
        const float now = Time::RealNow();
        // Patience is counted from a change of the manager's current step, whether or not the
        // overlay shows it.
        if (const int current = GuideManager::Instance().GetCurrentID(); std::exchange(step, current) != current)
            stepSince = now;
        if (now > stepSince + kPatienceWithStep) throw Failure(fmt::format("the tutorial is stuck at step {}", step));
        if (PresentedStep() != 0 || Scene::Name() == "loading") idleSince = now;

        if (IsFightOn()) {
            Fight(session, {.everyFrame = isDone, .stopEarly = [&] { return stopped; }});
        } else if (follower.WantsToAct()) {
            follower.Act();
        } else if (now > idleSince + kSecondsToGiveUpWaiting) {
            if (const Node* control = WayOn(session)) session.Tap(*control);
            // Restarts the wait even when there was nothing to press, so the next try comes 2.5
            // seconds later.
            idleSince = now;
        } else {
            session.Step();
        }
    }
}

}  // namespace playtest
