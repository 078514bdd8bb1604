#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The flash, trail and burst on the item board when a battle buff is bought. The burst reveals the buff.
class BufferEffect : public engine::Component {
public:
    void PlayBuffEffect();

private:
    void showTuoWeiEffect();
    void showBoomEffect();
    void resetEffect();
};

}  // namespace game
