#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Rect;
}

namespace game {

class PlayerData;

/// Spreads the four arms of the fire crosshair while the gun fires, and flashes the hit marker. The role scatters its
/// shots by the spread, which is measured in scene units of 100 interface units.
class FireCrosshairEffect : public engine::Component {
public:
    /// After a shot of an automatic gun.
    void FireEffect();
    float GetMaxDistance() const;
    float GetCrossHairDistance() const { return m_spread; }

private:
    struct Arm {
        engine::Handle<engine::Rect> rect;
        engine::Vec2 rest{0};
        engine::Vec2 outwards{0};
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    bool IsSpreading() const;
    void GunFireHand();
    void CrosshairScale();
    void CrosshairRecover();
    void SetSpread(float spread);

    float m_fireDistance = 1.2f;     ///< Spread per second.
    float m_recoverDistance = 0.8f;  ///< Return per second.
    float m_fireTime = 0.055f;       ///< Seconds of spreading for one shot.
    float m_scaleTime = 0;           ///< The game time until which it spreads.
    float m_spread = 0;
    std::array<Arm, 4> m_arms;
    engine::Handle<PlayerData> m_playerData;
    engine::Vec2 m_hitV{56};
    engine::Handle<engine::Rect> m_crossFireHit;
};

}  // namespace game
