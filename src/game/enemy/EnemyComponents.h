#pragma once

namespace game {

/// Registers the components and tree tasks of units, covers, turrets and enemy weapons.
void RegisterEnemyComponents();

}  // namespace game
