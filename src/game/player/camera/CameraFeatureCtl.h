#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// One close-up: between `CAMERA_FEATURE_BEGIN` and `CAMERA_FEATURE_END` it turns and zooms the battle camera to a
/// point. Then it removes itself.
class CameraFeatureCtl : public engine::Component {
public:
    static void Describe(engine::ComponentType<CameraFeatureCtl>& type);

private:
    enum class Phase { Idle, Approaching, Holding, Ending };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void FeatureBegin(engine::Vec3 point);
    void FeatureEnd() { rotate = Phase::Ending; }
    void Approach();

    float m_hoffset = 3;  ///< Metres above the point.
    float m_rSpeed = 5;
    float m_fovSpeed = 1;
    float m_Aspeed = 5;  ///< Growth of `m_fovSpeed` per second.
    float m_fovTo = 20;
    float m_fovFrom = 45;

    Phase rotate = Phase::Idle;
    engine::Quat m_tarRot{1, 0, 0, 0};
    engine::Vec3 m_localEuler{0};
    engine::Handle<engine::Camera> m_mainCam;
};

}  // namespace game
