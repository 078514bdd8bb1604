#include "game/Game.h"

namespace game {

void RegisterGame() {}

}  // namespace game
