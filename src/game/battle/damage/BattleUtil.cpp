/*
 * Finds what an attack strikes and works out how strong the hit is. The hit tests start from the
 * record's m_attackItem, write the contact into m_hit and send DAMAGE to the root that
 * ColliderCache names for the struck collider. GetAttackStu then turns a delivered record into
 * stats, choosing the rule by m_type and reading the numbers from m_attackSource. The class keeps
 * no state of its own: what passes between the two halves travels in the shared record, so m_hit
 * must be set before the stats are rolled.
 */
#include "game/battle/damage/BattleUtil.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/HitPoint.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/turret/Cannon.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace game {

using namespace engine;

namespace {

constexpr int kExplosionShake = 1;

void Deliver(const BattleUtil::Damage& damage, const std::optional<CastHit>& contact) {
    // A miss leaves the record as it was, including a hit from an earlier test.
    if (!contact) return;
    damage->m_hit = Hit{contact->collider, contact->point, contact->normal};
    EventBus::SendTo(ColliderCache::Instance().GetRootDamages(damage->m_hit->Part()), EventName::DAMAGE, damage);
}

template <class T>
const T& SourceOf(const DamageInfo& damage) {
    const auto* source = dynamic_cast<const T*>(damage.m_attackSource.Get());
    // A null source fails the cast as well, so it also ends up here.
    if (!source) throw Error("the source of a hit does not fit its kind");
    return *source;
}

bool IsHead(const DamageInfo& damage) {
    // A record without a hit, such as one that was never delivered, counts as no head shot.
    return damage.m_hit && damage.m_hit->Part()->Get<HitPoint>();
}

/// The player's gun records and the others' share these members, but no base.
template <class Gun>
BattleUtil::AttackStu RollShot(const Gun& gun, const DamageInfo& damage) {
    // Critical hits and head shots are independent and multiply in Against. With attack 50,
    // defence 10, a head factor of 2 and a critical factor of 1.5 the result is 40 * 2 * 1.5 =
    // 120. With defence 60 the difference is raised to 1, which gives 3.
    BattleUtil::AttackStu stats{.attack = gun.Weapon_fire_power()};
    if (Random::Range(0.f, 1.f) < gun.Weapon_crit()) {
        stats.critDamage = gun.Crit_damage();
        stats.Iscrit = BattleUtil::CriticalHit;
    }
    // Sets the factor but not the kind: for partners and enemies a head shot is still reported as
    // normal or critical.
    if (IsHead(damage)) stats.attackWeight = gun.headshot_damage;
    return stats;
}

void ShowImpact(const BattleUtil::Damage& damage) {
    EventBus::SendTo(damage->m_attackItem, EventName::SHOW_BULLETEFFECT, damage);
}

}  // namespace

BattleUtil& BattleUtil::Instance() {
    static BattleUtil instance;
    return instance;
}

void BattleUtil::AttackOnePoint(const Damage& damage, float range, std::uint32_t mask) const {
    const Node& item = *damage->m_attackItem;
    Deliver(damage, Physics::CastRay(item.Position(), item.Forward(), range, mask));
}

void BattleUtil::AttackOneScope(const Damage& damage, float radius, std::uint32_t mask, float dis) const {
    const Node& item = *damage->m_attackItem;
    Deliver(damage, Physics::CastSphere(item.Position(), dis, item.Forward(), radius, mask));
}

