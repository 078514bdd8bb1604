/*
 * Turns and moves the node that carries the battle camera, under drags, the aim assist and a few
 * scripted turns. Drags work from the stored m_RootAngle, not from the node, so the assist and the
 * centring turn copy the node's angles back through ReportAngles when they have turned it. The
 * assist is a small state machine stepped by OnFrame: None waits, Detect looks for an enemy, Move
 * turns one step and then returns to Detect, or to None once on target. OnFirstFrame supplies the
 * rest angles and player data that a drag relies on, so it has to run first.
 */
#include "game/player/camera/CameraRootController.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/HitPoint.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/Logger.h"
#include "game/enemy/EnemyModel.h"
#include "game/player/BattleInput.h"
#include "game/player/camera/Angles.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

const Vec3 kBattleAngles{5, 0, 0};  ///< In the world: every battle lies towards +z.
constexpr float kCentringRate = 10;
constexpr float kCentredWithin = 4.5f;

constexpr float kAssistPause = 0.25f;
constexpr float kNearestAssist = 5;
constexpr float kOnTargetDegrees = 0.1f;

constexpr float kVictoryPitch = -8;

}  // namespace

// The angle limits start as zero vectors and get their values through these names. Left at zero,
// they make limit() hold a drag at the rest angles.
void CameraRootController::Describe(ComponentType<CameraRootController>& type) {
    type.Field("m_limitAnglesUp", &CameraRootController::m_limitAnglesUp);
    type.Field("m_limitAnglesDown", &CameraRootController::m_limitAnglesDown);
    type.Field("m_fallOffset", &CameraRootController::m_fallOffset);
    type.Field("yFactor", &CameraRootController::yFactor);
    type.Field("SphereRadius", &CameraRootController::SphereRadius);
    type.Field("detectDistance", &CameraRootController::detectDistance);
    type.Field("aimAssistSpeed", &CameraRootController::aimAssistSpeed);
}

void CameraRootController::OnCreate() {
    const int stored = PlayerDataManager::GetInstance().P_playerinfo.m_TouchSen;
    // A stored value of zero or less counts as unset and leaves the default of 50.
    if (stored > 0) m_cameraMoveSpeed = static_cast<float>(stored);
    m_camera = GetNode()->GetInChildren<Camera>();
    m_restPosition = GetNode()->LocalPosition();
    // Used later as the local position itself, not as an offset from m_restPosition.
    m_vectoyPosition = GetNode()->Rotation() * Vec3(-0.25f, -0.45f, -1);

    Answer(EventName::GETCAMARE, [this] { return this; });
    Listen(EventName::SIGHTENEMY, [this](int onTarget) { m_IsAimed = onTarget == 1; });
    Listen(EventName::GAMESUCESS, [this] {
        StartRoutine(VictoryTurn());
        GlideTo(m_vectoyPosition);
    });
    // The rig draws back while the role falls: from behind the cover the camera would lose him below the picture.
    Listen(EventName::GAMEFAIL_ROLEDEAD, [this] { GlideTo(m_restPosition + m_fallOffset); });
    Listen(EventName::RESURGENCE, [this] { GlideTo(m_restPosition); });
}

void CameraRootController::OnFirstFrame() {
    m_RootAngle = m_limitOrgAngles = GetNode()->LocalEulerAngles();
    m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
}

void CameraRootController::SetCameraMoveSpeed(float speed) {
    m_cameraMoveSpeed = speed;
    auto& info = PlayerDataManager::GetInstance().P_playerinfo;
    // The cast drops the fraction: 62.7 applies at once, but 62 is what gets stored.
    info.m_TouchSen = static_cast<int>(speed);
    SaveManager::Instance().SavePlayerInfo(info);
}

// ---- Dragging

