#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps a label that stands in the world as large on screen as the HUD would draw it, at any distance and zoom.
class SteadySize : public engine::Component {
private:
    void OnLateFrame() override;
};

}  // namespace game
