#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class Shoot;

/// Everything that the battle camera does by itself, under the aim rig that turns it: the zoom between the wide view
/// and the aiming ("first-person") view, recoil, shakes, the change of shoulder, and the ride on the last bullet.
///
/// Kick, side shift and spin advance per frame rather than per second. Disabled, it still handles its events.
class FPSCameraController : public engine::Component {
public:
    static constexpr float kWideFov = 45;

    /// An angle, or each of three, in -180..180.
    static float AngleReset(float angle);
    static engine::Vec3 AngleCorrect(engine::Vec3 angles);

    /// What the aiming view is for.
    enum FirstView : int { GunView = 0, LauncherView = 1 };

    /// Zooms to the gun in hand.
    void CameraMoveFirst();
    /// `LauncherView` zooms to the rocket launcher; `GunView` only forgets such a request.
    void CameraMoveFirst(int type);
    void CameraMoveThird();
    void SetIsFirst(bool isFirst) { IsFirst = isFirst; }

    /// One shot: the kick and the bullets.
    void ShootFire();
    void ChangeWeapon();
    void CountRecover();

    /// Between these two the camera stands off by the offset last added, and the HUD takes no touches.
    void BeginDetlaShack();
    void AddDetlaPos(engine::Vec3 offset) { m_deltaPos = offset; }
    void EndDetlaShack();
    float GetShakeTime() const { return 2.5f; }

    /// Slides sideways to a local position.
    engine::Routine MoveCamera(engine::Vec3 target);

    // For the tuning panel.
    void SetSmooth(float seconds) { sensitivity = seconds; }
    float GetSmooth() const { return sensitivity; }
    float GetFovUnit() const { return 10; }
    float GetSmoothUnit() const { return 0.5f; }

    float minFov = 15;
    float maxFov = kWideFov;
    bool IsFirst = false;
    bool m_ChangeCamera = false;  ///< The view is changing, and the gun must wait.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Routine Reaim(float target, float low, float high);
    void StepPose();
    void StepZoom();
    void SetFovWithinLimits(float fov);
    engine::Routine VictoryZoom();

    engine::Routine Kick(float pitch, float yaw);
    void StepShakeBack();
    void EventShakeCamera(int type, engine::Vec3 source);
    void StepExplosionShake();

    void EventMoveDir(int direction);
    /// True once the camera is there.
    bool StepSideways(float targetX);

    void BeginKillCamera();
    void StepKillCameraSpin();
    void EventMessage(int message);

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<Shoot> m_shoot;
    engine::Handle<engine::Node> m_parentTransform;  ///< The aim rig.
    engine::Vec3 m_OrignAngle{0};                    ///< The local angles at rest.

    float sensitivity = 0.25f;  ///< Seconds that a change of view takes.
    bool m_IsRPG = false;

    float m_back_speed = 0.25f;
    bool m_IsBackToNormal = true;

    engine::Vec3 m_LeftPosition{0};  ///< At rest, with the role on the left of the picture.
    engine::Vec3 m_RightPosition{0};
    engine::Vec3 m_TargetPosition{0};
    bool m_IsCameraMove = false;

    bool m_isExplosion = false;
    float ShakeValue = 0;  ///< The pitch at which the swing turns.
    float m_preValue = 0;  ///< Its speed, in degrees per hundredth of a second.
    float m_shakePitch = 0;
    engine::Vec3 shakeBaseRotate{0};

    bool m_IsDeltaShack = false;
    engine::Vec3 m_deltaShackOrgPos{0};
    engine::Vec3 m_deltaPos{0};

    engine::Handle<engine::Node> m_bulllet;
    engine::Handle<engine::Node> m_bullletCameraRoot;
    bool m_IsLastBullet = false;  ///< The spin round the bullet runs.
    float RotateY = 0;
    float RotateSpeef = 0.01f;  ///< Degrees a frame.
    int RotateDir = -1;
};

}  // namespace game
