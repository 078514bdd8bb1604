#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A tracer. The shooter shows it at the muzzle; it flies forward, as far as `PROJECTEND` tells it, and hides itself.
class SimpleBullet : public engine::Component {
public:
    static void Describe(engine::ComponentType<SimpleBullet>& type);

private:
    static constexpr float kRange = 10000;

    void OnCreate() override;
    void OnEnable() override { dist = kRange; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void ProjectEnd(engine::Vec3 point);

    float speed = 210;  ///< Metres a second.
    float m_lifeTime = 0.5f;
    float dist = kRange;  ///< Metres that this showing may still fly.
    float spawnTime = 0;
};

}  // namespace game
