#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/camera/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws the layers that it sees over the whole screen, looking along its node's +z. Cameras stack by depth.
/// Screen points are window pixels from the bottom left.
class Camera : public Component {
public:
    /// What is wiped before this camera draws.
    enum class Clear { Sky, Color, Depth, Nothing };

    static void Describe(ComponentType<Camera>& type);

    /// The running camera marked "main" (or tagged "MainCamera"), else the lowest one; null when none runs.
    static Camera* Main();
    /// The running cameras in drawing order.
    static std::vector<Camera*> Stack();

    /// From the bottom of the screen to its top, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    std::uint32_t LayerMask() const { return m_layerMask; }
    bool Sees(int layer) const { return (m_layerMask >> layer) & 1; }
    Clear ClearMode() const { return m_clear; }
    const Color& Background() const { return m_background; }
    bool HasFog() const { return m_fog; }

    /// z is the distance ahead of the camera: negative behind it, where x and y are mirrored.
    Vec3 WorldToScreen(const Vec3& world) const;
    /// The same in a form that carries a point all at once: a point ahead of the camera lands at xy / w on the screen,
    /// z ahead of it.
    Mat4 WorldToScreenMatrix() const;
    /// Half the width and height of what is seen at a distance ahead.
    Vec2 HalfViewSize(float distance) const;
    /// How far the middle of what is seen at a distance ahead lies off the camera's axis.
    Vec2 ShiftOfView(float distance) const;
    /// How much of what a screen taller than 16:9 sees beyond the 16:9 view lies below it, from 0 (as much above as
    /// below) to 1 (all below: the 16:9 view hangs from the top of the screen).
    void SetHang(float hang) { m_hang = hang; }
    /// The same across a screen wider than 16:9, from 0 (as much left as right) to 1 (all left: the 16:9 view keeps
    /// to the right edge of the screen).
    void SetLean(float lean) { m_lean = lean; }

    View GetView() const;

private:
    /// Carries a world point into the camera's own frame, x right, y up, z ahead.
    Mat4 WorldToLocal() const;
    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 60;
    float m_flatHalfHeight = 0;  ///< Above 0 there is no perspective, and this much is seen above the centre.
    float m_near = 0.1f;
    float m_far = 1000;
    float m_depth = 0;  ///< A higher one draws over a lower one.
    std::uint32_t m_layerMask = ~0u;
    Clear m_clear = Clear::Sky;
    Color m_background{0, 0, 0, 1};
    bool m_main = false;
    bool m_fog = true;
    bool m_keepWidth = false;  ///< On a screen narrower than 16:9, see more above and below, not less at the sides.
    float m_hang = 0;          ///< See `SetHang`.
    float m_lean = 0;          ///< See `SetLean`.
};

}  // namespace engine
