/*
 * Turns a camera's node and lens settings into what it sees: sizes, screen points and the matrices
 * for drawing. `HalfViewSize` gives the extent of the view at a distance and `ShiftOfView` its
 * offset from the axis, and the projections are built from these two. The window's size is read
 * afresh at every call, so results follow a resize but must not be kept across one. `Main` and
 * `Stack` look through the roster that `OnEnable` and `OnDisable` maintain, so a camera that is
 * switched off is in neither.
 */
#include "engine/render/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/platform/Input.h"
#include "engine/render/Roster.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 16.f / 9;
// These limits keep the tangent in `HalfViewSize` usable: at 0 degrees the view would have no size
// to divide by, and towards 180 it grows without bound.
constexpr float kNarrowestView = 0.1f;
constexpr float kWidestView = 179;

}  // namespace

void Camera::Describe(ComponentType<Camera>& type) {
    type.Field("fov", &Camera::m_fieldOfView);
    type.Field("flatHalfHeight", &Camera::m_flatHalfHeight);
    type.Field("near", &Camera::m_near);
    type.Field("far", &Camera::m_far);
    type.Field("depth", &Camera::m_depth);
    type.Field("layers", [](Camera& self, const Value& json, auto&) { self.m_layerMask = ReadLayerMask(json); });
    // Takes bits out of the mask as it stands, whereas "layers" replaces the whole mask; read in
    // the other order, "layers" would bring hidden ones back.
    type.Field("hiddenLayers",
               [](Camera& self, const Value& json, auto&) { self.m_layerMask &= ~ReadLayerMask(json); });
    type.Choice("clear", &Camera::m_clear,
                {{"sky", Clear::Sky}, {"color", Clear::Color}, {"depth", Clear::Depth}, {"nothing", Clear::Nothing}});
    type.Field("background", &Camera::m_background);
    type.Field("main", &Camera::m_main);
    type.Field("fog", &Camera::m_fog);
    type.Field("keepWidth", &Camera::m_keepWidth);
    type.Field("hang", &Camera::m_hang);
    type.Field("lean", &Camera::m_lean);
}

// The first marked or tagged camera wins, in the order of switching on. Among the rest, the strict
// comparison lets the earlier of two equal depths stay.
Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : Roster<Camera>().Items()) {
        if (camera->m_main || camera->GetNode()->Tag() == "MainCamera") return camera;
        if (!lowest || camera->m_depth < lowest->m_depth) lowest = camera;
    }
    return lowest;
}

// Sorts a copy, so the roster keeps its own order, which also settles ties in depth.
std::vector<Camera*> Camera::Stack() {
    std::vector<Camera*> cameras = Roster<Camera>().Items();
    std::ranges::stable_sort(cameras, {}, &Camera::m_depth);
    return cameras;
}

// At 60 degrees and 10 ahead, half the height is tan(30°) * 10 = 5.77, and half the width at 16:9
// is 10.26. With `m_keepWidth` on a 4:3 screen the height grows by 1.33 to 7.70, which keeps the
// width at 10.26.
Vec2 Camera::HalfViewSize(float distance) const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float degrees = std::clamp(m_fieldOfView, kNarrowestView, kWidestView);
    float height = m_flatHalfHeight > 0 ? m_flatHalfHeight : std::tan(degrees * kDegToRad / 2) * distance;
    if (m_keepWidth) height *= std::max(kDesignAspect / aspect, 1.f);
    return {height * aspect, height};
}

// On a 4:3 screen `beyond` is (1, 1.33). With half heights of 7.70 in all and 5.77 at 16:9, a hang
// of 1 gives -0.33 * 5.77 = -1.92, so the top lies at 7.70 - 1.92 = 5.77, just where the 16:9 view
// ends.
Vec2 Camera::ShiftOfView(float distance) const {
    if (!m_keepWidth || (m_hang == 0 && m_lean == 0)) return Vec2(0);
    const float aspect = Screen::Size().x / Screen::Size().y;
    const Vec2 beyond(std::max(aspect / kDesignAspect, 1.f), std::max(kDesignAspect / aspect, 1.f));
    const Vec2 design = HalfViewSize(distance) / beyond;
    return -Vec2(m_lean, m_hang) * (beyond - 1.f) * design;
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (world - GetNode()->Position());
    // A point level with the camera lies infinitely far off the screen; keep it a number.
    const float distance = local.z == 0 ? 1e-6f : local.z;
    const Vec2 share = (Vec2(local) - ShiftOfView(distance)) / HalfViewSize(distance);
    return {(share + 1.f) / 2.f * Screen::Size(), local.z};
}

Mat4 Camera::WorldToLocal() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::WorldToScreenMatrix() const {
    // A point lands off the centre of the screen by its offset from the camera's axis, over half of what is seen at its
    // distance ahead, in half screens; with perspective, what is seen grows with that distance, which is then w.
    const Vec2 pixels = Screen::Size() / 2.f / HalfViewSize(1);
    const Vec2 centre = Screen::Size() / 2.f - pixels * ShiftOfView(1);
    Mat4 toScreen(0);  // By columns.
    toScreen[0][0] = pixels.x;
    toScreen[1][1] = pixels.y;
    toScreen[2][2] = 1;
    if (m_flatHalfHeight > 0) {
        toScreen[3] = Vec4(centre, 0, 1);
    } else {
        // Setting the column for z makes w the distance ahead and multiplies the centre by it, so
        // that the division by w restores the centre. The last column stays zero.
        toScreen[2] = Vec4(centre, 1, 1);
    }
    return toScreen * WorldToLocal();
}

View Camera::GetView() const {
    const Quat rotation = GetNode()->Rotation();
    View view{
        .eye = GetNode()->Position(), .right = rotation * kRight, .up = rotation * kUp, .forward = rotation * kForward};
    const Vec2 half = HalfViewSize(m_near);
    const Vec2 shift = ShiftOfView(m_near);
    Mat4 projection;
    if (m_flatHalfHeight > 0) {
        projection =
            glm::orthoLH_NO(-shift.x - half.x, -shift.x + half.x, -shift.y - half.y, -shift.y + half.y, m_near, m_far);
    } else {
        projection = glm::frustumLH_NO(-shift.x - half.x, -shift.x + half.x, -shift.y - half.y, -shift.y + half.y,
                                       m_near, m_far);
        // Set only with perspective, since `View::HasPerspective` tells the two kinds apart by it.
        view.spread = HalfViewSize(1);
    }
    view.worldToClip = projection * WorldToLocal();
    return view;
}

void Camera::OnEnable() {
    Roster<Camera>().Add(this);
}

void Camera::OnDisable() {
    Roster<Camera>().Remove(this);
}

}  // namespace engine
