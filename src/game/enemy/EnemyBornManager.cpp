/*
 * Takes a battle's units from the level table to their deaths. Rows are first loaded as units into
 * m_allenemys, then released group by group into m_enemys and m_peoples, and activated after a
 * delay. m_currentEnemyCount is the cursor that ties this together: after a release it rests on
 * the last row let out. Each death may release the next group, and once no enemy is left and the
 * rows are used up, a story level is won, while an endless run clears its state with Init and
 * loads the next level when the player arrives.
 */
#include "game/enemy/EnemyBornManager.h"

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/effects/DecalManager.h"
#include "game/battle/effects/EffectOnEnemy.h"
#include "game/battle/rules/EndlessCalculation.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/ConfigManager.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/CountDownCtrl.h"
#include "game/menu/tutorial/Level15BoosAk.h"
#include "game/menu/tutorial/LevelBoosAk.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/menu/tutorial/TextPopEffect.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using engine::Node;
namespace EventBus = engine::EventBus;

namespace {

bool IsEndless() {
    return GlobalData::CurModeType() == EN_MODETYPE::E_Infinite;
}

bool IsEscortBattle() {
    return GameModeManager::GameMode() == GameModeManager::GUARD;
}

/// Also while the role lies dead and may yet be revived.
bool IsGameOver() {
    return PlayerDataManager::GetInstance().m_IsGameOver;
}

// When nobody answers for the role, it counts as not dead.
bool IsRoleDead() {
    const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
    return role && role->Hero_CurHP() <= 0;
}

// Loaded is set by ActiveEnemy, so a unit that is placed but still waiting out its delay does not
// count.
bool IsFighting(const EnemyModel* unit) {
    return unit && unit->Loaded() && unit->Enemy_CurrentHp() > 0;
}

void BlockTouches() {
    if (BattleUIManager* hud = BattleUIManager::Instance()) {
        hud->HideEventMask(false, BattleUIManager::HideMaskType::E_commom);
    }
}

void ShowUnlockedItemButtons() {
    LevelLockManager& locks = LevelLockManager::Instance();
    locks.setMedikitButton(!locks.GetInterfaceIsLock(LevelLockManager::btnId_Medikit));
    locks.setBazookaButton(!locks.GetInterfaceIsLock(LevelLockManager::btnId_bazooka));
}

/// Gives the tutorial its watches on the unit's HP, if it needs any, in place of any from an earlier battle of any
/// kind (docs/decisions.md).
void WatchHp(EnemyModel& model) {
    if (auto* old = model.GetNode()->Get<LevelBoosAk>()) old->DestroyComponentNow();
    if (model.m_guidBlood1 != -1)
        model.GetNode()->Add<LevelBoosAk>()->setBlood(model.m_guidBlood1, model.m_guidBlood1_guide);

    if (auto* old = model.GetNode()->Get<Level15BoosAk>()) old->DestroyComponentNow();
    // An endless run does not choose its level by levelNum, so the number is not compared there.
    if (!IsEndless() && GlobalData::levelNum() == Level15BoosAk::kLevel && model.IsBoss()) {
        model.GetNode()->Add<Level15BoosAk>();
    }
}

}  // namespace

void EnemyBornManager::Describe(engine::ComponentType<EnemyBornManager>& type) {
    type.Field("m_luckUi", &EnemyBornManager::m_luckUi);
}

// ---- The battle

void EnemyBornManager::OnCreate() {
    instance = this;
    // Arms the fade, which showFade uses up at its first call.
    isFade = true;
    GameModeManager::Instance().Init();
    // Before the HUD, which sends it the score that a continued run starts with (docs/decisions.md).
    if (IsEndless()) GetNode()->Add<EndlessCalculation>();
    m_sceneUI = engine::Instantiate("battleui/sceneUI");
    if (m_sceneUI) m_sceneUI->SetName("sceneUI");

    Listen(EventName::ENEMYDEAD, &EnemyBornManager::EnemyDieEvent);
    Listen(EventName::PLAYER_FIRST_ARRIVED, &EnemyBornManager::FirstArrived);
    Listen(EventName::RESURGENCE, &EnemyBornManager::ActivateMissed);
    Listen(EventName::LEVEL1_GUID_OVER, &EnemyBornManager::showFade);
    Listen(EventName::PLAYER_DOWN_ACTION, &EnemyBornManager::playerDownAction);
    // In an escort battle AddEnemy only places the enemies; this event is what sets their delays
    // running.
    if (IsEscortBattle()) Listen(EventName::PEOPLE_ARRIVED, &EnemyBornManager::ActiveEnemys);
    Answer(EventName::ISLASTENMEY, &EnemyBornManager::EventIsLastEnemy);
    Answer(EventName::ENEMY_TYPE_COUNT, &EnemyBornManager::GetEnemyCount);
}

