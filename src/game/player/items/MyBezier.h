#pragma once

#include "engine/scene/Component.h"
#include "game/core/util/Bezier.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Draws the arc from the role's throwing hand to the point under the crosshair.
class MyBezier : public engine::Component {
public:
    static void Describe(engine::ComponentType<MyBezier>& type);

private:
    void OnLateFrame() override;

    Bezier myBezier;
    engine::Handle<engine::LineRenderer> Yellowline;
    float hSliderValue0 = 3;  ///< Height of both control points above their ends.
    float hSliderValue1 = 0;  ///< Their sideways offset.
};

}  // namespace game
