#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

/// The flash, trail and burst on the item board when a battle buff is bought. The burst reveals the buff.
class BufferEffect : public engine::Component {
public:
    /// `target`: where the buff is shown, in window pixels; the trail flies there from the card and bursts on it.
    /// Without one, it takes the path that it was drawn with.
    void PlayBuffEffect(std::optional<engine::Vec2> target);

private:
    void showTuoWeiEffect();
    void showBoomEffect();
    void resetEffect();
};

}  // namespace game
