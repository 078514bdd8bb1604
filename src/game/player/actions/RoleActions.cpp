/*
 * Defines the role's actions and builds them in their visiting order. Each start hook sets a pose
 * through one of two animator parameters, one for the whole body and one for the upper body, and
 * most of the other work goes to the shared RoleController or out as bus events. An action does
 * not end itself: the slide, the reload and the weapon swap only send an event when their time is
 * up, and the state machine then decides what follows. Cleanup therefore belongs in the end and
 * break hooks, of which one runs for each OnEnd.
 */
#include "game/player/actions/RoleActions.h"

#include "engine/base/Time.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/role/RoleController.h"

namespace game {

using namespace engine;
using enum GameDefine::RoleActionType;

namespace {

// Binds the action type at compile time. The derived classes inherit a constructor that takes only
// the owner, which is what lets Make build them all in the same way.
template <GameDefine::RoleActionType kType>
class Action : public BaseAction {
public:
    explicit Action(const Owner& owner) : BaseAction(kType, owner) {}
};

// ---- The whole body

class ActionIdle : public Action<E_Idle> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_Idle);
        m_RoleController->CameraMoveFirst(FPSCameraController::GunView);
        m_RoleController->ShowSniperAimCross();
    }
};

class ActionFire : public Action<E_Fire> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_Fire);
        // A restart while the action is still active comes through here too, so each start calls
        // Shoot once.
        m_RoleController->Shoot();
    }
};

class ActionRun : public Action<E_Run> {
    using Action::Action;

    void ActionHandle() override {
        if (m_RoleController->m_DirMove > 0) {
            m_RoleController->RightMoveAct();
        } else {
            m_RoleController->LeftMoveAct();
        }
        // Taken from the facing before RunByDirection, so these events can name the other side
        // from the pose that is set at the end.
        EventBus::Send(GetDir() < 0 ? EventName::UILEFTMOVE : EventName::UIRIGHTMOVE);
        EventBus::Send(EventName::AGENTMOVE);
        m_RoleController->CameraMoveThird();
        m_RoleController->RunByDirection();
        // Only now is the direction final: a move past the last cover turns back.
        SetState(GetDir() < 0 ? E_RunLeft : E_RunRight);
    }
};

class ActionSlide : public Action<E_Slide> {
    using Action::Action;

    static constexpr float kSeconds = 0.15f;

    void ActionHandle() override {
        SetState(GetDir() < 0 ? E_SlideLeft : E_SlideRight);
        // The slide only asks for the crouch, through the event queue, and stays active until a
        // rule moves the role on. The role id goes with the event because other roles' events are
        // ignored.
        Scheduler::After(this, "SlideToCrouch", kSeconds, [this] {
            EventBus::Send(EventName::ACTIONEVENT, GameDefine::ActionEvent::Event_Crouch, m_RoleID);
        });
    }
};

class ActionCrouch : public Action<E_Crouch> {
    using Action::Action;

    void ActionHandle() override {
        SetState(GetDir() < 0 ? E_CrouchLeft : E_CrouchRight);
        m_RoleController->CameraMoveThird();
        m_RoleController->ShowSniperAimCross();
        EventBus::Send(EventName::UICROUCH);
    }
};

class ActionGrendeAim : public Action<E_GrenadesAim> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_GrenadesAim);
        m_RoleController->CameraMoveThird();
        m_RoleController->GrenadeAim();
        m_RoleController->SuspendAimAssist(true);
    }
    void ActionEndHandle() override { m_RoleController->SuspendAimAssist(false); }
    // Giving up the aim removes the grenade and calls the current weapon back. The normal end does
    // neither, so the grenade is still there for a throw that follows. Both must lift the
    // suspension of the aim assist that the start put in place.
    void ActionBreakHandle() override {
        m_RoleController->DestoryGrenades();
        m_RoleController->ChangeWeaponByCurID();
        EventBus::Send(EventName::GRENADE_GIVEUP);
        m_RoleController->SuspendAimAssist(false);
    }
};

/// It cannot end normally until the grenade has left the hand.
class ActionGrendeFire : public Action<E_GrenadesFire> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_GrenadesFire);
        m_RoleController->GrenadeFire();
        m_IsCanChange = false;
    }
    void ActionEndHandle() override {
        m_RoleController->ChangeWeaponByCurID();
        m_IsCanChange = false;
    }
    void ActionBreakHandle() override {
        // The flag tells whether the grenade is still in the hand. Broken off before the release,
        // it is false and the grenade is destroyed; after the release it is true and the grenade
        // in flight is left alone. The test must come before ActionEndHandle, which sets the flag
        // back to false.
        if (!m_IsCanChange) m_RoleController->DestoryGrenades();
        EventBus::Send(EventName::GRENADE_GIVEUP);
        ActionEndHandle();
    }
};

/// It cannot end normally until the launcher is on the shoulder.
class ActionRPGAim : public Action<E_RPG_Aim> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_RPG_Aim);
        // Set on every start, because the normal end leaves the flag as it is: a second aim would
        // otherwise count as ready at once, from the first one.
        m_IsCanChange = false;
        m_RoleController->RPGAim();
        m_RoleController->CameraMoveFirst(FPSCameraController::LauncherView);
        EventBus::Send(EventName::SNIPERAIM, false);
        m_RoleController->SuspendAimAssist(true);
    }
    void ActionEndHandle() override { m_RoleController->SuspendAimAssist(false); }
    void ActionBreakHandle() override {
        // The role hears this too, and puts the launcher away.
        EventBus::Send(EventName::RPG_GIVEUP);
        m_IsCanChange = false;
        m_RoleController->SuspendAimAssist(false);
    }
};

