#pragma once

#include <array>

namespace engine {
class Node;
}

/// What the menus say about a gun. `atMax` asks about the gun with every part at its top level.
namespace game::GunFacts {

struct Stat {
    const char* column;  ///< In `wpnConfig`; with "_add", in `wpn_parts` and `wpn_up`.
    int part;            ///< The part that improves it; 0 for all of them.
    bool isPercent;
};

inline constexpr std::array<Stat, 8> kStats{{{"fire_power", 0, false},
                                             {"penetrate", 1, true},
                                             {"crit", 3, true},
                                             {"fire_rate", 6, false},
                                             {"magazine_size", 2, false},
                                             {"reload_speed", 7, false},
                                             {"accuracy", 5, false},
                                             {"recoil", 4, false}}};

int CombatPower(int gun, bool atMax = false);
float Value(int gun, const Stat& stat, bool atMax = false);
/// Fills a panel's "name/typeNameText", "name/weaponNameText" and its row of stars, "start".
void ShowTitle(const engine::Node* panel, int gun);

}  // namespace game::GunFacts