void EnemyBornManager::OnFirstFrame() {
    if (IsEndless()) {
        // Init advances both numbers before it loads, so they are set to the level before the
        // first one played. A start of 3 with a table of 10 makes Init record 3 and load level 4.
        m_level_wave = GlobalData::InfiniteLevelCount;
        m_level_count = std::min(m_level_wave, endless_level::Instance().num());
    }
    Init();
    // Only loads the units. The first group is released when PLAYER_FIRST_ARRIVED comes.
    LoadEnemys();
    ShowUnlockedItemButtons();
}

void EnemyBornManager::OnDestroy() {
    // At the end of a run the pool may have gone first.
    const bool hasUnits = std::ranges::any_of(m_used, [](const Unit& unit) { return unit != nullptr; });
    ColliderCache::Instance().Clear();
    // m_used still knows the units that have died or were never released, so this reaches more
    // than m_enemys would.
    for (const Unit& unit : m_used) {
        if (!unit) continue;
        unit->Retire();
        ResoucesLoading::Instance().AddModelCache(unit);
    }
    // Delayed activations and the pause between endless levels capture this object, so they must
    // not outlive it.
    engine::Scheduler::CancelAll();
    engine::Tweens::KillAll();
    ClaimedSlots().clear();
    CountDownCtrl::Instance().CloseAll();
    // If units were used but every handle is empty, the pool is taken to be gone and is left
    // alone. A battle that never used a unit still cleans up.
    if (hasUnits || m_used.empty()) {
        DecalManager::Instance().Clear();
        ResoucesLoading::Instance().RemoveAllDespawn();
    }
}

// ---- Loading a level

void EnemyBornManager::Init() {
    // Being empty is also the sign by which FirstArrived knows that a new level has to be loaded.
    m_allenemys.clear();
    m_waveCount.clear();
    m_enemys.clear();
    m_peoples.clear();
    // Must be emptied with the rest: a pooled unit that comes back with an Id still in here would
    // be refused by ActivateLater and stay inactive.
    m_called.clear();
    m_missed.clear();
    m_lastWave = 1;
    m_currentEnemyCount = 0;

    if (IsEndless()) {
        // The run's own count goes on past the end of the table; only m_level_count, which picks
        // the rows, is held within it.
        GlobalData::InfiniteLevelCount = m_level_wave;
        SaveManager::Instance().SaveMaxInfinite(m_level_wave);
        ++m_level_wave;
        // Past the end of the table, its last two levels take turns.
        const int last = endless_level::Instance().num();
        // With 10 levels in the table the sequence runs 8, 9, 10, 9, 10, 9 and so on.
        m_level_count = m_level_count == last ? last - 1 : std::min(m_level_count + 1, last);
        m_levelData = &GetEndLessLevelData(m_level_count);
    } else {
        m_levelData = &ConfigManager::GetCsvData("level_" + GetLevelId());
    }
    EventBus::Send(EventName::NEWLEVEL);
    // Counts the rows of each wave that are still to be released; AddEnemy counts them down again.
    for (int row = 0; row < m_levelData->num(); ++row) ++m_waveCount[m_levelData->getInt(row, "wave")];
}

