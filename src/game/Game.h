#pragma once

namespace game {

/// Registers every component, tree task and layer of the game with the engine.
void RegisterGame();

}  // namespace game
