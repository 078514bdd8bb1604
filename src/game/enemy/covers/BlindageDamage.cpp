/*
 * Wears down a cover piece: it enters its own node in the collider cache, drops hits that come
 * from the wrong side or reach a broken piece, and calls Break once its health is gone.
 */
#include "game/enemy/covers/BlindageDamage.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"

namespace game {

void BlindageDamage::OnCreate() {
    // Subscribes to DAMAGE; without it no such event would arrive here.
    CoverPiece::OnCreate();
    ColliderCache::Instance().Add(GetNode(), GetNode());
}

void BlindageDamage::Damage(const std::shared_ptr<DamageInfo>& damage) {
    const DamageType type = damage->m_type;
    const bool harmful = IsPlayersCover() ? type == DamageType::EnemyBullet
                                          : type == DamageType::PlayerBullet || type == DamageType::PartnerBullet;
    if (m_currentHp <= 0 || !harmful) return;
    if (type == DamageType::PlayerBullet)
        engine::EventBus::SendTo(damage->m_attackItem, EventName::SHOW_BULLETEFFECT, damage);

    BattleUtil::AttackStu stats;
    BattleUtil::Instance().GetAttackStu(damage, stats);
    damage->m_damageF = stats.Against(0) + engine::Random::Range(0, 5);
    // Health stops at 0, and an amount of 0 or less changes nothing: 12 health against 20 leaves
    // 0.
    if (damage->m_damageF > 0) m_currentHp = std::max(m_currentHp - damage->m_damageF, 0.f);
    if (m_currentHp <= 0) Break();
}

}  // namespace game
