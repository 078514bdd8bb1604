#pragma once

// What the bot makes of the picture. Nothing here changes the game.

#include <optional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace game {
class EnemyModel;
}

namespace playtest {

struct Sighting {
    engine::Handle<game::EnemyModel> enemy;
    engine::Vec3 point{0};  ///< What to aim at: the part that shows, or else where the head will come up.
    bool exposed = false;
};

/// Degrees to turn right (x) and up (y) to put the crosshair on a point.
engine::Vec2 TurnTo(const engine::Vec3& point);
float RangeTo(const engine::Vec3& point);

/// A saboteur, a kidnapper or a fugitive: the battle is lost if he is left alone.
bool IsAgainstTheClock(const game::EnemyModel& enemy);

/// None once the enemy is out of the fight or cannot be hurt.
std::optional<Sighting> LookAt(game::EnemyModel* enemy);
/// The enemy most worth shooting; `current` is kept unless another is clearly better.
std::optional<Sighting> ChooseTarget(const game::EnemyModel* current);
/// Where to aim at an oil drum that is in view and has an enemy near it.
std::optional<engine::Vec3> ChooseDrum();
/// Whether a shot now might hit a civilian.
bool IsCivilianInTheWay();

enum class Danger {
    None,
    Incoming,  ///< Something is flying at this cover.
    Storm,     ///< Only crouching helps.
};
Danger LookForDanger();

}  // namespace playtest
