#include "game/battle/rules/GameModeManager.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/boards/SucessBoardManager2.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/EndModes.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GlobalData.h"
#include "game/core/PauseGameManager.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PushManager.h"
#include "game/economy/live/UDActMgr.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/BattleInput.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/PlayerRootController.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

const CSVReader& WaveTable() {
    return ConfigManager::GetCsvData("level_" + ToText(GlobalData::levelNum()));
}

Node* ChooseAimPoint(int wanted, const Component& whole, const Component* head, const Component* body) {
    const Component* point = wanted == GameModeManager::Head ? head : wanted == GameModeManager::Body ? body : nullptr;
    return point ? point->GetNode() : whole.GetNode();
}

void ShowBoard(std::string_view name) {
    const Handle<Node> boards = Scene::Find("resultSucess");
    boards->Require(name)->SetActive(true);
}

/// The pack that the tutorial's last step has introduced, or else whatever is on offer after this level.
void OfferGift() {
    const int pack = FunctionSwitch::m_isGuide() ? GuideManager::Instance().getLastItemID() : -1;
    if (pack == -1) {
        PushManager::Instance().PushPoint("successPush", ToText(GlobalData::levelNum()), true);
    } else if (const auto kind = static_cast<EN_KindType>(pack); !BuyManager::GetInstance().IsHavedByKindId(kind)) {
        PushManager::Instance().ShowPoint(kind, true);
    }
}

}  // namespace

GameModeManager& GameModeManager::Instance() {
    if (!m_instance) m_instance = Node::Create("GameModeManager")->Add<GameModeManager>();
    return *m_instance;
}

void GameModeManager::OnCreate() {
    Listen(EventName::POPSUCESSBOARD, &GameModeManager::ShowSucessBoard);
    Listen(EventName::POPFAILBOARD, &GameModeManager::ShowFailBoard);
    Listen(EventName::GAMEFAIL_NODEAD, &GameModeManager::EventGameFall);
    Listen(EventName::GAMEFAIL_MODE, &GameModeManager::EventGameFailMode);
    Listen(EventName::GAMESUCESS_MODE, &GameModeManager::EventGameSucessMode);
    Listen(EventName::DISABLE_BATTLEUI, &GameModeManager::DisableBattleUI);
    Listen(EventName::ENDLESS_BOARD, &GameModeManager::ShowEndLessBoard);
    Listen(EventName::GAMEFAIL_ROLEDEAD, &GameModeManager::EventRoleDead);
    Listen(EventName::LEVEL1_GUID_OVER, &GameModeManager::EventKingEscaped);
}

void GameModeManager::Init() {
    // The current level is still the story level chosen last (docs/decisions.md).
    const bool endless = GlobalData::CurModeType() == EN_MODETYPE::E_Infinite;
    m_gameMode = endless ? NORMAL : level::Instance().getIntById(GlobalData::levelNum(), "level_mode");
}

int GameModeManager::GetLevelTarget(int enemyType) const {
    if (m_gameMode != DARK_KILL) return 0;
    const CSVReader& waves = WaveTable();
    int count = 0;
    for (int row = 0; row < waves.num(); ++row) {
        if (enemy::Instance().getIntById(waves.get(row, "enemy_ID"), "enemy_type") == enemyType) ++count;
    }
    return count;
}

int GameModeManager::GetKidnapId(const std::string& enemyid) const {
    return WaveTable().getIntById(Replace(enemyid, "enemy", ""), "kidnap_ID");
}

Node* GameModeManager::GetEnemyTarget(int aimPoint) const {
    if (m_gameMode != GUARD) {
        const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
        return role ? ChooseAimPoint(aimPoint, *role, role->HitPoint(), role->BodyPoint()) : nullptr;
    }
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    const EnemyModel* person = spawner ? spawner->GetPeople("1") : nullptr;
    if (!person) return nullptr;
    const BodyPoint* body = person->m_bodyPoint.empty() ? nullptr : person->m_bodyPoint.front().Get();
    return ChooseAimPoint(aimPoint, *person, person->m_hitPoint, body);
}

Node* GameModeManager::GetEnemyTargetRoot() const {
    if (PlayerDataManager::GetInstance().m_IsGameOver) return nullptr;
    const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
    return role && role->PlayerRoot() ? role->PlayerRoot()->GetNode() : nullptr;
}

