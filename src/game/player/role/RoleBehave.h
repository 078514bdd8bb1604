#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerData;

/// Drives a role's animator by direct calls, for a figure that has no `ActionManager`.
class RoleBehave : public engine::Component {
public:
    static void Describe(engine::ComponentType<RoleBehave>& type);

    float GetTargetDis() const;
    int GetRoleState() const;
    bool GetIsShoot() const { return m_IsShoot; }
    bool GetIsArrived() const { return m_IsArrived; }
    bool GetIsDead() const { return m_IsDead; }

    void RoleWalk();
    void RoleRun();
    void RoleSlide();
    void RoleCrouch(bool crouch);
    void RoleFire(bool fire);
    void RoleDie();
    void RoleDead() { RoleDie(); }
    void RoleIdle();
    void RoleGrenadesAim();
    void RoleGrenadesFire();
    void RoleReload();
    void RoleSwapWeapon();
    /// Sets an animator parameter; with `isRecover` it falls back to 0 a moment later.
    void ChangeStateRecover(const std::string& name, GameDefine::RoleActionType state, bool isRecover = false);
    /// Plays `newClip` in place of "die_stand".
    void ChangeClip();

    engine::Handle<PlayerData> RoleData;
    engine::Vec3 m_targetPosition{0};
    float runDir = 0;  ///< Negative is left.
    int m_RoleID = 0;
    std::string newClip;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetState(GameDefine::RoleActionType state);
    void SendCrouch();
    void IgnoreClipEvent() {}
    engine::Routine Recover(std::string name);

    engine::Handle<engine::Animator> m_animator;
    bool m_IsShoot = false;
    bool m_IsArrived = false;
    bool m_IsDead = false;
};

/// Takes the role's clip events and does nothing, for a model that is only shown.
class AniOver : public engine::Component {
public:
    static void Describe(engine::ComponentType<AniOver>& type);

private:
    void Ignore() {}
};

}  // namespace game
