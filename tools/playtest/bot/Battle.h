#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace playtest {

class Session;

enum class Outcome { Won, Lost, Stuck };
const char* NameOf(Outcome outcome);

struct FightOptions {
    bool idle = false;     ///< Never touches a control.
    std::string shots;     ///< A folder for a screenshot every few seconds.
    float patience = 600;  ///< Seconds after which the battle counts as stuck.
    int gun = -1;          ///< The slot of the gun to fight with (0 rifle, 1 sniper rifle, 2 machine gun); -1: the
                           ///< automatic gun that does the most damage a second.
    std::function<void()> everyFrame;
    std::function<bool()> stopEarly;  ///< Ends the fight as won.
};

struct FightResult {
    Outcome outcome = Outcome::Stuck;
    float seconds = 0;
    float lowestHealth = 1;       ///< As a share of the whole.
    std::uint64_t stateHash = 0;  ///< Of every frame's aim, health and enemies.
};

/// The bot plays the present battle until its result board shows, or until the first level's boss has fled.
/// It follows the tutorial, dismisses tips and never revives.
FightResult Fight(Session& session, const FightOptions& options = {});

}  // namespace playtest
