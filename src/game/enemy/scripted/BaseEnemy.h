#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace engine {
class Animator;
}

namespace game {

/// The body of a figure that a scene walks about with the role's animator and a tree of its own.
class BaseEnemy : public engine::Component {
public:
    using Action = GameDefine::RoleActionType;

    static void Describe(engine::ComponentType<BaseEnemy>& type);

    int GetRoleState() const;
    float GetTargetDis() const { return 10; }
    bool GetIsShoot() const { return m_IsShoot; }
    bool GetIsDead() const { return m_IsDead; }
    /// Whether it is within a metre of the point along x and along z, height aside, or has been of any point since
    /// the flag was cleared.
    bool CheckIsArrived(const engine::Vec3& point);

    // These remember their action, and do not start it again.
    void RoleActbyType(Action action);
    void RoleIdle() { RoleActbyType(Action::E_Idle); }
    void RoleRun() { ActToSide(Action::E_RunLeft, Action::E_RunRight); }
    void RoleSlide() { ActToSide(Action::E_SlideLeft, Action::E_SlideRight); }
    void RoleCrouch(bool on);

    void RoleReload();
    void RoleFire(bool fire) { Show(fire ? Action::E_Fire : Action::E_Idle); }
    void RoleDie() { Show(Action::E_Dead); }
    void RoleDead() { Show(Action::E_Dead); }
    void RoleGrenadesAim() { Show(Action::E_GrenadesAim); }
    void RoleGrenadesFire() { Show(Action::E_GrenadesFire); }
    void RoleWalk();
    void RoleSwapWeapon();

    float runDir = 1;  ///< Negative is left.
    int m_RoleID = 0;
    bool m_IsDead = false;
    bool m_IsShoot = false;
    bool m_IsArrived = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Show(Action action);
    void ActToSide(Action left, Action right);
    void Ignore() {}

    engine::Handle<engine::Animator> m_animator;
    Action m_RoleActionType = Action::E_Idle;
};

/// That figure's path: every active node with "blindage_" in its name, in the scene's order.
class PathManager : public engine::Component {
public:
    static std::vector<engine::Node*> FindWayPoints();

    /// Past the end, the last point. Without any, where the figure stands.
    engine::Vec3 GetMovePoint(int index) const;
    engine::Vec3 GetlastPoint() const { return GetMovePoint(static_cast<int>(m_WayPointsTr.size())); }
    std::vector<engine::Vec3> GetPathPoints() const;

private:
    void OnFirstFrame() override;

    std::vector<engine::Handle<engine::Node>> m_WayPointsTr;
};

}  // namespace game
