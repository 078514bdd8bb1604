#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// Hides its node a moment after every showing.
class TimedFlash : public engine::Component {
private:
    void OnEnable() override;
    void OnFrame() override;

    float m_showTime = 0.1f;
    float m_lastTime = 0;
};

class MuzzleFlash : public TimedFlash {};

/// An ally's flash, which no holder collects.
class MuzzleFlashFriend : public TimedFlash {
public:
    /// A count of 10000 puts it out.
    void Shoot(int shootCount);
};

/// Holds the flashes of one gun.
class MuzzleFlashOwer : public engine::Component {
public:
    /// Collects the flashes below it, hidden ones too.
    void SetMuzzleFlash();
    /// Takes the number of the shot, or -1 when the firing stops.
    void Shoot(int attackCount);

private:
    std::vector<engine::Handle<MuzzleFlash>> m_flash;
};

}  // namespace game