// Collects the rows "7_1" to "7_20" for level 7, passing over gaps in the numbering. The result is
// one shared table that each call empties and refills, so rows of an earlier level must not be
// used afterwards.
CSVReader& EnemyBornManager::GetEndLessLevelData(int level) const {
    constexpr int kMostRows = 20;
    CSVReader& waves = endless_level_all2::Instance();
    waves.DataList().clear();
    for (int n = 1; n <= kMostRows; ++n) {
        const std::string id = std::to_string(level) + "_" + std::to_string(n);
        if (const CSVReader::Row* row = endless_level_all::Instance().FindRow(id)) waves.DataList().push_back(*row);
    }
    waves.RefreshDataDic();
    return waves;
}

void EnemyBornManager::LoadEnemys() {
    for (int row = 0; row < m_levelData->num(); ++row) LoadOneEnemy(row);
}

/// Spreads the work over frames, as the player is watching.
engine::Routine EnemyBornManager::LoadEnemys2() {
    for (int row = 0; row < m_levelData->num(); ++row) {
        co_await engine::NextFrame{};
        LoadOneEnemy(row);
        co_await engine::Seconds{0.1f};
    }
    // Comes after the last row, since AddEnemy and AddPeople look their units up among those
    // already loaded.
    AddNextCount();
}

void EnemyBornManager::LoadOneEnemy(int row) {
    const std::string& rowId = m_levelData->get(row, "ID");
    const std::string& enemyId = m_levelData->getById(rowId, "enemy_ID");
    // The row's person is still loaded below when its enemy is missing.
    if (enemyId == "-1") {
        Logger::LogError("can not find enemy in level_" + std::to_string(GlobalData::levelNum()) + " ID=" + rowId);
    } else if (EnemyModel* model = Prepare(rowId, "enemy", enemyId)) {
        WatchHp(*model);
    }

    const std::string& personId = m_levelData->getById(rowId, "pm_ID");
    if (GameModeManager::Instance().HavePeople() && personId != "-1") Prepare(rowId, "people", personId);
}

EnemyModel* EnemyBornManager::Prepare(const std::string& rowId, std::string_view prefix, const std::string& enemyId) {
    EnemyModel* model = ResoucesLoading::Instance().GetAndSetEnemy(enemyId);
    if (!model) return nullptr;
    SetEnemyData(rowId, prefix, *model);
    m_allenemys[model->ID] = model;
    // The pool may hand out the same unit again in a later level; it is listed once, so that
    // OnDestroy retires it once.
    if (std::ranges::find(m_used, model, &Unit::Get) == m_used.end()) m_used.emplace_back(model);
    model->m_behaviorTree->SetEnabled(true);
    return model;
}

void EnemyBornManager::SetEnemyData(const std::string& rowId, std::string_view prefix, EnemyModel& model) const {
    // The prefix keeps the two units of one row apart: row 3 gives "enemy3" and "people3", the
    // keys that GetEnemy and GetPeople build again.
    model.ID = std::string(prefix) + rowId;

    // Only story levels have tutorial marks; a missing row reads as none.
    const bool story = GlobalData::CurModeType() == EN_MODETYPE::E_Adventure;
    const std::string key = story ? GetLevelId() + "_" + rowId : "";
    const MayBeAbsent id(key);
    const CSVReader& marks = levelGuide::Instance();
    const std::string& name = marks.getById(id, "enemyname");
    // Without a name from the tutorial, row 3 of level 5 becomes "5_enemy3".
    model.GetNode()->SetName(name != "-1" ? name : GetLevelId() + "_" + model.ID);
    model.m_arrived = marks.getById(id, "arrived");
    model.m_killed = marks.getById(id, "killed");
    model.m_guidfire = marks.getById(id, "fire");
    model.m_guideKilled = marks.getIntById(id, "guideKilled");
    model.m_guidBlood1 = marks.getIntById(id, "blood1");
    model.m_guidBlood1_guide = marks.getIntById(id, "blood1_guide");
}

// ---- Releasing groups

void EnemyBornManager::FirstArrived() {
    // The first arrival finds its units loaded by OnFirstFrame and only releases them. Later
    // arrivals matter only after Init has emptied the level; the others do nothing.
    if (std::exchange(m_first, false)) {
        AddNextCount();
    } else if (m_allenemys.empty()) {
        StartRoutine(LoadEnemys2());
    }
}

