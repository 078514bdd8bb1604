#pragma once

// What several groups of tasks need to find in the scene and on a unit.

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class EnemyModel;

/// "blindage_" and an entry of a wave row's `attack_pos`.
std::string PlaceName(std::string_view number);
/// That cover or path point, active or not; null when the scene has none.
engine::Node* FindPlace(std::string_view number);
/// The unit's first; null when it has none.
engine::Node* FirstPlace(const EnemyModel& unit);
/// The first descendant of that name, depth first; null when there is none.
engine::Node* FindHangPoint(const engine::Node& root, std::string_view name);

/// Gives the unit's agent its speed, and lets it pass close to others.
void ReadyAgent(EnemyModel& unit);

}  // namespace game
