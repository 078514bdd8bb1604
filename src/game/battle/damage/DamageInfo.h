#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace game {

enum class DamageType : int {
    Unknown = 0,
    EnemyBullet = 1,
    PlayerBullet = 2,
    EnemyExplosion = 3,
    PlayerExplosion = 4,
    OilExplosion = 5,
    MineExplosion = 6,
    EnemyAxe = 7,
    PartnerBullet = 8,  ///< A turret's.
    EnemyFireGround = 9,
    AllExplosion = 10,  ///< The planted bomb.
    ZombieExplosion = 11,
    EnemyHand = 12,
    ZombieStorm = 13,
};

/// Where an attack landed.
struct Hit {
    /// The struck collider's own node, whose layer and markers say what was struck.
    engine::Node* Part() const { return hit->GetNode(); }

    engine::Handle<engine::Collider> hit;
    engine::Vec3 hit_pos{0};
    engine::Vec3 hit_normal{0};  ///< After an area test, the same as `hit_pos`.
};

/// One attack, from the attacker through a hit test to whatever takes the damage. Shared through `std::shared_ptr`.
class DamageInfo {
public:
    using DamageType = game::DamageType;

    DamageInfo(engine::Component* attackSource, DamageType type, engine::Node* attackItem, float amount)
        : m_type(type), m_attackSource(attackSource), m_damageF(amount), m_attackItem(attackItem) {}

    /// Whether a source is exactly an `EnemyModel`, the role's `PlayerData`, or a turret's `Cannon`.
    static bool IsEnemy(const engine::Component* source);
    static bool IsPlayer(const engine::Component* source);
    static bool IsPlayerItem(const engine::Component* source);

    DamageType m_type;
    engine::Handle<engine::Component> m_attackSource;
    std::optional<Hit> m_hit;  ///< Set by the hit test.
    float m_damageF;           ///< The attacker's amount, then the amount that the last receiver worked out.
    engine::Handle<engine::Node> m_attackItem;  ///< Hit tests start at its position and look along its forward axis.
};

}  // namespace game
