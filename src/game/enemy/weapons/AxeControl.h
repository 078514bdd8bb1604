#pragma once

#include "game/enemy/weapons/Lobbed.h"

namespace game {

/// The shield king's pooled axe. It hurts the role if he is where it lands, or just beyond.
class AxeControl : public Lobbed {
public:
    void ThrowAxe(engine::Vec3 target, float radius, float damage, float time);

private:
    void Land();

    float m_radius = 0;  ///< How far beyond its target it reaches.
    float m_damage = 0;
};

}  // namespace game