/// A group is a run of rows with the same `wave` and `enemy_number`.
void EnemyBornManager::AddNextCount() {
    const CSVReader& waves = *m_levelData;
    const auto continuesGroup = [&](int row) {
        return row < waves.num() && waves.getInt(row, "wave") == waves.getInt(row - 1, "wave") &&
               waves.getInt(row, "enemy_number") == waves.getInt(row - 1, "enemy_number");
    };
    // For rows of waves 1, 1, 2 the first call releases two rows and stops with the cursor on the
    // second. The break skips the increment, so EnemyDieEvent has to step the cursor itself before
    // it calls again.
    for (; m_currentEnemyCount < waves.num(); ++m_currentEnemyCount) {
        const std::string& rowId = waves.get(m_currentEnemyCount, "ID");
        AddEnemy(rowId);
        AddPeople(rowId);
        if (!continuesGroup(m_currentEnemyCount + 1)) break;
    }
}

void EnemyBornManager::AddEnemy(const std::string& rowId) {
    // A dead role may be revived, and must then find the whole wave (docs/decisions.md).
    if (IsGameOver() && !IsRoleDead()) return;
    const int wave = m_levelData->getIntById(rowId, "wave");
    m_lastWave = std::max(m_lastWave, wave);
    // Counted down before the unit is looked up, so that a row without a unit does not hold back
    // the next wave.
    --m_waveCount[wave];

    EnemyModel* model = GetEnemy(rowId);
    if (!model) {
        Logger::LogError("can not find currentEnemyCount id=" + rowId);
        return;
    }
    model->m_wave = wave;
    model->spawn_pos = m_levelData->getIntById(rowId, "spawn_pos");
    model->attack_pos = m_levelData->getArrayById(rowId, "attack_pos");
    model->m_delayActive = m_levelData->getIntById(rowId, "spawn_delay");
    Place(*model);
    if (!IsEscortBattle()) ActivateLater(*model, model->m_delayActive);
    // Listed from its release, not from its activation, so an enemy still waiting out its delay
    // already counts as left and keeps the level from ending.
    m_enemys.emplace_back(model);
}

void EnemyBornManager::AddPeople(const std::string& rowId) {
    EnemyModel* model = GetPeople(rowId);
    // Usual for a row without a person or a battle without people, hence no log.
    if (!model) return;
    model->m_wave = m_levelData->getIntById(rowId, "wave");
    model->spawn_pos = m_levelData->getIntById(rowId, "pm_spawn");
    model->attack_pos = m_levelData->getArrayById(rowId, "pm_move");
    Place(*model);
    // People start on their own delay in an escort battle too, unlike the enemies. They do not
    // count towards m_waveCount.
    ActivateLater(*model, m_levelData->getIntById(rowId, "pm_delay"));
    m_peoples.emplace_back(model);
}

void EnemyBornManager::Place(EnemyModel& model) {
    const std::string name = "spawnPoint_" + std::to_string(model.spawn_pos);
    const Node* point = BornPoint() ? BornPoint()->Find(name) : nullptr;
    // Without its point the unit stays where it is, but it is still released and activated.
    if (!point) {
        Logger::LogError("can not find " + name);
        return;
    }
    model.GetNode()->SetPosition(point->Position());
    model.GetNode()->SetRotation(point->Rotation());
}

/// Once for each unit, however often it is asked for (docs/decisions.md).
void EnemyBornManager::ActivateLater(EnemyModel& model, float delay) {
    if (!m_called.insert(model.Id()).second) return;
    // Captures a handle instead of the reference, as the unit may be gone by the time the delay
    // ends.
    engine::Scheduler::After(this, "ActiveEnemy", delay, [this, unit = Unit(&model)] {
        if (unit) ActiveEnemy(*unit);
    });
}

// While the game is over, which includes a role waiting to be revived, the unit is set aside for
// ActivateMissed. After StopAllEnemys, or when the unit is dead, the activation is dropped for
// good.
void EnemyBornManager::ActiveEnemy(EnemyModel& model) {
    if (IsGameOver()) {
        m_missed.emplace_back(&model);
    } else if (!m_stopped && !model.IsDead()) {
        model.SetEnemy_CurrentHp(model.enemy_HP);
        model.SetLoaded(true);
        model.m_animator->GetNode()->SetActive(true);
    }
}

