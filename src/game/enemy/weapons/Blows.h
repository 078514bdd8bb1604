#pragma once

// Attacks that sweep a sphere straight ahead.

#include <any>
#include <memory>

#include "engine/scene/Component.h"

namespace game {

class DamageInfo;
class EnemyModel;

/// A thin blow from the unit's feet along its forward, which only the role can take. True when it hits.
bool StrikeRole(EnemyModel& unit, float reach, float damage);

/// Sweeps a sphere from the damage's attack item, and unlike other sweeps also hits a role whom it touches from the
/// start (docs/decisions.md). True when it hits.
bool SweepOverRole(const std::shared_ptr<DamageInfo>& damage, float reach, float radius);

/// The shake of a heavy blow.
void ShakeCameraFrom(const engine::Node& source);

/// A unit's claws. On `HAND_ATTACK` it strikes the role or a civilian up to 3 m ahead.
class HandAttack : public engine::Component {
private:
    void OnCreate() override;
    void SetDmp(const std::any& attackSource);
};

}  // namespace game