void CameraRootController::UpDateCameraRoot(Vec2 delta) {
    if (PlayerDataManager::GetInstance().m_IsGameOver || delta == Vec2(0)) return;
    const float base = m_playerData->m_IsFirst ? m_playerData->WeaponData()->aim_angle : m_UpAngle;
    // Sensitivity doubles the speed for each 50 points: 0 gives 1 times the base, 50 gives 2 and
    // 100 gives 4. With a base of 100 and sensitivity 50, a sideways drag of 0.1 turns 20 degrees.
    const float scale = base * std::exp2(m_cameraMoveSpeed / 50);

    const Vec3& rest = m_limitOrgAngles;
    const Vec3 upper = rest + m_limitAnglesUp;
    const Vec3 lower = rest - m_limitAnglesDown;
    // Pitch is subtracted because a smaller x looks further up. Roll is forced to zero.
    m_RootAngle = {limit(m_RootAngle.x - yFactor * delta.y * scale, upper.x, lower.x, rest.x),
                   limit(m_RootAngle.y + delta.x * scale, upper.y, lower.y, rest.y), 0};
    GetNode()->SetLocalEulerAngles(m_RootAngle);
    m_playerData->m_cureentOrAngles = m_RootAngle - rest;
}

// Unwound or not, the angle ends within the limits (docs/decisions.md).
float CameraRootController::limit(float value, float upper, float lower, float centre) {
    // With centre 0 and limits of -20 and 20, 350 unwinds to -10 and stays there; clamped directly
    // it would jump to 20. One turn at most is undone, and std::clamp needs lower not to exceed
    // upper.
    if (value > centre + 180) value -= 360;
    if (value < centre - 180) value += 360;
    return std::clamp(value, lower, upper);
}

void CameraRootController::OnDrag() {
    m_bDraging = true;
    m_TargetTransform = nullptr;
}

void CameraRootController::OnDrop() {
    m_bDraging = false;
    // Going through None puts the pause of tick() between letting go and the next search.
    aimStatus = AssistAimStatus::None;
}

void CameraRootController::ReportAngles() {
    m_RootAngle = GetNode()->LocalEulerAngles();
    EventBus::Send(EventName::CUR_ANGLE, m_RootAngle - m_limitOrgAngles);
}

// ---- Aim assist

void CameraRootController::OnFrame() {
    // Returning here leaves aimStatus as it is, so the assist later resumes from the same state.
    if (m_isAssistSuspended || !PlayerDataManager::GetInstance().IsAssistAim()) return;
    // A close-up turns the camera itself, and would undo each turn of the rig until the rig stood askew.
    if (!m_camera->GetNode()->Require<FPSCameraController>()->IsEnabled()) return DropTarget();
    switch (aimStatus) {
        case AssistAimStatus::None:
            // None lasts for many frames; without this guard each of them would start another
            // pause.
            if (!once) StartRoutine(tick());
            break;
        case AssistAimStatus::Detect:
            DetectTarget();
            break;
        case AssistAimStatus::Move:
            TurnToTarget();
            break;
        case AssistAimStatus::Finish:
            break;
    }
}

Routine CameraRootController::tick() {
    once = true;
    co_await Seconds{kAssistPause};
    aimStatus = AssistAimStatus::Detect;
    once = false;
}

bool CameraRootController::AimMoveEnable() const {
    const bool fingerMoves =
        std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Moved; });
    // Once the crosshair is on the enemy and the turn has arrived, the assist rests until
    // SIGHTENEMY reports the target lost.
    return !fingerMoves && !(m_IsAimed && m_IsArrTarget);
}

void CameraRootController::DetectTarget() {
    if (m_bDraging || !AimMoveEnable()) return;
    const Node& eye = *m_camera->GetNode();
    const auto hit =
        Physics::CastSphere(eye.Position(), SphereRadius, eye.Forward(), detectDistance, Layers::Bit(Layers::Enemy));
    const auto* enemy = hit ? ColliderCache::Instance().GetRoot(hit->collider->GetNode())->Get<EnemyModel>() : nullptr;
    if (!enemy) return;

    const Vec3 apart = enemy->GetNode()->Position() - eye.Position();
    // Height is left out: an enemy 4 away on the ground and 10 below counts as 4 and is dropped.
    if (Length({apart.x, 0, apart.z}) < kNearestAssist || enemy->Enemy_CurrentHp() <= 0) return DropTarget();

    // The chosen zone is kept between steps, so the aim does not flip between head and body while
    // the rig turns.
    if (!m_TargetTransform) m_TargetTransform = NearestZone(*enemy);
    // The camera has local angles of its own, such as recoil, so they are taken off to leave the
    // rig's share: a look yaw of 30 with a camera yaw of 2 asks 28 of the rig.
    targetAngle = EulerAngles(LookRotation(m_TargetTransform->Position() - eye.Position())) - eye.LocalEulerAngles();
    aimStatus = AssistAimStatus::Move;
    m_IsArrTarget = false;
}

