#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps a label that stands in the world as large on screen as the HUD would draw it, at any distance and zoom.
/// Put it on the node of the canvas: text that is scaled down within a canvas is drawn coarsely.
class SteadySize : public engine::Component {
private:
    void OnLateFrame() override;
};

}  // namespace game
