/*
 * Passes requests to block touches or allow looking on to the battle HUD, if there is one.
 */
#include "game/player/BattleInput.h"

#include "game/hud/BattleUIManager.h"

namespace game::BattleInput {

void Block(bool blocked) {
    // The call asks whether to hide the mask, so blocking passes false.
    if (auto* hud = BattleUIManager::Instance()) hud->HideEventMask(!blocked, BattleUIManager::HideMaskType::E_commom);
}

void BlockForTurn(bool blocked) {
    if (auto* hud = BattleUIManager::Instance()) {
        hud->HideEventMask(!blocked, BattleUIManager::HideMaskType::E_CameraRoot);
    }
}

void AllowLooking(bool allowed) {
    if (auto* hud = BattleUIManager::Instance()) hud->SetTouchEnable(allowed);
}

}  // namespace game::BattleInput
