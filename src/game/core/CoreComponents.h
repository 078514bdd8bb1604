#pragma once

namespace game {

/// Names the layers and registers the components of start-up, sound and the debug overlays.
void RegisterCoreComponents();

}  // namespace game
