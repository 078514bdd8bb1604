/*
 * Flies a pooled rocket from arming to blast. `SetData` resets what the last flight left behind,
 * `Fire` aims it and sets `m_IsFire`, and `OnFrame` then moves it and tests for an end until
 * `Blast` returns it to the pool. Arming must come before firing, as it supplies the damage type,
 * the item data and the start of the range.
 */
#include "game/player/items/RPGProjectile.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/pool/ResoucesLoading.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLaunchLead = 0.5f;
constexpr float kBlastDistance = 2;
constexpr float kProximityFuse = 1.2f;  ///< The player's rocket blasts on passing this close to an enemy.

}  // namespace

void RPGTail::SetActivity(bool on) {
    GetNode()->SetActive(on);
}

void RPGProjectile::OnCreate() {
    ListenOn(GetNode(), EventName::CREATE_RPG, &RPGProjectile::SetData);
    ListenOn(GetNode(), EventName::RPG_FIRE, &RPGProjectile::Fire);
    // Inactive children are searched too, because a hidden trail has its own node switched off.
    m_RPGTail = GetNode()->GetInChildren<RPGTail>(Search::IncludeInactive);
    if (m_RPGTail) m_RPGTail->SetActivity(false);
}

void RPGProjectile::SetData(DamageType damageType, std::shared_ptr<ItemUseData> itemData) {
    m_damageType = damageType;
    m_itemData = std::move(itemData);
    m_IsFire = false;
    m_pos = GetNode()->Position();
    // A speed set for one shot does not outlast it in the pool (see docs/decisions.md).
    speed = kUsualSpeed;
    if (m_RPGTail) m_RPGTail->SetActivity(false);
}

void RPGProjectile::Fire(Vec3 target) {
    ResoucesLoading::Instance().RestParent(GetNode());
    m_target = target;
    m_IsFire = true;
    GetNode()->LookAt(target);
    // Follows `LookAt`, so that the lead runs toward the target.
    GetNode()->Translate(kForward * kLaunchLead);
    if (m_RPGTail) m_RPGTail->SetActivity(true);
}

void RPGProjectile::OnFrame() {
    if (!m_IsFire) return;
    // At the usual 50 m/s and 60 frames a second a step is about 0.83 m, well under the 2 m blast
    // distance.
    GetNode()->Translate(kForward * speed * Time::Delta());
    const Vec3 position = GetNode()->Position();
    if (Distance(position, m_pos) > m_CheckDistence || IsAboutToHit() ||
        Distance(position, m_target) < kBlastDistance) {
        Blast();
    }
}

bool RPGProjectile::IsAboutToHit() const {
    const Vec3 position = GetNode()->Position();
    const bool isEnemys = m_damageType == DamageType::EnemyExplosion;
    // An overlap, not a sweep, which would miss an enemy the rocket already passes within reach (see
    // docs/decisions.md).
    if (!isEnemys && !Physics::Overlap(position, kProximityFuse, Layers::Bit(Layers::Enemy)).empty()) return true;
    const auto mask = isEnemys ? Layers::Mask::EnemyBlockers : Layers::Mask::PlayerBlockers;
    return Physics::CastRay(position, GetNode()->Forward(), kBlastDistance, mask).has_value();
}

void RPGProjectile::Blast() {
    // The flag drops first, so the pooled node stays still until fired again; `Remove` comes last
    // because the explosion message is addressed to this node.
    m_IsFire = false;
    EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
    EventBus::Send(EventName::GRENADERBOOM);
    ResoucesLoading::Instance().Remove(GetNode());
}

}  // namespace game
