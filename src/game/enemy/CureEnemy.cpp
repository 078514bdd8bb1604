/*
 * Answers a heal message sent to its unit's node by raising the unit's HP and playing a glow at
 * its hit point.
 */
#include "game/enemy/CureEnemy.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "game/battle/damage/HitPoint.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"

namespace game {

void CureEnemy::Describe(engine::ComponentType<CureEnemy>& type) {
    type.Field("m_curePrefeb", &CureEnemy::m_curePrefeb);
}

void CureEnemy::OnCreate() {
    ListenOn(GetNode(), EventName::ADDENEMYHP, &CureEnemy::AddHp);
}

void CureEnemy::AddHp(float fraction) {
    EnemyModel& unit = *GetNode()->Require<EnemyModel>();
    // Capped at full HP: a unit at 150 of 200 that gets a fraction of 0.5 would reach 250 and
    // stops at 200.
    unit.SetEnemy_CurrentHp(std::min(unit.enemy_HP, unit.Enemy_CurrentHp() + unit.enemy_HP * fraction));

    // Played at every heal (docs/decisions.md).
    if (!m_cureObj) m_cureObj = engine::Instantiate(m_curePrefeb, GetNode());
    // The HP is already raised, so a missing glow costs only the picture.
    if (!m_cureObj) return;
    m_cureObj->SetPosition(unit.m_hitPoint->GetNode()->Position());
    if (auto* glow = m_cureObj->GetInChildren<engine::ParticleEmitter>()) glow->Play();
}

}  // namespace game
