#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On the figure of the role or of a unit. The node above it snaps from one facing to the next; this turns the figure
/// after it.
class BodyTurn : public engine::Component {
public:
    static void Describe(engine::ComponentType<BodyTurn>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float m_rate = 18;  ///< Share of the remaining turn made per second.
    engine::Quat m_facing{1, 0, 0, 0};
};

}  // namespace game
