#pragma once

#include <optional>
#include <string>

namespace playtest {

class Session;

/// Looks, between the monkey's actions, for the faults that log no error.
class Watchdog {
public:
    explicit Watchdog(Session& session) : m_session(session) {}

    /// What keeps the player from going on: a state that cannot be left, or time that runs at the wrong rate.
    std::optional<std::string> FindDeadEnd();
    /// A balance that is below zero, above its cap, or not the one that is stored.
    std::optional<std::string> FindBadBalance() const;

    /// The monkey has been away from the main menu or the fight for so long that it should look for the way back.
    bool IsTimeToLeave() const;

private:
    bool IsInTheOpen();
    std::optional<std::string> WrongTimeScale() const;

    Session& m_session;
    int m_actionsAway = 0;
    int m_tutorialStep = 0;
};

}  // namespace playtest
