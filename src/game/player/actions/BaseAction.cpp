/*
 * Holds what the role's actions share: the active flag, the start and end hooks, and access to the
 * animator. OnStart and OnEnd set the flag first and then call the derived class's hook, so a hook
 * already sees the new state. Poses reach the animator as integers, and a pose with a recovery
 * time comes back through StateRecover.
 */
#include "game/player/actions/BaseAction.h"

#include "engine/animation/Animator.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"

namespace game {

using GameDefine::RoleActionType;

BaseAction::BaseAction(RoleActionType type, const Owner& owner)
    : m_RoleController(owner.role), m_RoleID(owner.roleId), m_animator(owner.animator), m_ActionType(type) {}

void BaseAction::OnStart() {
    m_Act = true;
    ActionHandle();
}

void BaseAction::OnEnd(GameDefine::ActionEndType type) {
    m_Act = false;
    if (type == GameDefine::ActionEndType::T_Break) {
        ActionBreakHandle();
    } else {
        ActionEndHandle();
    }
}

void BaseAction::EventActionReceve(RoleActionType actionID, int roleID) {
    if (roleID == m_RoleID && actionID == m_ActionType) OnStart();
}

float BaseAction::GetDir() const {
    // A value of exactly 0 counts as looking right.
    return m_animator->GetFloat("Dir") < 0 ? -1.f : 1.f;
}

void BaseAction::SetState(RoleActionType state) {
    ChangeStateRecover(GameDefine::ActionString, state);
}

void BaseAction::ChangeStateRecover(const char* name, RoleActionType state, bool isRecover, float delay) {
    m_animator->SetInt(name, static_cast<int>(state));
    if (isRecover) engine::Scheduler::After(this, kRecoverCall, delay, [this] { StateRecover(); });
}

void BaseAction::SendUpIdle() const {
    engine::EventBus::Send(EventName::UPACTIONEVENT, GameDefine::ActionEvent::Event_UpIdle, m_RoleID);
}

}  // namespace game
