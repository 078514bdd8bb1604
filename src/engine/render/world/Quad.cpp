/*
 * Builds the quads of effects: single ones from a centre and two half-extents, and strips from a
 * run of points. In a strip each point gets an edge that lies across both the line and the
 * direction to the eye, and successive edges are joined, so that neighbouring quads meet without a
 * gap.
 */
#include "engine/render/world/Quad.h"

#include <algorithm>

namespace engine {
namespace {

/// From the point to the ribbon's edge.
glm::vec3 HalfAcross(std::span<const Ribbon::Point> points, std::size_t index, const View& view) {
    // The direction runs from the previous point to the next, which evens out bends; an end point
    // has only one neighbour and uses itself as the other.
    const glm::vec3 along =
        points[std::min(index + 1, points.size() - 1)].position - points[index == 0 ? 0 : index - 1].position;
    const glm::vec3 across = glm::cross(along, view.TowardsEye(points[index].position));
    const float length = glm::length(across);
    // A line that points straight at the eye, or neighbours that coincide, leave no direction
    // across to normalise.
    return (length > 1e-8f ? across / length : view.right) * (points[index].width / 2);
}

}  // namespace

void Quad::SlideToEye(const View& view, float share) {
    if (!view.HasPerspective()) return;
    for (Corner& corner : corners) corner.position = glm::mix(corner.position, view.eye, share);
}

Quad MakeQuad(const Sprite* sprite, glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 blendColor,
              glm::vec2 uvCorner, glm::vec2 uvSize) {
    const auto corner = [&](float u, float v) {
        return Quad::Corner{center + right * (2 * u - 1) + up * (1 - 2 * v), uvCorner + uvSize * glm::vec2(u, v),
                            glm::vec2(0), blendColor};
    };
    return {.sprite = sprite, .corners = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}};
}

void Ribbon::AddQuads(std::span<const Point> points, const View& view, std::vector<Quad>& quads) const {
    std::array<Quad::Corner, 2> previous{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const glm::vec3 across = HalfAcross(points, i, view);
        const auto corner = [&](float v) {
            return Quad::Corner{point.position + across * (2 * v - 1), tiling.Apply({point.u, v}),
                                detailTiling.Apply({point.u, v}), point.blendColor};
        };
        const std::array edge{corner(0), corner(1)};
        // Three points give two quads. Crossing over at the far edge keeps the corners in order
        // round the rim.
        if (i > 0) quads.push_back({sprite, detail, tiling != Tiling{}, {previous[0], edge[0], edge[1], previous[1]}});
        previous = edge;
    }
}

}  // namespace engine
