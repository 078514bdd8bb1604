#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The level's clock, which fails the battle when it runs out. The endless mode hides it with its parent.
class PlayTimeCount : public engine::Component {
public:
    /// Seconds used.
    int GetCostTime() const { return maxTime - m_secondsLeft; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void timeCount();
    void showTime();
    void sendCostTime();

    int maxTime = 0;
    int m_secondsLeft = 0;
    float m_time = 0;  ///< The game time of the last tick.
};

}  // namespace game
