#pragma once

#include "game/battle/effects/EffectOnEnemy.h"

namespace game {

/// A boss's "dust", "shield" and "warn". Showing one again does not put off the first showing's end.
class EffectOnBoss : public EffectHolder {
public:
    void PlayEffect(const std::string& id, float detime);
    void DeEffect(const std::string& id) { SetEff(id, false); }

    /// Shows the warning for two seconds, turned to a node or to a point of the world.
    void EnterWarn(const engine::Node& target) { ShowWarn(target.Position()); }
    void ShowWarn(const engine::Vec3& direction);
    void DestroyWarn() { SetEff("warn", false); }

private:
    void OnCreate() override;
    /// A boss that is taken off the field must not come back with an effect whose timer went with the scene
    /// (docs/decisions.md).
    void OnDisable() override;
};

}  // namespace game