void GameModeManager::EventGameSucessMode(EnemyModel* model) {
    if (m_outcome != Outcome::Open) return;
    EndModeS1& rule = EndModeS1::Instance();
    if (m_gameMode == DARK_KILL) rule.SetTotalCount(GetLevelTarget(EnemyModel::ESCAPEENMEY));
    if (!rule.SetModel(model)) return;
    m_outcome = Outcome::Won;
    GameEnd();
}

void GameModeManager::EventGameFailMode(EnemyModel* model) {
    if (m_outcome != Outcome::Open) return;
    bool closeUpBegun = false;
    switch (m_gameMode) {
        case BUST:
            EventBus::Send(EventName::GAMEFAIL_NODEAD);
            break;
        case SAVE_PEOPLE:
        case GUARD:
            closeUpBegun = EndModeF1::Instance().SetModel(model, "Hostages die, game fails");
            break;
        case DARK_KILL:
            closeUpBegun =
                EndModeF2::Instance().SetModel(model, "Assassination target reaches the end, the game fails");
            break;
        default:
            break;
    }
    if (!closeUpBegun) return;
    m_outcome = Outcome::Lost;
    // A revival bought now would buy nothing.
    EventBus::Send(EventName::NO_REBORN);
}

void GameModeManager::EventGameFall() {
    if (IsWon()) return;
    m_outcome = Outcome::Lost;
    PlayerDataManager::GetInstance().m_IsGameOver = true;
    StopFighting();
    EventBus::Send(EventName::POPFAILBOARD);
}

// The King's parting blow brings down the curtain that ends the first level, won: under it the fight is over, and the
// role can no longer be hurt. A role whom the blow itself has felled stays down, with no revival offered, while the
// curtain goes on to its words and the level's ending (docs/decisions.md).
void GameModeManager::EventKingEscaped() {
    if (m_outcome != Outcome::Open) return;
    m_outcome = Outcome::Won;
    m_escaped = true;
    PlayerDataManager::GetInstance().m_IsGameOver = true;
    StopFighting();
}

void GameModeManager::GameEnd() {
    GameStatistics::SetKillAllEnemy();
    StopFighting();
    EventBus::Send(EventName::GAME_END);
}

void GameModeManager::StopFighting() {
    if (EnemyBornManager* spawner = EnemyBornManager::Instance()) spawner->StopAllEnemys();
    DisableBattleUI(true);
    BattleInput::Block(true);
    EventBus::Send(EventName::SETPLAYERHP);
}

void GameModeManager::DisableBattleUI(bool disable) {
    EventBus::Send(EventName::OPENSNIPEGLASS, !disable);
    // A close-up hides the HUD, and a search of the scene would then miss it.
    for (Node* root : Scene::Roots()) {
        if (root->Name() != "sceneUI") continue;
        root->Require("Canvas/joyStickControl")->SetActive(!disable);
        break;
    }
    if (EnemyBornManager* spawner = EnemyBornManager::Instance()) spawner->showLuckBagUi(!disable);
}

// The board counts the win, in the frame that stores it. The gift offer pauses the game, and opened first it would
// hold the board back, and with it the stored win, until it was answered: it opens over the board instead.
void GameModeManager::ShowSucessBoard() {
    GameEnd();
    Scheduler::After(this, "WaitShow", Time::Delta(), [] {
        ShowBoard("resultSucessImage");
        OfferGift();
    });
}

// The fall ends an endless run unless the player buys a revival: what it has earned is stored at once, so that the
// revival offer, which the game may not outlive, stands between nothing and the pay. The store writes on a thread of
// its own, and the offer, a moment later, could show before the pay had reached the disk: the fall waits for it
// (docs/decisions.md).
void GameModeManager::EventRoleDead() {
    if (GlobalData::CurModeType() != EN_MODETYPE::E_Infinite) return;
    SucessBoardManager2::OweRun();
    engine::SettingsStore::Get().StoreNow();
}

void GameModeManager::ShowEndLessBoard() {
    GameEnd();
    ShowBoard("resultSucessImage2");
}

void GameModeManager::ShowFailBoard() {
    // Leaving the board gives up one pause only.
    if (std::exchange(m_lossCounted, true)) return;
    PauseGameManager::Instance().PauseGame();
    // After a loss by the clock or the rule, a wounded role's heartbeat would go on under the board.
    AudioMusicManager::ClearPool();
    SaveManager& save = SaveManager::Instance();
    save.saveFailNum();
    save.SaveTodayFaileNum(1);
    save.addDailyDataByType(GameDefine::DailyDataType::e_fightLevel, 1);
}

}  // namespace game
