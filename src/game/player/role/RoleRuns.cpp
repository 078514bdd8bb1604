// RoleController: running from cover to cover, and which way the role faces.

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/enemy/turret/CannonsManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/role/CoversManager.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/PlayerRootController.h"
#include "game/player/role/RoleController.h"

namespace game {

using namespace engine;
using enum GameDefine::ActionEvent;

namespace {

constexpr float kShortestRun = 1;
// Pause between reaching a cover and RunStateRecover, which announces the arrival.
constexpr float kSettleSeconds = 0.5f;
constexpr float kTurnRate = 5;

// Tutorial codes.
constexpr int kGuideArrived = 2;
constexpr int kGuideSettled = 4;
constexpr float kGuideSettledSeconds = 3;

enum RunSide { kLeftEnd = 1, kRightEnd, kBetween };

// Drops the height, so that distances to a cover are measured along the ground.
Vec2 OnGround(const Vec3& point) {
    return {point.x, point.z};
}

}  // namespace

// Keeps the role, the covers manager and the listeners on the same direction; setting the field
// alone would leave the other two behind.
void RoleController::SetRunDir(int dir) {
    runDir = dir;
    m_coversManager->SetRunDir(dir);
    EventBus::Send(EventName::ROLEACTIONDIR, static_cast<float>(dir), m_RoleID);
}

void RoleController::DirRecover() {
    SetRunDir(1);
    EventBus::Send(EventName::MOVEDIR, -1);
}

// The new covers must be added before RunToFirstCover asks the manager for one.
void RoleController::SetCovers() {
    EndShockNow();
    SendBody(Event_ForceCrouch);
    m_coversManager->AddSceneCovers();
    m_cannonManager->AddSceneCannons();
    RunToFirstCover();
}

void RoleController::RunToFirstCover() {
    m_DirMove = -1;
    SendBody(Event_Run);
    m_IsFirstTarget = true;
    // A run that the last level left unfinished leads to a cover that may be gone.
    IsRunToTarget = false;
    // One step left of the second cover is the first.
    SetRunDir(-1);
    curIndex = 1;
    RoleRunToTarget();
    // Must follow RoleRunToTarget, which stores the position of the cover just chosen.
    TurnToTarget(m_PlayerData->m_TargetPos);
}

// Clearing the flag lets EventReachTarget accept the coming arrival even if the pose no longer
// shows a run.
void RoleController::BeginMove(int dir) {
    m_IsReachEnd = false;
    SetRunDir(dir);
}

void RoleController::RunByDirection() {
    RoleRunToTarget();
    // Already there, so no arrival would ever end the run action.
    if (!IsRunToTarget) SendBody(Event_Slide);
    // Read after the run is set up, since TakeNextCover may have replaced the direction with the
    // manager's.
    if (CheckIsPlayRole()) EventBus::Send(EventName::MOVEDIR, runDir);
}

void RoleController::RoleRunToTarget() {
    m_IsChangeCover = true;
    // A run under way keeps its cover; choosing again here would skip one.
    if (IsRunToTarget) return;
    TakeNextCover();
    // The next cover has been taken by now even if no run starts. At a distance of exactly 1 the
    // role stays put, and callers see that by IsRunToTarget remaining false.
    if (EventGetplayerDistence() > kShortestRun) {
        IsRunToTarget = true;
        SendBody(Event_Run);
    }
}

void RoleController::TakeNextCover() {
    const auto& next = m_coversManager->getNextItem(runDir, curIndex);
    // The manager has the last word on index and direction, so both are read back instead of being
    // worked out here.
    curIndex = m_coversManager->curIndex;
    SetRunDir(m_coversManager->RunDir());
    m_PlayerData->m_TargetPos = next.targetPosition;
    m_PlayerData->m_ShouldStop = next.ShouldStop;
    m_PlayerData->m_TarAngle = next.targetTransform->EulerAngles();
}

// Compares the points stored by the last UpdateRunToTarget and does not refresh them.
bool RoleController::IsWithinSlide() const {
    return glm::distance(m_CurPosition, m_TargetPosition) < kSlideDistance;
}

void RoleController::UpdateRunToTarget() {
    // This field takes the cover's point and the next one the role's; the distance is the same
    // either way round.
    m_CurPosition = OnGround(m_PlayerData->m_TargetPos);
    m_TargetPosition = OnGround(GetNode()->Position());
    if (!IsWithinSlide()) return;

    EventBus::Send(EventName::SLIDEBEGIN);
    SendBody(Event_Slide);
    if (m_PlayerData->m_ShouldStop) {
        reachTarget();
    } else {
        // Passes through this cover and heads on. RoleRunToTarget would return at once here, as
        // IsRunToTarget stays true until a cover that stops the run.
        TakeNextCover();
    }
}

void RoleController::EventReachTarget() {
    using enum GameDefine::RoleActionType;
    const auto pose = static_cast<GameDefine::RoleActionType>(EventGetPlayerCurState());
    const bool looksRunning = pose == E_RunRight || pose == E_RunLeft;
    // An arrival already handled is ignored once the pose has left the run. If the pose still
    // runs, the arrival is handled again to end it.
    if (m_IsReachEnd && !looksRunning) return;
    // The walk has ended without a slide, and nothing else would end the run action.
    if (looksRunning) SendBody(Event_ForceCrouch);
    reachTarget();
}

void RoleController::reachTarget() {
    // Released at once, so a new run can start during the settling time, while m_IsChangeCover
    // stays set until RunStateRecover.
    IsRunToTarget = false;
    m_IsReachEnd = true;
    Scheduler::After(this, "RunStateRecover", kSettleSeconds, [this] { RunStateRecover(); });
}

void RoleController::RunStateRecover() {
    m_IsChangeCover = false;
    if (m_IsFirstTarget) {
        EventBus::Send(EventName::ROTATETOCENTER, PlayerRootController::kTurnThenAim);
        // Ends the turning of the run-in: OnFixedStep makes one more step and then stops.
        m_IsFirstTarget = false;
        EventBus::Send(EventName::PLAYER_FIRST_ARRIVED);
    }
    AudioMusicManager::StopEffectByID(GameDefine::player_footstep1);
    CallLater("delayReach", kGuideSettledSeconds, [] { EventBus::Send(EventName::GUIDE_START, kGuideSettled); });

    const int last = m_coversManager->GetPosListCount() - 1;
    // With four covers, index 0 sends 1, index 3 sends 2, and 1 or 2 send 3. A single cover counts
    // as the left end, which is tested first.
    EventBus::Send(EventName::RUNSIDE, curIndex == 0 ? kLeftEnd : curIndex == last ? kRightEnd : kBetween);
    if (guide::Instance().getIntById(GuideManager::Instance().GetCurrentID(), "conditions_start") == kGuideArrived) {
        EventBus::Send(EventName::GUIDE_START, kGuideArrived);
    }
    EventBus::Send(EventName::PLAYARRIVE);
}

void RoleController::UpdatePlayer() {
    if (m_PlayerData->m_IsFirst) {
        // Direction 1 adds the right-hand stance to the base angles. This branch sets local
        // angles, the other one world angles.
        const Vec3 stance = runDir == 1 ? m_RightAngles : kZero;
        GetNode()->SetLocalEulerAngles(m_limitOrgAngles + m_PlayerData->m_cureentOrAngles + stance);
    } else {
        // A cover's forward points at the role.
        GetNode()->SetEulerAngles(m_PlayerData->m_TarAngle + Vec3(0, 180, 0));
    }
}

void RoleController::EventRotateToCenter(int tag) {
    if (tag == PlayerRootController::kTurnRoleOnly) TurnToTarget(m_PlayerData->m_TargetPos);
}

// Stores the request; the turning itself happens in OnFixedStep.
void RoleController::TurnToTarget(Vec3 point) {
    m_RotatetargettPosition = point;
    m_IsSmoothRotate = true;
}

void RoleController::OnFixedStep() {
    if (!m_IsSmoothRotate) return;
    Node& role = *GetNode();
    const Vec3 heading = m_RotatetargettPosition - role.Position();
    // Standing on the point gives no direction to look in, so the rotation is left alone.
    if (!Near(heading, kZero)) {
        // The run-in plays the leftward run, so the heading must lie to the role's left.
        const Quat target = Euler(EulerAngles(LookRotation(heading)) + Vec3(0, 90, 0));
        role.SetRotation(Slerp(role.Rotation(), target, Time::Delta() * kTurnRate));
    }
    // During the run-in the role keeps turning as it moves; at other times one request gives one
    // step.
    if (!m_IsFirstTarget) m_IsSmoothRotate = false;
}

}  // namespace game
