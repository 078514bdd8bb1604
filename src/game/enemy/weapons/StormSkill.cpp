/*
 * Runs a storm as a chain of timed steps. InitSkill stores the numbers and schedules ShowWarning,
 * which picks the target, lays the mark and schedules Begin, which sets m_skilling so that OnFrame
 * starts to hit. A step that finds no caster goes to End, which hands back the effect and this
 * node. OnDisable clears what a reused instance must not inherit.
 */
#include "game/enemy/weapons/StormSkill.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/EnemyEffectSheet.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/weapons/Blows.h"

namespace game {

namespace Scheduler = engine::Scheduler;

// With 1, 2 and 3 seconds, the mark appears at 1, the storm begins at 3 and it ends at about 6.
void StormSkill::InitSkill(float earlyBt, float earlyDt, float skillDt, float skillScale, float skillDamage,
                           EnemyModel* own) {
    m_earlyDuration = earlyDt;
    m_skillDuration = skillDt;
    m_skillScale = skillScale;
    m_skillDamage = skillDamage;
    m_own = own;
    m_skilling = false;
    Scheduler::After(this, "ShowWarning", earlyBt, [this] { ShowWarning(); });
}

/// The storm ends with its caster (docs/decisions.md).
bool StormSkill::HasCaster() const {
    return m_own && m_own->Loaded();
}

void StormSkill::ShowWarning() {
    m_player = GameModeManager::Instance().GetEnemyTarget(GameModeManager::Whole);
    if (!m_player || !HasCaster()) return End();
    const engine::Vec3 target = m_player->Position();
    GetNode()->LookAt(target);

    m_mark = engine::Instantiate(EnemyEffectSheet::EffectSheet().at("warn"));
    if (m_mark) {
        const engine::Vec3 caster = m_own->m_bodyPoint.at(0)->GetNode()->Position();
        // The mark takes the target's height, so LookAt turns it without tilting it: caster (2, 5,
        // 3) and target (8, 0, 9) put it at (2, 0, 3).
        m_mark->SetPosition({caster.x, target.y, caster.z});
        m_mark->LookAt(target);
        m_mark->SetLocalScale({m_skillScale, 1, 1});
    }
    Scheduler::After(this, "BeginStorm", m_earlyDuration, [this] { Begin(); });
}

void StormSkill::Begin() {
    if (m_mark) m_mark->Destroy();
    if (!HasCaster()) return End();
    // Any other storm that has not shown its mark yet never will.
    Scheduler::Cancel("ShowWarning");
    m_skilling = true;
    m_effect = ResoucesLoading::Instance().Instantiate("ef_M_zombie_boss1@storm");
    // m_skilling is already set, so a storm without its effect still hits.
    if (!m_effect) return;
    m_effect->SetParent(m_own->m_hitPoint->GetNode());
    m_effect->SetLocalPose(engine::kZero, engine::kNoRotation);
    m_effect->SetLocalScale(engine::kOne);
}

void StormSkill::OnFrame() {
    if (!m_skilling || engine::Time::Delta() == 0) return;
    // The time is tested before it is reduced, so with 0.01 left a frame of 0.02 still hits and
    // the next one ends the storm.
    if (m_skillDuration < 0 || !m_player || !HasCaster()) return End();
    m_skillDuration -= engine::Time::Delta();
    // It comes from his mouth, but must not swing about with his head.
    if (m_effect) m_effect->LookAt(m_player->Position() + engine::kUp * 1.6f);
    SweepOverRole(std::make_shared<DamageInfo>(this, DamageType::ZombieStorm, GetNode(), m_skillDamage), m_skillScale,
                  engine::Distance(GetNode()->Position(), m_player->Position()));
}

void StormSkill::End() {
    // The effect hangs from the caster, not from this node, and must go first, because OnDisable
    // forgets m_effect.
    ResoucesLoading::Instance().Remove(m_effect);
    ResoucesLoading::Instance().Remove(GetNode());
}

void StormSkill::OnDisable() {
    m_skilling = false;
    m_effect = nullptr;
}

}  // namespace game
