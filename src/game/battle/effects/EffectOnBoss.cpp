/*
 * Fills the inherited map from the boss sheet, then switches entries on by id and leaves a
 * scheduler timer to switch them off.
 */
#include "game/battle/effects/EffectOnBoss.h"

#include "engine/services/Scheduler.h"
#include "game/battle/effects/EnemyEffectSheet.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWarnSeconds = 2;

}  // namespace

void EffectOnBoss::OnCreate() {
    Init(EnemyEffectSheet::BossEffctSheet());
}

void EffectOnBoss::OnDisable() {
    for (const auto& [id, effect] : m_effect) SetEff(id, false);
}

void EffectOnBoss::PlayEffect(const std::string& id, float detime) {
    // No timer is set for an id that is not held.
    if (SetEff(id, true)) Scheduler::After(this, "DeEffect", detime, [this, id] { DeEffect(id); });
}

void EffectOnBoss::ShowWarn(const Vec3& direction) {
    if (!SetEff("warn", true)) return;
    // GetEff cannot be null here, since SetEff has just found the node.
    GetEff("warn")->LookAt(direction);
    Scheduler::After(this, "DestroyWarn", kWarnSeconds, [this] { DestroyWarn(); });
}

}  // namespace game
