#pragma once

#include <string>

#include "engine/base/Handle.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class CameraAction;
class OrbitCamera;

/// Runs the staged shots that behaviour trees ask for: a row of `CameraConfig`, or a clip. It outlives the scenes, and
/// makes its cameras anew in each.
class CameraManager {
public:
    static CameraManager& GetInstance();

    /// Prepares a table shot, on `camera` or else on the shared shot camera.
    void CreateCamera(int shot, engine::Camera* camera = nullptr);
    void initCameraAction(int shot);
    void playCameraAction();
    /// Answers for the table shot once the scene has had one, and until then for the animated shot.
    bool GetActionIsOver() const;

    void SetRecoverCamera(engine::Camera* camera);
    /// Switches between the shot camera and the recover camera.
    void ChangeCamera();

    /// Plays assets/clips/`clip` on a new camera placed at `at`, in place of any earlier one.
    void PlayCamAnimation(const std::string& clip, const engine::Node* at);
    void StopCamAnimation();

private:
    CameraManager() = default;

    engine::Handle<engine::Node> m_cameraObj;
    engine::Handle<engine::Camera> m_curCamera;
    engine::Handle<engine::Camera> m_recoverCamera;
    engine::Handle<CameraAction> m_cameraAction;
    engine::Handle<OrbitCamera> m_OrbitCamera;
    engine::Handle<engine::Node> m_CameraAnimationRoot;
};

}  // namespace game
