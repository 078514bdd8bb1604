#pragma once

#include "engine/scene/Component.h"

namespace engine {
class NavAgent;
}

namespace game {

class PlayerData;

/// The node that carries both the role and its cameras. It walks to the role's cover, turns to face the battle, and
/// sways while a sniper's scope is up.
class PlayerRootController : public engine::Component {
public:
    /// The tags of `ROTATETOCENTER`. Any other turns this node alone.
    static constexpr int kTurnRoleOnly = 1;
    static constexpr int kTurnThenAim = 2;

    static float limitValue(float value, float upper, float lower);

    engine::Handle<engine::NavAgent> agent;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    void EventRun();
    bool HasArrived();
    void EventRotateToCenter(int tag);
    void EventSniperAim(bool aiming);
    engine::Routine Sway();

    engine::Handle<PlayerData> m_playerdata;

    engine::Vec3 m_curposition{0};
    bool m_beginMove = true;  ///< An arrival is yet to be reported.
    int m_equCount = 0;       ///< Frames spent standing since the run was asked for.

    bool m_IsSmoothRotate = false;
    engine::Quat m_targetRotation{1, 0, 0, 0};
    int m_RotateTag = 0;

    float m_SniperShake = 1;  ///< Degrees.
    bool m_IsShakeSnip = false;
    bool m_isSwaying = false;
};

}  // namespace game
