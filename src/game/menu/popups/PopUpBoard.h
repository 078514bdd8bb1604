#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the board of a pop-up's template: the pop-up manager rings each such board with the halo as it opens the
/// pop-up, and looks no further inside it.
class PopUpBoard : public engine::Component {};

}  // namespace game
