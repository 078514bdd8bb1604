#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The faint line that hangs along the aim for a moment after a shot.
class PlayerLaser : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerLaser>& type);

    void Shoot();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Handle<engine::LineRenderer> lRenderer;
    float minWidth = 0.008f;
    float m_enableTime = -1;  ///< Game time of the last shot.
    float m_enableTimeC = 0;  ///< Seconds that the line stays.
};

}  // namespace game
