#pragma once

#include <functional>
#include <string_view>

#include "playtest/Session.h"

namespace playtest {

/// The buttons of the main menu's bottom bar, from the left.
enum class MenuScreen { Weapons = 1, Equipment, Bag, Missions, Shop };

/// Finds its way through the menus by touches alone, turning down whatever pops up on the way. It never writes game
/// state. Everything throws Failure at a dead end, naming what was in the way.
class Pilot {
public:
    explicit Pilot(Session& session) : m_session(session) {}

    /// To the main menu, from launch or from any screen of the menu.
    void GoHome();
    void Open(MenuScreen screen);
    /// Opens the map on that level's difficulty and page, and selects it.
    void ChooseLevel(int level);
    /// Whether the chosen level's conditions keep the player out.
    bool IsLevelBarred() const;
    /// Starts the chosen level, and returns once its scene runs. `shop` is called on the item board.
    void StartLevel(const std::function<void()>& shop = {});
    void OpenRanking();
    /// Starts an endless run from its first level, or with `resume` from the last checkpoint that the save has passed.
    void StartEndless(bool resume = false);
    /// From a battle that has ended, through its boards, to the menu.
    void LeaveBattle();
    /// Puts the game away until there is energy for the level.
    void RestFor(int level);

    /// Waits until the control can be reached and used, and taps it.
    void Tap(std::string_view path);
    /// The same for a control that may first have to be scrolled into view.
    void Tap(const engine::Node& control);
    /// Steps until `done`, closing pop-ups meanwhile. `goal` names it in the Failure.
    void Await(std::string_view goal, const std::function<bool()>& done, float seconds = Session::kPatience);
    /// Lets that long pass, and closes the pop-ups that have come.
    void Pause(float seconds);
    /// The first control of that name or partial path that would answer a tap now, or null.
    engine::Node* Usable(std::string_view path) const;
    bool IsUsable(const engine::Node& control) const;

private:
    bool TapIfAny(const engine::Node* control);
    void ScrollTowards(const engine::Node& control);
    void TurnMapTo(int page);
    void AwaitBattle();

    Session& m_session;
};

}  // namespace playtest
