/*
 * Deals close blows by sweeping a sphere along a node's forward. StrikeRole and HandAttack leave
 * the sweep to BattleUtil, while SweepOverRole casts for itself and sends the damage event to
 * whatever owns the collider it met. A shared DamageInfo carries the blow, and its m_hit tells
 * where it struck.
 */
#include "game/enemy/weapons/Blows.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/enemy/EnemyModel.h"

namespace game {
namespace {

constexpr float kThin = 0.01f;
constexpr std::uint32_t kRole = Layers::Bit(Layers::Police);

}  // namespace

bool StrikeRole(EnemyModel& unit, float reach, float damage) {
    const auto blow = std::make_shared<DamageInfo>(&unit, DamageType::EnemyAxe, unit.GetNode(), damage);
    BattleUtil::Instance().AttackOneScope(blow, reach, kRole, kThin);
    // The sweep reports through the shared record, so m_hit has a value only if something was
    // struck.
    return blow->m_hit.has_value();
}

bool SweepOverRole(const std::shared_ptr<DamageInfo>& damage, float reach, float radius) {
    const engine::Node& item = *damage->m_attackItem;
    const auto hit = engine::Physics::CastSphere(item.Position(), radius, item.Forward(), reach, kRole,
                                                 engine::Physics::AtStart::Hit);
    if (!hit) return false;
    // Filled in before the send, since the receivers are handed this same record.
    damage->m_hit = Hit{hit->collider, hit->point, hit->normal};
    engine::EventBus::SendTo(ColliderCache::Instance().GetRootDamages(hit->collider->GetNode()), EventName::DAMAGE,
                             damage);
    return true;
}

void ShakeCameraFrom(const engine::Node& source) {
    constexpr int kHeavyBlow = 2;
    engine::EventBus::Send(EventName::SHAKECAMERA, kHeavyBlow, source.Position());
}

void HandAttack::OnCreate() {
    ListenOn(GetNode(), EventName::HAND_ATTACK, &HandAttack::SetDmp);
}

void HandAttack::SetDmp(const std::any& attackSource) {
    constexpr float kReach = 3;
    const auto blow =
        std::make_shared<DamageInfo>(std::any_cast<EnemyModel*>(attackSource), DamageType::EnemyHand, GetNode(), 0.f);
    BattleUtil::Instance().AttackOneScope(blow, kReach, Layers::Mask::Players, kThin);
}

}  // namespace game
