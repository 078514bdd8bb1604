/*
 * Turns direct calls into integer parameters of the animator. Body states go to ActionString and
 * stay until the next call, while reload and swap go to UpActionString and return to 0 by a timed
 * routine. Clip events come back through the operations named in Describe, where the ends of a
 * grenade throw and a rocket shot ask for a crouch and the others do nothing. The animator is
 * fetched in the first frame, so the calls that drive it must wait until then.
 */
#include "game/player/role/RoleBehave.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;
using enum GameDefine::RoleActionType;

namespace {

constexpr int kUpperLayer = 1;
constexpr float kRecoverSeconds = 0.15f;

}  // namespace

void RoleBehave::Describe(ComponentType<RoleBehave>& type) {
    type.Field("RoleData", &RoleBehave::RoleData);
    type.Field("m_targetPosition", &RoleBehave::m_targetPosition);
    type.Field("runDir", &RoleBehave::runDir);
    type.Field("m_RoleID", &RoleBehave::m_RoleID);
    type.Field("newClip", &RoleBehave::newClip);

    type.Operation("AniGrenadeFireEnd", &RoleBehave::SendCrouch);
    type.Operation("AniEventRPGFireEnd", &RoleBehave::SendCrouch);
    for (const char* event :
         {"AniEventAimBegin", "AniEventFireBegin", "AniGrenadeAimEnd", "AniEventCrouchBegin", "AniEventReloadBegin",
          "AniEventStandEnd", "AniGrenadeFire", "AniEventFireEnd", "AniEventSucessEnd", "AniEventDieEnd",
          "AniEventSwapEnd", "AniEventCrouchEnd", "AniEventThrowEnd", "ThrowGrenades"}) {
        type.Operation(event, &RoleBehave::IgnoreClipEvent);
    }
}

void RoleBehave::OnCreate() {
    if (!RoleData) RoleData = GetNode()->Get<PlayerData>();
}

void RoleBehave::OnFirstFrame() {
    m_animator = GetNode()->Require<Animator>();
    m_animator->SetLayerWeight(kUpperLayer, 1);
}

float RoleBehave::GetTargetDis() const {
    return Distance(m_targetPosition, GetNode()->Position());
}

int RoleBehave::GetRoleState() const {
    return m_animator->GetInt(GameDefine::ActionString);
}

// Fades straight to the clip's state and leaves ActionString alone, so GetRoleState goes on
// reporting the value set before.
void RoleBehave::RoleWalk() {
    m_animator->CrossFadeByShare("move_cover", 0.1f);
}

void RoleBehave::RoleRun() {
    // A direction of 0 counts as right, here as in the slide and the crouch.
    SetState(runDir < 0 ? E_RunLeft : E_RunRight);
}

void RoleBehave::RoleSlide() {
    SetState(runDir < 0 ? E_SlideLeft : E_SlideRight);
}

void RoleBehave::RoleCrouch(bool crouch) {
    SetState(!crouch ? E_Idle : runDir < 0 ? E_CrouchLeft : E_CrouchRight);
}

void RoleBehave::RoleFire(bool fire) {
    SetState(fire ? E_Fire : E_Idle);
}

void RoleBehave::RoleDie() {
    SetState(E_Dead);
}

void RoleBehave::RoleIdle() {
    SetState(E_Idle);
}

void RoleBehave::RoleGrenadesAim() {
    SetState(E_GrenadesAim);
}

void RoleBehave::RoleGrenadesFire() {
    SetState(E_GrenadesFire);
}

void RoleBehave::RoleReload() {
    // Set again in case the layer's weight was lowered since the first frame; at 0 the reload
    // would not show.
    m_animator->SetLayerWeight(kUpperLayer, 1);
    ChangeStateRecover(GameDefine::UpActionString, E_Reload, true);
}

void RoleBehave::RoleSwapWeapon() {
    ChangeStateRecover(GameDefine::UpActionString, E_SwapWeapon, true);
}

void RoleBehave::SetState(GameDefine::RoleActionType state) {
    ChangeStateRecover(GameDefine::ActionString, state);
}

void RoleBehave::ChangeStateRecover(const std::string& name, GameDefine::RoleActionType state, bool isRecover) {
    m_animator->SetInt(name, static_cast<int>(state));
    if (isRecover) StartRoutine(Recover(name));
}

// The name is taken by value, because the routine outlives the call and a reference could dangle
// after the wait.
Routine RoleBehave::Recover(std::string name) {
    co_await Seconds{kRecoverSeconds};
    m_animator->SetInt(name, 0);
}

void RoleBehave::ChangeClip() {
    // If the clip cannot be loaded, the controller stays as it is.
    if (auto clip = Clip::Load(newClip))
        m_animator->SetController(m_animator->Controller()->WithClip("die_stand", clip));
}

void RoleBehave::SendCrouch() {
    // Goes over the bus with the role's id instead of setting the animator here.
    EventBus::Send(EventName::ACTIONEVENT, GameDefine::ActionEvent::Event_Crouch, m_RoleID);
}

void AniOver::Describe(ComponentType<AniOver>& type) {
    for (const char* event : {"AniGrenadeFireEnd", "AniEventCrouchEnd", "AniEventFireBegin", "AniEventFireEnd",
                              "AniEventRPGFireEnd", "AniEventAimBegin", "AniGrenadeFire", "AniEventCrouchBegin",
                              "AniEventReloadBegin", "AniEventReloadEnd", "AniEventRPGAimEnd"}) {
        type.Operation(event, &AniOver::Ignore);
    }
}

}  // namespace game
