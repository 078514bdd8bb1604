#pragma once

#include <optional>
#include <span>

#include "engine/ui/Box.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// What a node inherits from its place in the canvas.
struct DrawState {
    glm::mat4 localToCanvas{1.0f};
    glm::vec4 tint{1.0f};
    std::optional<Box> clip;  ///< In the canvas's plane.
};

/// How a canvas's plane lies on the target's pixels.
struct PixelGrid {
    float pixelsPerUnit = 1.0f;
    std::optional<glm::vec2> origin;  ///< The pixel under the canvas's origin; none if the canvas stands in the world.
};

/// Appends one node's shapes, given in the node's own space, to a draw list: placed, faded, clipped and batched.
class MeshWriter {
public:
    MeshWriter(DrawList& list, const DrawState& state, const PixelGrid& grid)
        : m_list(list), m_state(state), m_grid(grid) {}

    /// Chooses the texture and blending of the shapes that follow.
    void Use(const UiBatch& material) { m_material = material; }

    void AddQuad(const Box& box, const Box& uv, glm::vec4 color);
    void AddConvexPolygon(std::span<const UiVertex> corners);

    float CanvasPixelsPerUnit() const { return m_grid.pixelsPerUnit; }
    /// How much larger than its canvas the node is drawn.
    float Magnification() const;
    /// A point on a pixel corner, at the nearest height and never to the right; the point itself if the node is turned
    /// or scaled.
    glm::vec2 SnapToPixel(glm::vec2 point) const;

private:
    glm::vec2 ToCanvas(glm::vec2 point) const;
    UiBatch& CurrentBatch();

    DrawList& m_list;
    const DrawState& m_state;
    const PixelGrid& m_grid;
    UiBatch m_material;
    std::vector<UiVertex> m_polygon;
};

/// Cuts away the part of a convex polygon where dot(position, normal) < offset.
void ClipPolygon(std::vector<UiVertex>& polygon, glm::vec2 normal, float offset);

}  // namespace engine