// Reaches the enemies released so far. Those that were activated before are turned away by
// m_called, so the event may come more than once.
void EnemyBornManager::ActiveEnemys() {
    for (const Unit& unit : m_enemys) {
        if (unit) ActivateLater(*unit, unit->m_delayActive);
    }
}

void EnemyBornManager::ActivateMissed() {
    // The list is emptied before the loop, because ActiveEnemy puts a unit back into m_missed if
    // the game is still over, and that would change the list being walked.
    for (const Unit& unit : std::exchange(m_missed, {})) {
        if (unit) ActiveEnemy(*unit);
    }
}

// ---- Deaths

void EnemyBornManager::EnemyDieEvent(EnemyModel* model) {
    // Takes out the dead unit and also handles that have become empty, which IsNextGroupDue relies
    // on when it reads m_wave without a check.
    const auto isGone = [model](const Unit& unit) { return !unit || unit == model; };
    std::erase_if(m_enemys, isGone);
    std::erase_if(m_peoples, isGone);
    ResoucesLoading::Instance().AddModelCache(model);

    if (IsNextGroupDue()) {
        ++m_currentEnemyCount;
        AddNextCount();
    }
    // Tested after the release above, so a new group that has just come out keeps the level going.
    // People who are still alive do not.
    if (!m_enemys.empty() || !IsEveryRowReleased()) return;
    if (IsEndless()) {
        constexpr float kPauseBetweenLevels = 2;
        BlockTouches();
        // Only resets the state and picks the next level; its units are loaded at the next
        // PLAYER_FIRST_ARRIVED.
        engine::Scheduler::After(this, "Init", kPauseBetweenLevels, [this] { Init(); });
    } else {
        EventBus::Send(EventName::GAMESUCESS_MODE, model);
    }
}

/// A row's `enemy_number` is how many of the wave before it may be left, alive or unreleased.
bool EnemyBornManager::IsNextGroupDue() const {
    if (IsEveryRowReleased()) return false;
    // The row after the cursor opens the next group, and it exists because the test above has
    // passed. If it belongs to wave 1, there is no earlier wave to count and a death does not
    // release it.
    const int previousWave = m_levelData->getInt(m_currentEnemyCount + 1, "wave") - 1;
    if (previousWave < 1) return false;

    const int allowed = m_levelData->getInt(m_currentEnemyCount + 1, "enemy_number");
    const auto unreleased = m_waveCount.find(previousWave);
    // Both counts must be low enough. For a next row of wave 3 with `enemy_number` 1, at most one
    // enemy of wave 2 may be standing and at most one row of wave 2 may still be unreleased.
    return std::ranges::count(m_enemys, previousWave, [](const Unit& unit) { return unit->m_wave; }) <= allowed &&
           (unreleased == m_waveCount.end() || unreleased->second <= allowed);
}

bool EnemyBornManager::IsEveryRowReleased() const {
    // The cursor rests on a released row, so in a table of 8 rows it ends at 7.
    return m_currentEnemyCount >= m_levelData->num() - 1;
}

// The last enemy must still be in m_enemys, so this has to be asked before its ENEMYDEAD is
// handled. A yes also sends DISABLE_BATTLEUI, so asking is not free of effects.
bool EnemyBornManager::EventIsLastEnemy() {
    if (IsEndless() || m_enemys.size() != 1 || !IsEveryRowReleased()) return false;
    EventBus::Send(EventName::DISABLE_BATTLEUI, true);
    return true;
}

// ---- The first level's ending

void EnemyBornManager::playerDownAction() {
    EventBus::Send(EventName::GIVEUPFIRE);
    BlockTouches();
    EventBus::Send(EventName::CROUCH, true);
}

