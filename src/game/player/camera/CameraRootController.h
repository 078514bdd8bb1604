#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class EnemyModel;
class PlayerData;

/// The aim rig, which carries the battle camera. Drags turn it within limits, and the aim assist pulls it on to an
/// enemy near the crosshair. Ask for it with `GETCAMARE`.
class CameraRootController : public engine::Component {
public:
    enum class AssistAimStatus { None, Detect, Move, Finish };

    static void Describe(engine::ComponentType<CameraRootController>& type);
    /// Keeps an angle within its limits, unwinding it by a full turn when it is more than half a turn from `centre`.
    static float limit(float value, float upper, float lower, float centre);

    /// Turns the aim by a drag, given in shares of a 1280 by 720 screen.
    void UpDateCameraRoot(engine::Vec2 delta);
    void OnDrag();
    void OnDrop();
    /// Turns to face along the battle, then hands the controls to the player.
    void RotateToCenter() { m_IsSmoothRotate = true; }
    void SuspendAssist(bool suspended) { m_isAssistSuspended = suspended; }

    /// The touch sensitivity, 0 to 100. Setting it stores it in the profile.
    float CameraMoveSpeed() const { return m_cameraMoveSpeed; }
    void SetCameraMoveSpeed(float speed);
    void SetRootAngle(engine::Vec3 angles) { m_RootAngle = angles; }
    void LoadConfig() { m_UpAngle = kWideViewDragScale; }

    // For the tuning panel.
    float GetSpeedUnit() const { return 10; }
    float GetAngleUnit() const { return 10; }

    float m_UpAngle = kWideViewDragScale;  ///< How fast a drag turns the wide view.
    float m_DownAngle = 0;                 ///< Only the tuning panel reads it.

private:
    static constexpr float kWideViewDragScale = 100;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    engine::Routine tick();
    bool AimMoveEnable() const;
    void DetectTarget();
    engine::Node* NearestZone(const EnemyModel& enemy) const;
    void TurnToTarget();
    void DropTarget();
    void ReportAngles();
    engine::Routine VictoryTurn();
    void GlideTo(engine::Vec3 position);
    engine::Routine Glide(engine::Vec3 position);

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<PlayerData> m_playerData;

    float m_cameraMoveSpeed = 50;
    float yFactor = 0.5f;  ///< Pitch per unit of drag, relative to yaw.
    engine::Vec3 m_RootAngle{0};
    engine::Vec3 m_limitOrgAngles{0};   ///< The local angles at rest.
    engine::Vec3 m_limitAnglesUp{0};    ///< How far it turns down (x) and right (y).
    engine::Vec3 m_limitAnglesDown{0};  ///< How far it turns up (x) and left (y).
    bool m_IsSmoothRotate = false;

    AssistAimStatus aimStatus = AssistAimStatus::Detect;
    float SphereRadius = 2;
    float detectDistance = 100;
    float aimAssistSpeed = 20;
    bool m_isAssistSuspended = false;
    bool m_IsAimed = false;  ///< The crosshair rests on a target.
    bool m_bDraging = false;
    bool m_IsArrTarget = false;
    bool once = false;  ///< The pause before the next look for a target is running.
    engine::Vec3 targetAngle{0};
    engine::Handle<engine::Node> m_TargetTransform;

    engine::Vec3 m_restPosition{0};
    engine::Vec3 m_vectoyPosition{0};
    engine::Vec3 m_fallOffset{0};  ///< How far it draws back at the role's death, to keep him in the picture.
};

}  // namespace game
