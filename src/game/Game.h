#pragma once

namespace engine {
class Preload;
}

namespace game {

/// Registers every component, tree task and layer of the game with the engine.
void RegisterGame();

/// Adds a step for each table.
void PreloadGame(engine::Preload& preload);

}  // namespace game
