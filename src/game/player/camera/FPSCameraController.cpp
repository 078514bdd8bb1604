#include "game/player/camera/FPSCameraController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/effects/ShockScreenCtrl.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/util/GameCommomHandle.h"
#include "game/player/BattleInput.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/guns/Shoot.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNarrowFov = 15;  ///< Of the launcher and of the ride on the last bullet.
constexpr const char* kReaimRoutine = "Reaim";
constexpr float kReaimDelay = 0.25f;
constexpr float kReaimSeconds = 0.5f;
constexpr float kVictoryFovBegin = 40;
constexpr float kVictoryFovEnd = 50;
constexpr float kScopedFov = 30;  ///< Below this the view is a scope's, and takes longer to widen.
constexpr float kVictoryDelayScoped = 0.4f;
constexpr float kVictoryDelay = 0.1f;

constexpr int kKickFrames = 3;
constexpr int kTrueShots = 3;  ///< At the start of a burst, shots that kick straight up.
constexpr float kRestTolerance = 0.08f;

constexpr float kShoulderWidth = 1.3f;
constexpr float kSidewaysEase = 0.1f;      ///< The share of the way left that each frame covers.
constexpr float kSidewaysArrived = 0.05f;  ///< Metres.

constexpr float kShakeRange = 25;
constexpr int kBlastShake = 1;
constexpr int kBlowShake = 2;
constexpr float kShakeDamping = 0.7f;

constexpr float kRideTimeScale = 0.01f;
constexpr float kImpactTimeScale = 0.2f;
constexpr float kImpactSeconds = 0.14f;
constexpr float kMaxSpin = 6;
constexpr float kSpinStep = 0.05f;      ///< Degrees a frame round the bullet.
constexpr float kSpinStepClose = 0.5f;  ///< Once the bullet is about to strike.
const Vec3 kBehindBullet{0, -0.005f, -0.6f};

const HeroWeaponData& GunInHand() {
    return *EventBus::Ask(EventName::GETPLAYERDATA)->WeaponData();
}

}  // namespace

