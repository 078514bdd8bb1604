/*
 * Takes the player out of a battle, either into the same level again or to the menu. The exits
 * note in the static isPass whether the battle was won, and GuideFinish reads it afterwards to
 * choose the tutorial step, so a new exit must set it before it calls ReturnAdventure. The ways to
 * the menu meet in LeaveForMenu, which clears the statistics, names the next scene and starts the
 * loading scene. A win announced by NEXT_LEVEL moves the tutorial at once, before a button is
 * pressed.
 */
#include "game/battle/boards/RsetScene.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/battle/boards/SucessBoardManager2.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/PauseGameManager.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"

namespace game {

using namespace engine;

namespace {

constexpr int kGuideLeftAfterWin = 56;

bool IsEndless() {
    return GlobalData::CurModeType() == EN_MODETYPE::E_Infinite;
}

/// -1 when the battle is free.
int RetryCost() {
    return IsEndless() ? -1 : level::Instance().getIntById(GlobalData::levelNum(), "energy");
}

void LoadNextScene() {
    Scene::Load("loading");
    PauseGameManager::Instance().ResumeGame();
}

}  // namespace

void RsetScene::Describe(ComponentType<RsetScene>& type) {
    type.Operation("ReSetScene", &RsetScene::ReSetScene);
    type.Operation("ReturnChoose", &RsetScene::ReturnChoose);
    type.Operation("SucessReturnChoose", &RsetScene::SucessReturnChoose);
    type.Operation("PauseReturnChoose", &RsetScene::PauseReturnChoose);
    type.Operation("ReturnWeaponIntensify", &RsetScene::ReturnWeaponIntensify);
}

void RsetScene::OnCreate() {
    m_energyGo = GetNode()->FindDescendant("Energy");
    m_onceImage = GetNode()->FindDescendant("OnceImage");
    Listen(EventName::NEXT_LEVEL, &RsetScene::nextLevel);
}

void RsetScene::OnEnable() {
    // Both children are optional: a board without them has no price to show, and ShowNeedEnergy
    // uses the handles unchecked.
    if (m_energyGo && m_onceImage) ShowNeedEnergy();
}

void RsetScene::ShowNeedEnergy() {
    const int cost = RetryCost();
    if (cost == -1) {
        // With the price hidden, the image moves to its parent's origin. Otherwise it stays put
        // and a cost of 5 reads "-5".
        m_onceImage->SetLocalPosition(kZero);
        m_energyGo->SetActive(false);
    } else {
        m_energyGo->Require<Text>("Text")->SetText("-" + ToText(cost));
    }
}

void RsetScene::nextLevel() {
    isPass = true;
    GuideFinish();
}

void RsetScene::ReSetScene() {
    isPass = false;
    GameStatistics::ResetData();
    // An endless battle has the cost -1, which the clamp turns into 0; without it a negative
    // amount would be asked for.
    if (EnergyMgr::Instance().UseEnergy(std::max(RetryCost(), 0))) {
        // An unfired special magazine goes back to the bag, or it would be lost (docs/decisions.md); the buff stays
        // for the next try.
        if (BattleUIManager* hud = BattleUIManager::Instance()) hud->GameOver();
        LoadNextScene();
    } else {
        EnergyMgr::Instance().ShowBuyBoard("Insufficient motivation");
    }
    GuideFinish();
}

void RsetScene::ReturnChoose() {
    DirectorReturn();
}

void RsetScene::DirectorReturn() {
    isPass = false;
    ReturnAdventure();
}

void RsetScene::SucessReturnChoose() {
    isPass = true;
    EventBus::Send(EventName::GUIDE_FINISH, kGuideLeftAfterWin);
    ReturnAdventure();
}

void RsetScene::PauseReturnChoose() {
    isPass = false;
    AudioMusicManager::isPause = false;
    AudioMusicManager::RecoverAllEffect();
    ReturnAdventure();
    // The payment still reads the run's score, spawner and drops, so these must outlive the scene
    // request and the tidying up in ReturnAdventure.
    if (IsEndless()) SucessBoardManager2::LevelEnd();
}

void RsetScene::ReturnAdventure() {
    GlobalData::m_isExitFormBattle = true;
    LeaveForMenu();
    AudioMusicManager::ClearPool();
    PlayerDataManager::GetInstance().BattleOver();
    GuideFinish();
}

void RsetScene::ReturnWeaponIntensify() {
    LeaveForMenu();
}

void RsetScene::LeaveForMenu() {
    // What a lesson's battle used up stands once it is left, whether or not the tutorial's step moves.
    OwedRewards::Forgive(OwedRewards::kTutorial);
    GameStatistics::ResetData();
    GlobalData::m_nextScene = "MenuScene";
    LoadNextScene();
}

void RsetScene::GuideFinish() {
    if (GlobalData::CurModeType() != EN_MODETYPE::E_Adventure) return;
    GuideManager& guide = GuideManager::Instance();
    // Replaying a level that the tutorial is not at must leave its step alone.
    if (GlobalData::levelNum() != guide.GetCurrentIDByLevel()) return;

    // Here the step moves to the next level's even after a defeat; isPass counts just in the other
    // branch.
    if (guide.isMoreTogether()) {
        guide.SetCurrentID(guide.GetNextLevelCurrentID());
    } else {
        guide.SetCurrentID(isPass ? guide.GetNextOrderCurrentID() : guide.GetCurrentOrderCurrentID());
    }
    guide.SaveCurrentStep();
}

}  // namespace game
