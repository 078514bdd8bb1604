#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

/// Plays one row of `CameraConfig` on a camera that is shown over the battle camera: it moves and turns to a marker,
/// and zooms from the battle camera's field of view to the row's.
class CameraAction : public engine::Component {
public:
    void LoadCameraConfig(int shot);
    void InitCamera(int shot);
    /// A disabled or unknown shot is over at once.
    void PlayAction();
    void Disablecamera();
    bool IsOver() const { return m_AcmeraAcionOver; }

    // For each, type 1 approaches, type 2 jumps, and any other does nothing.
    void MoveToTarget(engine::Vec3 position, int type, float speed);
    void RotateToTarget(const engine::Node& target, int type, float speed);
    void FovToTarget(float fov, int type, float time);

    /// The back image goes dark, or clear, in place of any fade under way.
    void CameraFadeIn();
    void CameraFadeOut();

private:
    struct Step {
        int type = 0;
        float amount = 0;  ///< The rate of a move or turn; the seconds of a zoom.
        float delay = 0;
    };

    void OnCreate() override;

    bool WarnIfDisabled() const;
    engine::Routine MoveCamera(engine::Vec3 position, float speed);
    engine::Routine RorateCamera(engine::Quat rotation, float speed);
    engine::Routine ChangeFov(float fov, float time);
    engine::Routine Fade(float goal);

    int m_Enable = -1;  ///< 1: to the marker; 0: from the battle camera; -1: no shot.
    Step m_move;
    Step m_turn;
    Step m_zoom;
    float m_TargetFOV = 0;
    float m_FadeIn = 0;
    float m_FadeOut = 0;
    float m_disenableTime = 0;
    bool m_AcmeraAcionOver = false;
    float m_curFadeAlpha = 0;

    engine::Handle<engine::Node> m_target;
    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::Image> m_backImage;
};

}  // namespace game
