/*
 * Turns hits and deaths into writes to behaviour tree variables and into events for the battle.
 * HitHand puts a soldier's own tree into the hit state. DeadHand chooses the consequence by the
 * dead unit's type, which can mean an event that ends the battle or a write into the tree of
 * another unit, the hostage.
 */
#include "game/enemy/ai/BehaviorUtil.h"

#include "engine/behaviour/BehaviourTree.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/enemy/BossBar.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/hud/CountDownCtrl.h"

namespace game::BehaviorUtil {
namespace {

void FreeHostageOf(const EnemyModel& kidnapper) {
    engine::BehaviourTree& tree = *kidnapper.m_behaviorTree;
    const engine::Node* hostage = tree.Get<engine::Handle<engine::Node>>("SurrenderGo");
    if (hostage) hostage->Require<engine::BehaviourTree>()->Set("m_aiState", AiState::kHostageFreed);
}

bool IsStoryBossBattle() {
    return GlobalData::CurModeType() != EN_MODETYPE::E_Infinite && GameModeManager::GameMode() == GameModeManager::BOSS;
}

}  // namespace

void HitHand(EnemyModel& model, int iscrit) {
    engine::BehaviourTree* tree = model.m_behaviorTree;
    // A range test, so it depends on the order of the enum: a type inserted between NORMAL and RPG
    // would count as a soldier.
    const bool soldier = model.enemy_type >= EnemyModel::NORMAL && model.enemy_type <= EnemyModel::RPG;
    if (!soldier || !tree || !tree->Asset()) return;
    const int state = tree->Get<int>("m_aiState");
    // States 1, 11 and 12 pass. The hit state, 7, does not, so a second hit during a flinch
    // changes nothing and "m_lastAiState" keeps the state from before the first.
    if (std::ranges::count(AiState::kFlinchable, state) == 0) return;

    tree->Set("m_lastAiState", state);
    for (const char* cleared : {"m_aiRandom", "m_aniTime", "m_aiTime"}) tree->Set(cleared, 0.f);
    tree->Set("m_aiState", AiState::kHit);
    tree->Set("m_hit", iscrit);
}

void DeadHand(EnemyModel& model) {
    switch (model.enemy_type) {
        case EnemyModel::SURRENDERPEOPLE:
            CountDownCtrl::Instance().CloseAll();
            [[fallthrough]];
        case EnemyModel::PEOPLE:
        case EnemyModel::FLEEPEOPLE:
            engine::EventBus::Send(EventName::GAMEFAIL_MODE, &model);
            break;
        case EnemyModel::ESCAPEENMEY:
            engine::EventBus::Send(EventName::GAMESUCESS_MODE, &model);
            break;
        case EnemyModel::KIDNAP:
            FreeHostageOf(model);
            break;
        case EnemyModel::KINGSHIELD:
        case EnemyModel::COWBOY:
        case EnemyModel::BOSSSHOOTER:
            // The event depends on the mode, but the timer below is cleared in any case.
            if (IsStoryBossBattle()) engine::EventBus::Send(EventName::GAMESUCESS_MODE, &model);
            model.m_behaviorTree->Set("m_TimeCount", 0.f);
            break;
        default:
            break;
    }
    // Every boss's entrance shows the bar, the abomination's too (docs/decisions.md).
    if (model.IsBoss()) BossBar::Show(false);
    model.DropHeldProjectiles();
}

}  // namespace game::BehaviorUtil
