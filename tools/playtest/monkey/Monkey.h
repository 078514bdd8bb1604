#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "playtest/Session.h"

namespace playtest {

/// Uses the game at random: mostly taps on the controls that it has tried least, with stray touches, two fingers at
/// once, drags, keys, typing, lost focus and clock jumps between them. It hands some battles to the bot.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed);

    /// Does one thing, and lets a random while pass.
    void Act();
    /// Does one thing as a player who is looking for the way out would, without haste.
    void SeekWayOut();

    int Taps() const { return m_taps; }
    /// The screens, boards, pop-ups and masks that it has touched.
    const std::set<std::string>& Screens() const { return m_screens; }
    /// The last things that it did, one a line.
    std::string Trail() const;

private:
    struct Target {
        std::string path;
        engine::Vec2 point{0};
    };
    enum class BattlePlan { Fidget, Win, Lose };

    /// A control within reach, or else any place on the screen.
    Target ChooseTarget(bool favourExits = false);
    engine::Vec2 AnyPoint();
    bool Chance(float share) { return m_random.Range(0.f, 1.f) < share; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[m_random.Range(0, static_cast<int>(std::size(list)))];
    }

    void Tap(const Target& target);
    void TapControl();
    void TapTwice();
    void TapAnywhere();
    void TapWithTwoFingers();
    void HoldWhileTapping();
    void Drag();
    void TurnWheel();
    void PressKey();
    void PressBack();
    void Type();
    void LoseFocus();
    void JumpClock();
    void PlayBattle(bool idle);
    void Linger();
    void Note(const std::string& action);

    Session& m_session;
    engine::RandomStream m_random;
    int m_taps = 0;
    std::map<std::string, int> m_timesChosen;  ///< By the control's path.
    std::set<std::string> m_screens;
    std::deque<std::string> m_trail;
    std::string m_scene;
    bool m_wantsBattle = false;  ///< Favours the controls that lead to one, until the scene changes.
    BattlePlan m_plan = BattlePlan::Fidget;
};

}  // namespace playtest
