/*
 * Turns a list of points into a strip of quads whose width and colour blend from one end to the
 * other. A first pass places the points in the world and sums the distance covered so far. A
 * second divides by the total, so that the share of the way along sets width, colour and the
 * texture's u alike, and Ribbon then builds the quads.
 */
#include "engine/render/world/LineRenderer.h"

#include <fmt/format.h>

#include "engine/render/images/Colors.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void LineRenderer::Describe(ComponentType<LineRenderer>& type) {
    type.Inherit<Renderer>();
    type.Field("points", &LineRenderer::m_points);
    type.Field("world", &LineRenderer::m_worldSpace);
    type.Field("level", &LineRenderer::m_level);
    type.Field("width", &LineRenderer::m_widths);
    type.Field("startColor", &LineRenderer::m_startColor);
    type.Field("endColor", &LineRenderer::m_endColor);
    type.Field("additive", &LineRenderer::m_additive);
    type.Field("texture", &LineRenderer::m_texture);
    type.Field("noise", &LineRenderer::m_noise);
    type.Field("textureScale",
               [](LineRenderer& self, const Value& json, auto&) { self.m_tiling.scale = ReadAs<Vec2>(json); });
    type.Field("noiseScale",
               [](LineRenderer& self, const Value& json, auto&) { self.m_noiseTiling.scale = ReadAs<Vec2>(json); });
}

void LineRenderer::SetPointCount(int count) {
    // A negative count empties the line, and a smaller one drops points from its end.
    m_points.resize(std::max(count, 0), kZero);
}

Vec3 LineRenderer::Point(int index) const {
    return m_points[Checked(index)];
}

void LineRenderer::SetPoint(int index, const Vec3& point) {
    m_points[Checked(index)] = point;
}

std::size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PointCount()) throw Error(fmt::format("{} has no point {}", GetNode()->Path(), index));
    return index;
}

void LineRenderer::AddQuads(const View& view, std::vector<Quad>& quads) {
    std::vector<Ribbon::Point> points;
    float length = 0;
    for (const Vec3& point : m_points) {
        const Vec3 position = m_worldSpace ? point : GetNode()->ToWorldPoint(point);
        if (!points.empty()) length += Distance(position, points.back().position);
        points.push_back({position, 0, {}, length});
    }
    // Keeps the division below from dividing by zero: no points, a single one, or several in the
    // same place draw nothing.
    if (length <= 0) return;

    for (Ribbon::Point& point : points) {
        // Points at distances 0, 1 and 4 get u = 0, 0.25 and 1, however unevenly they are spaced.
        point.u /= length;
        point.width = Lerp(m_widths.x, m_widths.y, point.u);
        point.blendColor = BlendColor(Channels(Lerp(m_startColor, m_endColor, point.u)) * Channels(Tint()), m_additive);
    }
    const View fromAbove{.forward = -kUp};
    Ribbon{m_texture.get(), m_noise.get(), m_tiling, m_noiseTiling}.AddQuads(points, m_level ? fromAbove : view, quads);
}

}  // namespace engine
