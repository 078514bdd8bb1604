/*
 * Gathers the registration calls of the game's areas in one function, and turns the config tables
 * into preload steps in another.
 */
#include "game/Game.h"

#include "engine/platform/Preload.h"
#include "game/battle/BattleComponents.h"
#include "game/core/CoreComponents.h"
#include "game/data/ConfigManager.h"
#include "game/economy/EconomyComponents.h"
#include "game/economy/live/LiveComponents.h"
#include "game/enemy/EnemyComponents.h"
#include "game/hud/HudComponents.h"
#include "game/menu/MenuComponents.h"
#include "game/player/PlayerComponents.h"

namespace game {

void RegisterGame() {
    RegisterCoreComponents();
    RegisterBattleComponents();
    RegisterEconomyComponents();
    RegisterLiveComponents();
    RegisterPlayerComponents();
    RegisterMenuComponents();
    RegisterEnemyComponents();
    RegisterHudComponents();
}

void PreloadGame(engine::Preload& preload) {
    for (std::string_view table : ConfigManager::TableNames()) {
        // The step captures a view and not the characters, so the table's name must stay alive
        // until the step has run.
        preload.Add(std::string(table), [table] { ConfigManager::GetCsvData(table); });
    }
}

}  // namespace game