Node* CameraRootController::NearestZone(const EnemyModel& enemy) const {
    Node* head = enemy.m_hitPoint->GetNode();
    if (enemy.m_bodyPoint.empty()) {
        Logger::LogError("target is null !");
        return head;
    }
    Node* body = enemy.m_bodyPoint.back()->GetNode();
    // On the screen alone: the depth of a point has nothing to compare with in the centre of the screen.
    const auto offCentre = [&](const Node* zone) {
        return glm::distance(Vec2(m_camera->WorldToScreen(zone->Position())), Screen::Size() * 0.5f);
    };
    return offCentre(head) > offCentre(body) ? body : head;
}

void CameraRootController::TurnToTarget() {
    // A finger that is down but still does not cancel this step; DetectTarget then waits for the
    // drop.
    if (m_bDraging && !AimMoveEnable()) {
        aimStatus = AssistAimStatus::None;
        return;
    }
    Node& rig = *GetNode();
    const Quat target = Euler(targetAngle);
    if (m_IsAimed && Angle(rig.Rotation(), target) < kOnTargetDegrees) {
        m_IsArrTarget = true;
        DropTarget();
    } else {
        // Measures again before the next step, since the enemy or the camera may have moved.
        aimStatus = AssistAimStatus::Detect;
    }
    rig.SetRotation(Slerp(rig.Rotation(), target, Time::Delta() * aimAssistSpeed));
    // After the turn, so that a drag that follows starts where the rig stands and does not pull it back a step.
    ReportAngles();
}

void CameraRootController::DropTarget() {
    aimStatus = AssistAimStatus::None;
    m_TargetTransform = nullptr;
}

// ---- Turns of its own

void CameraRootController::OnFixedStep() {
    if (!m_IsSmoothRotate) return;
    Node& rig = *GetNode();
    rig.SetRotation(Nlerp(rig.Rotation(), Euler(kBattleAngles), Time::Delta() * kCentringRate));
    // The turn ends near the goal without snapping to it. If Delta is 0.02, a step covers a fifth
    // of the way, so 10 degrees shrink to 8, 6.4, 5.12 and 4.1, which ends it.
    m_IsSmoothRotate = EulerDistance(rig.EulerAngles(), kBattleAngles) >= kCentredWithin;
    BattleInput::AllowLooking(!m_IsSmoothRotate);
    if (m_IsSmoothRotate) return;
    BattleInput::BlockForTurn(false);
    ReportAngles();
}

Routine CameraRootController::VictoryTurn() {
    const Vec3 from = GetNode()->LocalEulerAngles();
    // The signed way to go: from a pitch of 5 to -8 it is -13, so halfway through the pitch is
    // -1.5. Clamp01 makes the last frame land exactly on the goal.
    const Vec3 turn{DeltaAngle(from.x, kVictoryPitch), DeltaAngle(from.y, m_limitOrgAngles.y), 0};
    for (float done = 0; done < 1;) {
        done += Time::Delta();
        GetNode()->SetLocalEulerAngles(Vec3(from.x, from.y, 0) + turn * Clamp01(done));
        co_await NextFrame{};
    }
}

void CameraRootController::GlideTo(Vec3 position) {
    // Two glides at once would pull towards different places, as when a revival follows soon after
    // a death.
    StopRoutines("Glide");
    StartRoutine(Glide(position), "Glide");
}

Routine CameraRootController::Glide(Vec3 position) {
    for (float left = 3; left > 0; left -= Time::Delta()) {
        // Covers a share of the remaining way, so it slows as it nears. At 60 frames a second
        // about a ten-thousandth of the distance is left after the three seconds.
        GetNode()->SetLocalPosition(Lerp(GetNode()->LocalPosition(), position, 3 * Time::Delta()));
        co_await NextFrame{};
    }
}

}  // namespace game
