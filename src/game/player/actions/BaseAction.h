#pragma once

#include "engine/base/Handle.h"
#include "game/core/GameDefine.h"

namespace engine {
class Animator;
}

namespace game {

class RoleController;

/// One thing that the role does with its body. Only the `ActionManager` starts and ends it.
class BaseAction : public engine::Object {
public:
    struct Owner {
        engine::Handle<engine::Animator> animator;
        engine::Handle<RoleController> role;
        int roleId = 0;
    };

    BaseAction(GameDefine::RoleActionType type, const Owner& owner);

    GameDefine::RoleActionType Type() const { return m_ActionType; }
    bool IsActive() const { return m_Act; }

    /// Runs the start again if the action is already active.
    void OnStart();
    void OnEnd(GameDefine::ActionEndType type);
    /// Starts the action if both ids are its own.
    void EventActionReceve(GameDefine::RoleActionType actionID, int roleID);
    /// Called every frame, active or not.
    virtual void Step() {}

    bool m_IsCanChange = true;  ///< While false, only a rule that breaks the action off can end it.

protected:
    static constexpr const char* kRecoverCall = "StateRecover";

    virtual void ActionHandle() {}
    virtual void ActionEndHandle() {}
    virtual void ActionBreakHandle() {}
    virtual void StateRecover() {}

    /// -1 while the role looks left, otherwise 1.
    float GetDir() const;
    /// Sets the whole body's pose.
    void SetState(GameDefine::RoleActionType state);
    /// Sets an animator parameter; with `isRecover`, `StateRecover` follows after `delay` seconds.
    void ChangeStateRecover(const char* name, GameDefine::RoleActionType state, bool isRecover = false,
                            float delay = 0);
    void SendUpIdle() const;

    engine::Handle<RoleController> m_RoleController;
    int m_RoleID;

private:
    engine::Handle<engine::Animator> m_animator;
    GameDefine::RoleActionType m_ActionType;
    bool m_Act = false;
};

}  // namespace game
