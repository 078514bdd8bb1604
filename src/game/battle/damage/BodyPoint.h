#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a collider that counts as a figure's trunk. One with neither this nor a `HitPoint` is a limb.
class BodyPoint : public engine::Component {};

}  // namespace game