void EnemyBornManager::showFade() {
    constexpr float kFadeSeconds = 2;
    const Node* fade = std::exchange(isFade, false) ? engine::Instantiate("items/fadeSystem") : nullptr;
    if (!fade) return;

    if (m_sceneUI) fade->Require<engine::Canvas>("fadeCanvas")->SetCameraNode(m_sceneUI->FindDescendant("UICamera"));
    auto* curtain = fade->Require<engine::Image>("fadeCanvas/fadeImage");
    // The text waits for the end of the fade, two seconds after the curtain starts.
    engine::Tweens::Fade(*curtain, 1, kFadeSeconds).OnComplete([curtain] {
        curtain->GetNode()->Require<TextPopEffect>()->ShowTextContent("Shield King escaped and continued to pursue!");
    });
}

// ---- For others

CSVReader& EnemyBornManager::GetLevelData() const {
    return IsEndless() ? endless_level::Instance() : level::Instance();
}

// In an endless run this is the level within the table, not the run's count: the twelfth level of
// a run from 0 through a table of 10 gives "10".
std::string EnemyBornManager::GetLevelId() const {
    return std::to_string(IsEndless() ? m_level_count : GlobalData::levelNum());
}

// Null both for an unknown key and for a unit that has been destroyed since it was loaded.
EnemyModel* EnemyBornManager::FindUnit(const std::string& key) const {
    const auto entry = m_allenemys.find(key);
    return entry == m_allenemys.end() ? nullptr : entry->second.Get();
}

EnemyModel* EnemyBornManager::GetEnemy(std::string_view id) const {
    return FindUnit("enemy" + std::string(id));
}

EnemyModel* EnemyBornManager::GetPeople(std::string_view id) const {
    return FindUnit("people" + std::string(id));
}

// Refills one shared list and returns a reference to it, so a caller must copy what it needs
// beyond the next call.
const std::vector<Node*>& EnemyBornManager::GetActiveEnemys() {
    m_activeEnemys.clear();
    for (const Unit& unit : m_enemys) {
        if (IsFighting(unit)) m_activeEnemys.push_back(unit->GetNode());
    }
    return m_activeEnemys;
}

// Goes through the whole level, so people and units not yet released count too if they have HP.
int EnemyBornManager::GetEnemyCount(int type) const {
    return static_cast<int>(std::ranges::count_if(m_allenemys, [type](const auto& entry) {
        const Unit& unit = entry.second;
        return unit && unit->enemy_type == type && unit->Enemy_CurrentHp() > 0;
    }));
}

void EnemyBornManager::StopAllEnemys() {
    // Also makes ActiveEnemy refuse the units whose delay is still running, which the loop below
    // passes over as not loaded.
    m_stopped = true;
    for (const auto& [id, unit] : m_allenemys) {
        if (unit && unit->Loaded()) unit->Stop();
    }
}

void EnemyBornManager::SetActiveEnemyStatu(int state) {
    for (const Unit& unit : m_enemys) {
        if (!IsFighting(unit) || unit->enemy_type == EnemyModel::KINGSHIELD) continue;
        // Added ahead of the message, so that the component is on the node when the message
        // arrives.
        unit->GetNode()->GetOrAdd<EffectOnEnemy>();
        EventBus::SendTo(unit->GetNode(), EventName::ENEMY_EFFECT_INVICCIBLE, unit.Get(), state);
    }
}

void EnemyBornManager::showLuckBagUi(bool show) {
    if (m_luckUi) m_luckUi->SetActive(show);
}

// Searched for at first use and then kept; as long as nothing is found, each call searches again.
Node* EnemyBornManager::Blindage() {
    if (!m_blindage) m_blindage = engine::Scene::Find("blindage");
    return m_blindage;
}

Node* EnemyBornManager::BornPoint() {
    if (!m_bornPoint) m_bornPoint = engine::Scene::Find("bornPoint");
    return m_bornPoint;
}

Node* EnemyBornManager::Joy() {
    // Stays null when the scene's UI could not be made.
    if (!m_joy && m_sceneUI) m_joy = m_sceneUI->FindDescendant("joyStickControl");
    return m_joy;
}

FPSCameraController* EnemyBornManager::CamCtl() {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the controller found earlier, if any, is returned.
    if (!m_camCtl && camera) m_camCtl = camera->GetNode()->Get<FPSCameraController>();
    return m_camCtl;
}

}  // namespace game
