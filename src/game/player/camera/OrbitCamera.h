#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

namespace game {

/// Plays a clip on the camera of its child "CloseCamera", then brings the HUD back and removes its own node.
class OrbitCamera : public engine::Component {
public:
    static std::string RemoveCloneString(const std::string& name);

    /// A clip that is missing is logged, and ends on the next frame like any other.
    void PlayAni(const std::string& name);
    void StopAni();
    engine::Camera* GetCamera() const { return m_camera; }
    void EnableCamera(bool enabled);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::ClipPlayer> m_curAnim;
    bool m_IsPlay = false;
};

}  // namespace game