std::vector<Handle<Node>> BattleUtil::AttackMulti(const Damage& damage, float radius, std::uint32_t mask,
                                                  const std::shared_ptr<ItemUseData>& item) const {
    const Vec3 centre = damage->m_attackItem->Position();
    const Collider* own = damage->m_attackItem->Get<Collider>();
    // Sent once for the whole explosion, even if it strikes nothing.
    if (damage->m_type == DamageType::OilExplosion) EventBus::Send(EventName::SHAKECAMERA, kExplosionShake, centre);

    // A struck drum explodes inside its delivery, so this call must share nothing with that one.
    std::vector<Handle<Node>> struck;
    for (const Handle<Collider>& collider : Physics::Overlap(centre, radius, mask)) {
        // The list was taken before the first delivery, and a delivery may destroy a later
        // collider, hence the null test. The attacking item does not strike itself.
        if (!collider || collider == own) continue;
        Node* root = ColliderCache::Instance().GetRootDamages(collider->GetNode());
        // A figure has several colliders under one root. The first one found stands for the
        // figure, and the rest are skipped, or it would be hurt once per body part.
        if (!root || std::ranges::count(struck, root, &Handle<Node>::Get) > 0) continue;

        struck.push_back(root);
        const Vec3 place = collider->GetNode()->Position();
        // The same record is rewritten for each target, so a receiver must read m_hit during the
        // delivery and not keep the record for later.
        damage->m_hit = Hit{collider, place, place};
        EventBus::SendTo(root, EventName::DAMAGE, damage);
        EventBus::SendTo(root, EventName::DEBUFF_CREATE, damage, item);
    }
    return struck;
}

void BattleUtil::GetAttackStu(const Damage& damage, AttackStu& attackStu) const {
    switch (damage->m_type) {
        case DamageType::PlayerBullet:
            return PoliceAttack(damage, attackStu);
        case DamageType::PartnerBullet:
            return PartnerAttack(damage, attackStu);
        case DamageType::EnemyBullet:
        case DamageType::EnemyHand:
            return EnemyAttack(damage, attackStu);
        default:
            return SimpleAttack(damage, attackStu);
    }
}

void BattleUtil::PoliceAttack(const Damage& damage, AttackStu& attackStu) const {
    // Cleared before the check, so a record of the wrong kind gives zero attack and not the
    // caller's old values.
    attackStu = {};
    if (damage->m_type != DamageType::PlayerBullet) return;
    ShowImpact(damage);
    EventBus::Send(EventName::PLAYER_GUN_ENEMY);

    const PlayerData& role = SourceOf<PlayerData>(*damage);
    const HeroWeaponData& gun = *role.WeaponData();
    const SpecialBulletItem* special = gun.m_IsLoadSpecialBullet ? gun.BulletItem() : nullptr;
    const float fixed = special ? static_cast<float>(special->fixed_damage) : 0;
    const float percent = special ? special->Percent_damage : 0;

    attackStu = RollShot(gun, *damage);
    // The percentages are added together, not multiplied, and the fixed part is not scaled. A gun
    // of 100 with 0.5 from the bullet, 0.2 from the hero and 30 fixed gives 30 + 100 * 1.7 = 200.
    attackStu.attack = fixed + attackStu.attack * (percent + role.HeroData1()->hero_total_wpn + 1);
    // Replaces the label CriticalHit, while the critical factor rolled above still counts.
    if (IsHead(*damage)) attackStu.Iscrit = HeadShot;
}

void BattleUtil::PartnerAttack(const Damage& damage, AttackStu& attackStu) const {
    attackStu = {};
    if (damage->m_type != DamageType::PartnerBullet) return;
    ShowImpact(damage);
    attackStu = RollShot(SourceOf<Cannon>(*damage).m_weaponData, *damage);
}

void BattleUtil::EnemyAttack(const Damage& damage, AttackStu& attackStu) const {
    attackStu = {};
    if (damage->m_type == DamageType::EnemyBullet) {
        ShowImpact(damage);
        attackStu = RollShot(SourceOf<EnemyModel>(*damage).m_weaponData, *damage);
    } else if (damage->m_type == DamageType::EnemyHand) {
        // A blow by hand has no roll, no head factor and no impact effect, so both factors stay at
        // 1.
        attackStu.attack = SourceOf<EnemyModel>(*damage).enemy_atk;
    }
}

void BattleUtil::SimpleAttack(const Damage& damage, AttackStu& attackStu) const {
    attackStu = {.attack = damage->m_damageF, .Iscrit = PlainHit};
}

}  // namespace game