float FPSCameraController::AngleReset(float angle) {
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

Vec3 FPSCameraController::AngleCorrect(Vec3 angles) {
    return {AngleReset(angles.x), AngleReset(angles.y), AngleReset(angles.z)};
}

void FPSCameraController::OnCreate() {
    m_camera = GetNode()->Require<Camera>();
    m_shoot = GetNode()->Require<Shoot>();

    using namespace EventName;
    Listen(MOVEDIR, &FPSCameraController::EventMoveDir);
    Listen(SHAKECAMERA, &FPSCameraController::EventShakeCamera);
    Listen(BULLETTARGETDIS, &FPSCameraController::BeginKillCamera);
    Listen(MESSAGE_TYPE, &FPSCameraController::EventMessage);
    Listen(BULLETCLOSE, [this](float value) {
        if (value == 0) RotateSpeef = kSpinStepClose;
    });
    Listen(GAMESUCESS, [this] {
        // From a narrow view, leave time for the zoom out.
        const float delay = m_camera->FieldOfView() < kScopedFov ? kVictoryDelayScoped : kVictoryDelay;
        Scheduler::After(this, "VictoryZoom", delay, [this] { StartRoutine(VictoryZoom()); });
    });
}

void FPSCameraController::OnFirstFrame() {
    m_parentTransform = Scene::Find("CameraRoot");
    m_OrignAngle = AngleCorrect(GetNode()->LocalEulerAngles());
    m_TargetPosition = m_LeftPosition = GetNode()->LocalPosition();
    m_RightPosition = m_LeftPosition - kRight * kShoulderWidth;
    m_camera->SetFieldOfView(kWideFov);
}

void FPSCameraController::OnFrame() {
    // While it stands free to watch the last bullet strike, it has no rest pose to move about.
    if (GetNode()->Parent() || !m_parentTransform) StepPose();
    if (m_ChangeCamera) StepZoom();
}

void FPSCameraController::StepPose() {
    if (m_IsCameraMove) m_IsCameraMove = !StepSideways(m_TargetPosition.x);
    if (m_IsLastBullet) StepKillCameraSpin();
    if (m_isExplosion) StepExplosionShake();
    if (!m_IsBackToNormal) StepShakeBack();
    ShockScreenCtrl::Instance().UpdateShake();
    if (m_IsDeltaShack) GetNode()->SetLocalPosition(m_deltaShackOrgPos + m_deltaPos);
}

// ---- Zoom

void FPSCameraController::CameraMoveFirst() {
    const float target = std::exchange(m_IsRPG, false) ? kNarrowFov : GunInHand().aim_fov;
    StopRoutines(kReaimRoutine);
    m_ChangeCamera = !IsFirst;
    if (IsFirst) {
        minFov = std::min(target, m_camera->FieldOfView());
        maxFov = std::max(target, m_camera->FieldOfView());
        StartRoutine(Reaim(target, minFov, maxFov), kReaimRoutine);
    } else {
        minFov = target;
        maxFov = kWideFov;
    }
    IsFirst = true;
    EventBus::Send(EventName::IS_FIRST, true);
}

void FPSCameraController::CameraMoveFirst(int type) {
    if (type == GunView) m_IsRPG = false;
    if (type != LauncherView) return;
    m_IsRPG = true;
    CameraMoveFirst();
}

void FPSCameraController::CameraMoveThird() {
    // A re-aim still under way would fight the zoom out, and narrow the view again when it ends.
    StopRoutines(kReaimRoutine);
    IsFirst = false;
    m_IsRPG = false;
    maxFov = kWideFov;
    m_ChangeCamera = true;
    EventBus::Send(EventName::IS_FIRST, false);
}

void FPSCameraController::StepZoom() {
    const float fov = m_camera->FieldOfView();
    if (IsFirst ? fov <= minFov : fov >= maxFov) m_ChangeCamera = false;
    const float step = std::abs(maxFov - minFov) / sensitivity * Time::Delta();
    SetFovWithinLimits(IsFirst ? fov - step : fov + step);
}

void FPSCameraController::SetFovWithinLimits(float fov) {
    m_camera->SetFieldOfView(std::max(minFov, std::min(fov, maxFov)));
}

Routine FPSCameraController::Reaim(float target, float low, float high) {
    float fov = m_camera->FieldOfView();
    // Half as fast again as it needs to be, so it arrives early and rests.
    const float speed = 1.5f * (high - low) / kReaimSeconds;
    if (fov > target) co_await Seconds{kReaimDelay};
    for (float left = kReaimSeconds; left > 0; left -= Time::Delta()) {
        fov = MoveTowards(fov, target, speed * Time::Delta());
        m_camera->SetFieldOfView(fov);
        co_await NextFrame{};
    }
    m_camera->SetFieldOfView(target);
}

Routine FPSCameraController::VictoryZoom() {
    for (const float change : {m_camera->FieldOfView() - kVictoryFovBegin, kVictoryFovBegin - kVictoryFovEnd}) {
        for (float left = 1; left > 0; left -= Time::Delta()) {
            SetFovWithinLimits(m_camera->FieldOfView() + change * Time::Delta());
            co_await NextFrame{};
        }
    }
}

// ---- Recoil

void FPSCameraController::ShootFire() {
    const HeroWeaponData& gun = GunInHand();
    m_back_speed = gun.back_speed;

    float pitch = Random::Range(gun.down_value, gun.up_value);
    const float stray = Random::Range(-gun.shake_value, gun.shake_value);
    const float yaw = m_OrignAngle.y + (m_shoot->m_shootCount < kTrueShots ? 0 : stray);
    const float lifted = AngleReset(GetNode()->LocalEulerAngles().x) - pitch;
    if (std::abs(lifted) > std::abs(m_OrignAngle.x - gun.max_value * gun.Weapon_recoil())) pitch = 0;
    StartRoutine(Kick(pitch, yaw));

    m_shoot->Fire();
    ++m_shoot->m_shootCount;
}

Routine FPSCameraController::Kick(float pitch, float yaw) {
    for (int frame = 0; frame < kKickFrames; ++frame) {
        co_await NextFrame{};
        GetNode()->Rotate(Euler(-pitch / kKickFrames, yaw / kKickFrames, 0));
    }
    m_IsBackToNormal = false;
}

void FPSCameraController::StepShakeBack() {
    const Vec3 angles = AngleCorrect(GetNode()->LocalEulerAngles());
    const Vec3& rest = m_OrignAngle;
    if (std::abs(angles.x - rest.x) < kRestTolerance && std::abs(angles.y - rest.y) < kRestTolerance) {
        GetNode()->SetLocalEulerAngles(rest);
        m_IsBackToNormal = true;
        // Short bursts add up.
        if (m_shoot->m_shootCount > kTrueShots) CountRecover();
        return;
    }
    // Towards rest without passing it: a step longer than twice the tolerance would swing across rest for ever.
    const float step = m_back_speed * 100 * Time::Delta();
    GetNode()->SetLocalEulerAngles({MoveTowards(angles.x, rest.x, step), MoveTowards(angles.y, rest.y, step), 0});
}

void FPSCameraController::ChangeWeapon() {
    m_shoot->InitByData();
}

void FPSCameraController::CountRecover() {
    m_shoot->m_shootCount = 0;
}

// ---- Shakes

void FPSCameraController::EventShakeCamera(int type, Vec3 source) {
    if (m_parentTransform && Distance(m_parentTransform->Position(), source) > kShakeRange) return;
    m_shakePitch = 0;
    shakeBaseRotate = GetNode()->LocalEulerAngles();
    m_isExplosion = true;
    if (type != kBlastShake && type != kBlowShake) return;
    ShakeValue = type == kBlowShake ? 1 : 0.75f;
    m_preValue = ShakeValue * kShakeDamping;
}

void FPSCameraController::StepExplosionShake() {
    if (std::abs(ShakeValue) < 0.25f || std::abs(m_preValue) < 0.08f) {
        GetNode()->SetLocalEulerAngles(m_OrignAngle);
        m_isExplosion = false;
        return;
    }
    if (ShakeValue > 0 ? m_shakePitch > ShakeValue : m_shakePitch < ShakeValue) {
        ShakeValue *= -kShakeDamping;
        m_preValue *= -kShakeDamping;
    }
    m_shakePitch += std::min(Time::Delta(), 0.008f) * m_preValue * 100;
    GetNode()->SetLocalEulerAngles(shakeBaseRotate + Vec3(m_shakePitch, 0, 0));
}

void FPSCameraController::BeginDetlaShack() {
    BattleInput::Block(true);
    // A shock begun during another keeps the first rest place, which the current one has moved the camera from.
    if (!m_IsDeltaShack) m_deltaShackOrgPos = GetNode()->LocalPosition();
    m_IsDeltaShack = true;
    m_deltaPos = kZero;
}

void FPSCameraController::EndDetlaShack() {
    BattleInput::Block(false);
    if (!std::exchange(m_IsDeltaShack, false)) return;
    m_deltaPos = kZero;
    GetNode()->SetLocalPosition(m_deltaShackOrgPos);
}

// ---- Changing shoulder

void FPSCameraController::EventMoveDir(int direction) {
    if (IsFirst) return;
    m_TargetPosition = direction < 0 ? m_LeftPosition : m_RightPosition;
    m_IsCameraMove = true;
}

/// Towards the side from wherever the camera stands: a step that went by the sign of the side's x would carry a
/// camera beyond that side further away.
bool FPSCameraController::StepSideways(float targetX) {
    Vec3 position = GetNode()->LocalPosition();
    position.x = Lerp(position.x, targetX, kSidewaysEase);
    GetNode()->SetLocalPosition(position);
    return std::abs(position.x - targetX) < kSidewaysArrived;
}

Routine FPSCameraController::MoveCamera(Vec3 target) {
    while (!StepSideways(target.x)) co_await NextFrame{};
    GetNode()->SetLocalPosition(target);
}

// ---- The ride on the last bullet

void FPSCameraController::BeginKillCamera() {
    if (!m_bulllet) m_bulllet = EventBus::Ask(EventName::GETBULLET);
    if (!m_bulllet) return Logger::LogError("m_bulllet is null");
    m_bullletCameraRoot = m_bulllet->Require("BulletCameraRoot");

    // A re-aim or a change of shoulder under way would go on under the bullet, widening the view or sliding it off.
    StopRoutines(kReaimRoutine);
    m_IsCameraMove = false;
    // As the lower limit too, so that the view widens from here rather than jumping to the gun's.
    minFov = kNarrowFov;
    m_camera->SetFieldOfView(kNarrowFov);
    Time::SetScale(kRideTimeScale);
    AudioMusicManager::PauseAllEffect();
    EventBus::Send(EventName::GIVEUPFIRE);

    RotateSpeef = kSpinStep;
    RotateY = 0;
    m_bullletCameraRoot->SetLocalRotation(kNoRotation);
    Node* camera = GetNode();
    camera->SetParent(m_bullletCameraRoot);
    camera->SetLocalEulerAngles(m_OrignAngle);
    GameCommomHandle::GetInstance().LerpPosition(camera, kBehindBullet, 0.05f, 0.0001f,
                                                 [this] { m_IsLastBullet = true; });
    EventBus::Send(EventName::ROLEEFFECT, GameDefine::E_EffectType::E_BulletLine);
    RotateDir = camera->LocalPosition().x < 0 ? -1 : 1;
}

void FPSCameraController::StepKillCameraSpin() {
    if (std::abs(RotateY) > kMaxSpin) return;
    RotateY += RotateSpeef * RotateDir;
    m_bullletCameraRoot->SetLocalRotation(AngleAxis(RotateY, kUp));
}

void FPSCameraController::EventMessage(int message) {
    if (message != static_cast<int>(GameDefine::MessageType::MSG_CameraEnd)) return;
    GameCommomHandle::GetInstance().CancelLerpPosition();
    Time::SetScale(kImpactTimeScale);
    m_IsLastBullet = false;
    // Not on the rig yet: the victory turns that, which out here would swing the victim out of the picture.
    GetNode()->SetParent(nullptr);
    EventBus::Send(EventName::ROLEEFFECTCLOSE, GameDefine::E_EffectType::E_BulletLine);
    Scheduler::After(this, "EndKillCamera", kImpactSeconds, [this] {
        GetNode()->SetParent(m_parentTransform);
        GetNode()->SetLocalPose(m_TargetPosition, Euler(m_OrignAngle));
        Time::SetScale(1);
    });
}

}  // namespace game
