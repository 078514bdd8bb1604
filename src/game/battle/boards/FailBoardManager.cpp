/*
 * Runs the defeat board: it plays the defeat sound and offers three shortcuts out of the battle.
 * Each shortcut sets its own flag in `GlobalData`, disables its button and goes through
 * `ReturnMainScene`. `OnCreate` has to run before `OnEnable`, which uses the buttons found there.
 */
#include "game/battle/boards/FailBoardManager.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/boards/BoardParts.h"
#include "game/battle/boards/RsetScene.h"
#include "game/core/GameDefine.h"
#include "game/core/GlobalData.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

namespace {

// In adventure mode levels up to 4 show the locks and level 5 is the first without; other modes
// never lock.
constexpr int kLastLevelWithoutShortcuts = 4;

}  // namespace

void FailBoardManager::OnCreate() {
    m_gotoEquipButton = GetNode()->Require<Button>("gotoEquipButton");
    m_gotoWeaponButton = GetNode()->Require<Button>("gotoWeaponButton");
    m_gotoShopButton = GetNode()->Require<Button>("gotoShopButton");
    m_gotoEquipButton->Clicked().Add(this, [this] { GotoEquip(); });
    m_gotoWeaponButton->Clicked().Add(this, [this] { GotoWeapon(); });
    m_gotoShopButton->Clicked().Add(this, [this] { GotoShop(); });
}

void FailBoardManager::OnEnable() {
    const bool locked =
        GlobalData::CurModeType() == EN_MODETYPE::E_Adventure && GlobalData::levelNum() <= kLastLevelWithoutShortcuts;
    for (const Handle<Button>& button : {m_gotoEquipButton, m_gotoWeaponButton, m_gotoShopButton}) {
        button->SetInteractable(!locked);
        // Each button needs a child called "lock", shown exactly while the button is disabled
        // here.
        button->GetNode()->Require("lock")->SetActive(locked);
    }
}

void FailBoardManager::OnFirstFrame() {
    BoardParts::PlayTheme(*GetNode(), GameDefine::BG_fail);
}

void FailBoardManager::GotoEquip() {
    // Set before leaving, so that it is already in place for whatever the change of scene runs.
    GlobalData::m_exitToEquip = true;
    // Keeps a second press from leaving twice.
    m_gotoEquipButton->SetInteractable(false);
    ReturnMainScene();
}

void FailBoardManager::GotoWeapon() {
    GlobalData::m_exitToWeapon = true;
    m_gotoWeaponButton->SetInteractable(false);
    ReturnMainScene();
}

void FailBoardManager::GotoShop() {
    GlobalData::m_exitToShop = true;
    m_gotoShopButton->SetInteractable(false);
    ReturnMainScene();
}

// The shared end of the three shortcuts, so leaving, closing the battle and the click sound stay
// the same for each.
void FailBoardManager::ReturnMainScene() {
    RsetScene::LeaveForMenu();
    // As every way to the menu does, so that a loaded special magazine goes back to the bag (docs/decisions.md).
    PlayerDataManager::GetInstance().BattleOver();
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

}  // namespace game