class ActionRPGFire : public Action<E_RPG_Fire> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_RPG_Fire);
        m_RoleController->RPGFire();
    }
    // After a normal end the launcher is removed here. After a break that is left to whoever hears
    // RPG_GIVEUP.
    void ActionEndHandle() override {
        m_RoleController->DestoryRPG();
        m_RoleController->ChangeWeaponByCurID();
    }
    void ActionBreakHandle() override { EventBus::Send(EventName::RPG_GIVEUP); }
};

class ActionCall : public Action<E_AvatarSkill> {
    using Action::Action;

    static constexpr int kGuideAirstrike = 52;

    void ActionHandle() override {
        SetState(E_AvatarSkill);
        EventBus::Send(EventName::SKILL_ACT);
        EventBus::Send(EventName::GUIDE_FINISH, kGuideAirstrike);
        m_RoleController->AddShock();
        m_RoleController->CameraMoveThird();
        m_RoleController->ShowSniperAimCross();
    }
};

class ActionDead : public Action<E_Dead> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_Dead);
        m_RoleController->DeadHandle();
    }
    // Only the normal end revives the role; a break has no hook here and does nothing more.
    void ActionEndHandle() override { m_RoleController->Resurgence(); }
};

class ActionVictory : public Action<E_Vectory> {
    using Action::Action;

    void ActionHandle() override {
        SetState(E_Vectory);
        m_RoleController->CameraMoveThird();
        m_RoleController->ChangeWeaponByCurID();
    }
};

// ---- The upper body

class ActionUpIdle : public Action<E_UpIdle> {
    using Action::Action;

    // Leaves the whole body's pose alone and starts no recovery timer, so the upper body rests
    // until another action takes it.
    void ActionHandle() override { ChangeStateRecover(GameDefine::UpActionString, E_UpIdle); }
};

/// Only the pose and the sound: the HUD times the refill of the magazine.
class ActionReload : public Action<E_Reload> {
    using Action::Action;

    static constexpr float kGuardSeconds = 5;

    void ActionHandle() override {
        // The pose is held for 2 seconds if Reload returns more than 0, otherwise for 1. Both are
        // well below the guard of 5 seconds, so in the normal course the timer comes first.
        const float holdSeconds = m_RoleController->Reload() > 0 ? 2 : 1;
        ChangeStateRecover(GameDefine::UpActionString, GetDir() < 0 ? E_ReloadRight : E_ReloadLeft, true, holdSeconds);
        m_timeCount = kGuardSeconds;
        // Starting again during a reload runs this hook again. The exchange lets the first start
        // send the event and keeps the repeats silent, until the recovery or the end sets the flag
        // once more.
        if (std::exchange(m_IsActUI, false)) EventBus::Send(EventName::UIADDBULLET, m_RoleController->m_ReloadType);
    }
    void StateRecover() override {
        SendUpIdle();
        m_RoleController->ReloadTimeReset();
        m_IsActUI = true;
    }
    void Step() override {
        if (!IsActive()) return;
        m_timeCount -= Time::Delta();
        // Sent again every frame from then on, until the state machine ends the action, so one
        // refused event does not leave the role stuck in the reload.
        if (m_timeCount < 0) SendUpIdle();
    }
    void ActionEndHandle() override {
        SendUpIdle();
        Scheduler::Cancel(kRecoverCall);
        m_IsActUI = true;
    }
    void ActionBreakHandle() override { ActionEndHandle(); }

    float m_timeCount = kGuardSeconds;  ///< Until it ends itself, should its timer have been lost.
    bool m_IsActUI = true;              ///< The HUD has not heard of this reload yet.
};

class ActionSwap : public Action<E_SwapWeapon> {
    using Action::Action;

    static constexpr float kSeconds = 0.2f;

    void ActionHandle() override {
        // After 0.2 seconds StateRecover asks for the upper body's idle. SwapWeaponEnd waits for
        // the normal end of the action, not for this timer.
        ChangeStateRecover(GameDefine::UpActionString, E_SwapWeapon, true, kSeconds);
        m_RoleController->SwapWeapon();
        EventBus::Send(EventName::UICHANGEWEAPON);
    }
    void StateRecover() override { SendUpIdle(); }
    void ActionEndHandle() override { m_RoleController->SwapWeaponEnd(); }
};

template <class... Actions>
std::vector<std::unique_ptr<BaseAction>> Make(const BaseAction::Owner& owner) {
    // The fold over the comma operator runs from left to right, so the order of the template
    // arguments becomes the order of the vector.
    std::vector<std::unique_ptr<BaseAction>> actions;
    (actions.push_back(std::make_unique<Actions>(owner)), ...);
    return actions;
}

}  // namespace

std::vector<std::unique_ptr<BaseAction>> MakeRoleActions(const BaseAction::Owner& owner) {
    // The position in this list, not the value of the enum, decides when an action is visited. A
    // new action class has no effect until it is named here.
    return Make<ActionIdle, ActionFire, ActionGrendeAim, ActionGrendeFire, ActionRun, ActionSlide, ActionCrouch,
                ActionDead, ActionReload, ActionRPGAim, ActionRPGFire, ActionSwap, ActionVictory, ActionUpIdle,
                ActionCall>(owner);
}

}  // namespace game
