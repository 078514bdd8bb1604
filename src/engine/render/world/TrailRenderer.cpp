/*
 * Records where the node has been and shows it as a ribbon of quads. Each late frame adds a mark
 * at the front if the node has moved and drops expired marks from the back; AddQuads only reads
 * them.
 */
#include "engine/render/world/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/images/Colors.h"
#include "engine/render/world/Quad.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void TrailRenderer::Describe(ComponentType<TrailRenderer>& type) {
    type.Inherit<Renderer>();
    type.Field("seconds", &TrailRenderer::m_seconds);
    type.Field("width", &TrailRenderer::m_widths);
    type.Field("startColor", &TrailRenderer::m_startColor);
    type.Field("endColor", &TrailRenderer::m_endColor);
    type.Field("additive", &TrailRenderer::m_additive);
    type.Field("texture", &TrailRenderer::m_texture);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const Vec3 position = GetNode()->Position();
    // A node at rest adds no new mark, so the old ones run out from the far end.
    if (m_marks.empty() || !Near(m_marks.front().position, position)) m_marks.push_front({position, Time::Now()});
    while (!m_marks.empty() && Time::Now() - m_marks.back().time >= m_seconds) m_marks.pop_back();
}

void TrailRenderer::AddQuads(const View& view, std::vector<Quad>& quads) {
    std::vector<Ribbon::Point> points;
    for (const Mark& mark : m_marks) {
        // With 0.4 seconds of life, a mark 0.1 seconds old has age 0.25, a quarter of the way to
        // the end width and colour.
        const float age = (Time::Now() - mark.time) / m_seconds;
        const Vec4 color = Channels(Lerp(m_startColor, m_endColor, age)) * Channels(Tint());
        points.push_back({mark.position, Lerp(m_widths.x, m_widths.y, age), BlendColor(color, m_additive), 1 - age});
    }
    Ribbon{.sprite = m_texture.get(), .tiling = {}, .detailTiling = {}}.AddQuads(points, view, quads);
}

}  // namespace engine
