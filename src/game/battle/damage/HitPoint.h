#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the collider that counts as a figure's head.
class HitPoint : public engine::Component {};

}  // namespace game
