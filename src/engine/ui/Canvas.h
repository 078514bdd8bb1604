#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// The root of a piece of interface. Unless it stands in the world it fills the window, and places and scales its node
/// to do so; an overlay's world positions are window pixels.
class Canvas : public Component {
public:
    /// Every canvas that fills the window has room for this.
    static inline const Vec2 kDesignSize{1280, 720};

    static void Describe(ComponentType<Canvas>& type);
    /// Oldest first.
    static const std::vector<Canvas*>& Shown();
    /// The outermost canvas at or above a node, or null.
    static Canvas* RootOf(const Node& node);
    /// Window pixels to one unit of a canvas that fills the window.
    static float PixelsPerUnit();

    CanvasMode Mode() const { return m_mode; }
    /// Without an order, a canvas inside another is drawn in its place among its siblings.
    std::optional<int> Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    Node* CameraNode() const { return m_camera; }
    void SetCameraNode(Node* camera);

    /// Follows the window's size and the camera.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;

    void Place(const Vec3& position, const Quat& rotation, float scale);

    CanvasMode m_mode = CanvasMode::Overlay;
    std::optional<int> m_order;
    Handle<Node> m_camera;
    float m_unitSize = 0.01f;  ///< World units to one of ours, in front of a camera.
    float m_distance = 10;
};

}  // namespace engine
