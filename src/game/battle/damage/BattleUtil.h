#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/damage/DamageInfo.h"

namespace game {

class ItemUseData;

/// The hit tests, which deliver a damage record to what it strikes, and the attack stats of each kind of damage.
class BattleUtil {
public:
    enum HitKind : int { NormalHit = 0, CriticalHit = 1, HeadShot = 2, PlainHit = 3 };

    struct AttackStu {
        /// The amount that gets past `defence`; at least 1 before the factors.
        float Against(float defence) const { return std::max(attack - defence, 1.f) * attackWeight * critDamage; }

        float attack = 0;
        float attackWeight = 1;  ///< The head-shot factor.
        int Iscrit = NormalHit;
        float critDamage = 1;
    };

    using Damage = std::shared_ptr<DamageInfo>;

    static BattleUtil& Instance();

    /// A ray. The record gets its hit even when what was struck takes no damage.
    void AttackOnePoint(const Damage& damage, float range, std::uint32_t mask) const;
    /// A swept sphere. Mind the names: `radius` is the length of the sweep, and `dis` the sphere's radius.
    void AttackOneScope(const Damage& damage, float radius, std::uint32_t mask, float dis) const;
    /// Strikes every damage root within `radius` once, all with the same record, and returns them.
    std::vector<engine::Handle<engine::Node>> AttackMulti(const Damage& damage, float radius, std::uint32_t mask,
                                                          const std::shared_ptr<ItemUseData>& item) const;

    /// Rolls the stats of a delivered hit, by the rule of its kind. A bullet is also told to show its impact.
    void GetAttackStu(const Damage& damage, AttackStu& attackStu) const;
    void PoliceAttack(const Damage& damage, AttackStu& attackStu) const;
    void PartnerAttack(const Damage& damage, AttackStu& attackStu) const;
    void EnemyAttack(const Damage& damage, AttackStu& attackStu) const;
    void SimpleAttack(const Damage& damage, AttackStu& attackStu) const;
};

}  // namespace game
