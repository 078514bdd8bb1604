#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/render/world/Quad.h"
#include "engine/render/world/Renderer.h"

namespace engine {

/// A strip through a list of points that faces the viewer. Its widths are in metres whatever the node's scale.
class LineRenderer : public Renderer {
public:
    static void Describe(ComponentType<LineRenderer>& type);

    LineRenderer() : Renderer(1) {}

    int PointCount() const { return static_cast<int>(m_points.size()); }
    /// New points lie at zero.
    void SetPointCount(int count);
    /// Both throw Error for a point that the line does not have.
    Vec3 Point(int index) const;
    void SetPoint(int index, const Vec3& point);
    void SetWidths(float start, float end) { m_widths = {start, end}; }

    /// Scale and offset of the texture, which at first spans the line once. x runs along the line.
    Tiling& TextureTiling() { return m_tiling; }
    /// The same for the second texture, which multiplies the first.
    Tiling& NoiseTiling() { return m_noiseTiling; }

    void AddQuads(const View& view, std::vector<Quad>& quads) override;

private:
    std::size_t Checked(int index) const;

    std::vector<Vec3> m_points{Vec3(0), Vec3(0, 0, 1)};
    bool m_worldSpace = false;
    bool m_level = false;  ///< Lies on the ground instead of facing the viewer.
    Vec2 m_widths{0.05f};
    Color m_startColor;
    Color m_endColor;
    float m_additive = 0;
    SpriteRef m_texture;
    SpriteRef m_noise;
    Tiling m_tiling;
    Tiling m_noiseTiling;
};

}  // namespace engine
