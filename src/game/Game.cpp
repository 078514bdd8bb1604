#include "game/Game.h"

#include "game/core/CoreComponents.h"
#include "game/enemy/EnemyComponents.h"
#include "game/player/PlayerComponents.h"

namespace game {

void RegisterGame() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterEnemyComponents();
}

}  // namespace game
