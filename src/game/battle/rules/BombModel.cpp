/*
 * Runs the bomb from planting to the lost battle: SetModel places it, OpenFlash shows the flash,
 * and OpenExplode swaps the case for the blast, sends the explosion to its own node and schedules
 * the report of the loss.
 */
#include "game/battle/rules/BombModel.h"

#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBlastRange = 100;
constexpr float kBlastDamage = 1000000;
constexpr float kSecondsToLoss = 1;
constexpr float kPlanterReach = 0.7f;

}  // namespace

void BombModel::OnCreate() {
    m_falsh = GetNode()->Require("Flash");
}

void BombModel::OnEnable() {
    m_falsh->SetActive(false);
}

void BombModel::SetModel(EnemyModel* model) {
    m_enemyModel = model;
    // The model is dereferenced at once, so it must not be null.
    const Node& planter = *model->GetNode();
    GetNode()->SetPosition(planter.Position() + planter.Forward() * kPlanterReach);
}

void BombModel::OpenFlash() {
    m_falsh->SetActive(true);
}

void BombModel::OpenExplode() {
    m_falsh->SetActive(false);
    GetNode()->Require("case")->SetActive(false);
    GetNode()->Require("Blast")->SetActive(true);

    const auto charge = std::make_shared<ItemUseData>();
    charge->Item_type = static_cast<int>(GameDefine::EN_ITEM_TYPE::E_OIL);
    charge->Item_range = kBlastRange;
    // Equal bounds leave the damage no spread.
    charge->Item_damage_lower = charge->Item_damage_upper = kBlastDamage;
    EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, DamageType::AllExplosion, charge);

    // Revival is ruled out now, a second before the loss is reported, so that none can be bought
    // in between.
    EventBus::Send(EventName::NO_REBORN);
    Scheduler::After(this, "DelaySendFailed", kSecondsToLoss, [this] { DelaySendFailed(); });
}

void BombModel::DelaySendFailed() {
    // GameModeManager ignores this once the battle is decided; under BUST it answers with
    // GAMEFAIL_NODEAD.
    EventBus::Send(EventName::GAMEFAIL_MODE, m_enemyModel);
}

}  // namespace game
