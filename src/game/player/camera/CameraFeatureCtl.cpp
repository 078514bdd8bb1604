/*
 * Takes over the battle camera for a single close-up. The begin event fixes the goal rotation,
 * late frames turn and zoom towards it and then hold, and the end event makes the next late frame
 * restore the camera and remove the component. The end may come during the approach, and the way
 * back is a jump.
 */
#include "game/player/camera/CameraFeatureCtl.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"

namespace game {

using namespace engine;

namespace {
constexpr float kArrivedDegrees = 0.1f;
}

void CameraFeatureCtl::Describe(ComponentType<CameraFeatureCtl>& type) {
    type.Field("m_hoffset", &CameraFeatureCtl::m_hoffset);
    type.Field("m_rSpeed", &CameraFeatureCtl::m_rSpeed);
    type.Field("m_fovTo", &CameraFeatureCtl::m_fovTo);
}

void CameraFeatureCtl::OnCreate() {
    Listen(EventName::CAMERA_FEATURE_BEGIN, &CameraFeatureCtl::FeatureBegin);
    Listen(EventName::CAMERA_FEATURE_END, &CameraFeatureCtl::FeatureEnd);
}

void CameraFeatureCtl::OnFirstFrame() {
    m_mainCam = Camera::Main();
    m_localEuler = m_mainCam->GetNode()->LocalEulerAngles();
}

void CameraFeatureCtl::FeatureBegin(Vec3 point) {
    // Worked out once, from where the camera stands now; later movement of the point or the camera
    // does not change it.
    m_tarRot = LookRotation(point + kUp * m_hoffset - m_mainCam->GetNode()->Position());
    rotate = Phase::Approaching;
}

void CameraFeatureCtl::OnLateFrame() {
    if (rotate == Phase::Approaching) Approach();
    if (rotate != Phase::Ending) return;
    m_mainCam->GetNode()->SetLocalEulerAngles(m_localEuler);
    m_mainCam->SetFieldOfView(m_fovFrom);
    rotate = Phase::Idle;
    DestroyComponent();
}

void CameraFeatureCtl::Approach() {
    Node& eye = *m_mainCam->GetNode();
    // Slerp covers only a share of the remaining angle each frame, so the last 0.1 degree is
    // closed by setting the goal itself.
    const bool turned = Angle(eye.Rotation(), m_tarRot) <= kArrivedDegrees;
    eye.SetRotation(turned ? m_tarRot : Slerp(eye.Rotation(), m_tarRot, m_rSpeed * Time::Delta()));

    const float fov = m_mainCam->FieldOfView();
    const bool zoomed = std::abs(fov - m_fovTo) <= kArrivedDegrees;
    // The zoom rate starts at 1 and grows by 5 a second, so it is about 6 after one second.
    if (!zoomed) m_fovSpeed += m_Aspeed * Time::Delta();
    m_mainCam->SetFieldOfView(zoomed ? m_fovTo : Lerp(fov, m_fovTo, m_fovSpeed * Time::Delta()));

    if (turned && zoomed) rotate = Phase::Holding;
}

}  // namespace game
