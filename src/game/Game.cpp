#include "game/Game.h"

#include "game/core/CoreComponents.h"

namespace game {

void RegisterGame() {
    RegisterCoreComponents();
}

}  // namespace game
