/*
 * Turns shapes in a node's own space into triangles in the canvas's plane. A quad becomes a
 * polygon, and each polygon is moved to the canvas, tinted, cut by the clip box and split into a
 * fan of triangles at the end of the draw list. Consecutive shapes of one material share a batch.
 */
#include "engine/ui/mesh/MeshWriter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

void ClipPolygon(std::vector<UiVertex>& polygon, glm::vec2 normal, float offset) {
    const auto depth = [&](const UiVertex& vertex) { return glm::dot(vertex.position, normal) - offset; };
    if (std::ranges::all_of(polygon, [&](const UiVertex& vertex) { return depth(vertex) >= 0.0f; })) return;

    std::vector<UiVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0.0f) kept.push_back(from);
        // The strict comparison leaves out an edge that only touches the line: its end at depth 0
        // is kept as a corner already, and would otherwise appear twice. For depths 3 and -1, t is
        // 3 / 4, so the new corner lies three quarters of the way along.
        if (depth(from) * depth(to) < 0.0f) {
            const float t = depth(from) / (depth(from) - depth(to));
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color});
        }
    }
    polygon = std::move(kept);
}

void MeshWriter::AddQuad(const Box& box, const Box& uv, glm::vec4 color) {
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
    const UiVertex corners[] = {
        {box.min, uv.min, color},
        {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
        {box.max, uv.max, color},
        {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color},
    };
    AddConvexPolygon(corners);
}

void MeshWriter::AddConvexPolygon(std::span<const UiVertex> corners) {
    m_polygon.assign(corners.begin(), corners.end());
    for (UiVertex& vertex : m_polygon) {
        vertex.position = ToCanvas(vertex.position);
        vertex.color *= m_state.tint;
    }
    if (const auto& clip = m_state.clip) {
        ClipPolygon(m_polygon, {1, 0}, clip->min.x);
        ClipPolygon(m_polygon, {0, 1}, clip->min.y);
        // An upper limit is a lower one with the signs turned: x <= max.x is the same as -x >=
        // -max.x.
        ClipPolygon(m_polygon, {-1, 0}, -clip->max.x);
        ClipPolygon(m_polygon, {0, -1}, -clip->max.y);
    }
    for (std::size_t i = 2; i < m_polygon.size(); ++i) {
        // CurrentBatch must run before the vertices are added, because a new batch takes the
        // present length of the list as its first vertex. Five corners give three triangles. A
        // polygon that was clipped away has none, and so starts no batch.
        CurrentBatch().vertexCount += 3;
        m_list.vertices.insert(m_list.vertices.end(), {m_polygon[0], m_polygon[i - 1], m_polygon[i]});
    }
}

float MeshWriter::Magnification() const {
    const glm::mat4& matrix = m_state.localToCanvas;
    // The first two columns are the node's x and y axes as they lie in the canvas, so their
    // lengths are its scales.
    return std::max(glm::length(glm::vec2(matrix[0])), glm::length(glm::vec2(matrix[1])));
}

glm::vec2 MeshWriter::SnapToPixel(glm::vec2 point) const {
    constexpr float kTolerance = 1e-3f;
    const glm::mat4& matrix = m_state.localToCanvas;
    const bool isPlain = glm::distance(glm::vec2(matrix[0]), {1, 0}) < kTolerance &&
                         glm::distance(glm::vec2(matrix[1]), {0, 1}) < kTolerance;
    if (!isPlain || !m_grid.origin) return point;
    // The step is found in pixels and added in node units, which works only because the axes match
    // the canvas's. Pixel (10.7, 20.6) goes to (10, 21): x is rounded down and y to the nearest.
    const glm::vec2 pixel = *m_grid.origin + ToCanvas(point) * m_grid.pixelsPerUnit;
    // The bias keeps a point that lies on the dividing line from falling to either side by rounding error.
    return point + (glm::floor(pixel + glm::vec2(0.01f, 0.51f)) - pixel) / m_grid.pixelsPerUnit;
}

glm::vec2 MeshWriter::ToCanvas(glm::vec2 point) const {
    return m_state.localToCanvas * glm::vec4(point, 0.0f, 1.0f);
}

UiBatch& MeshWriter::CurrentBatch() {
    if (!m_list.batches.empty()) {
        UiBatch& last = m_list.batches.back();
        // Only the last batch is compared. Joining an earlier one would change the order in which
        // shapes are painted.
        if (last.kind == m_material.kind && last.sprite == m_material.sprite && last.additive == m_material.additive &&
            last.grey == m_material.grey) {
            return last;
        }
    }
    UiBatch& batch = m_list.batches.emplace_back(m_material);
    batch.firstVertex = static_cast<std::uint32_t>(m_list.vertices.size());
    return batch;
}

}  // namespace engine
