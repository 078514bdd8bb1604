#include "engine/render/gl/QuadPass.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine::gl {
namespace {

/// Sprites share a draw call with text by reading this last texel of the glyphs, which is kept solid.
constexpr glm::vec2 kSolidGlyph{1, 1};
/// A sprite that covers more canvas units than this is cheaper in a call of its own, without that second read.
constexpr float kLargeArea = 100'000;

float Area(std::span<const UiVertex> triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i + 1].position - triangles[i].position;
        const glm::vec2 b = triangles[i + 2].position - triangles[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

/// Whether all corners lie beyond one edge of the picture, so that none of it can be seen. A picture that is not drawn
/// is not uploaded either: the map's chapter pages beside the one in view are large.
bool IsOutOfSight(std::span<const UiVertex> vertices, const glm::mat4& toClip) {
    glm::bvec4 beyond(true);  // Left, below, right, above.
    for (const UiVertex& vertex : vertices) {
        const glm::vec4 clip = toClip * glm::vec4(vertex.position, 0, 1);
        beyond = glm::bvec4(beyond.x && clip.x < -clip.w, beyond.y && clip.y < -clip.w, beyond.z && clip.x > clip.w,
                            beyond.w && clip.y > clip.w);
    }
    return glm::any(beyond);
}

}  // namespace

QuadPass::QuadPass(Device& device, SpriteTextures& sprites)
    : m_device(device), m_sprites(sprites), m_glyphs(glm::ivec2(GlyphAtlas::kSize), {.kind = Texture::Kind::Coverage}) {
    m_layout.Bind();
    m_buffer.Bind();
    m_layout.Feed(0, Format::Float3, sizeof(Vertex), offsetof(Vertex, position));
    m_layout.Feed(1, Format::Float4, sizeof(Vertex), offsetof(Vertex, uv));
    m_layout.Feed(2, Format::Float4, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadPass::UploadGlyphs() {
    constexpr int kSize = GlyphAtlas::kSize;
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const auto [first, end] = atlas.TakeChangedRows();
    if (end <= first) return;
    m_glyphs.WriteCoverage(atlas.Pixels() + first * kSize, {0, first}, {kSize, end - first});
    const std::uint8_t solid = 255;
    m_glyphs.WriteCoverage(&solid, glm::ivec2(kSize - 1), {1, 1});
}

std::vector<std::function<void()>> QuadPass::Rehearsals() {
    std::vector<std::function<void()>> steps;
    const auto add = [&](Depth depth, Style style) {
        steps.push_back([=, this] {
            Begin(glm::mat4(1), depth);
            SetStyle(style);
            m_vertices.resize(3);
            Flush();
        });
    };
    const auto [packed, single, tiling] = m_sprites.Examples();
    for (const Texture* picture : {packed, single}) {
        add(Depth::Off, {picture});
        add(Depth::Off, {picture, &m_glyphs});
        add(Depth::Off, {picture, nullptr, true});
    }
    for (Style style : {Style{packed}, {packed, &m_glyphs}, {packed, tiling}, {tiling}, {tiling, tiling}}) {
        add(Depth::Test, style);
    }
    return steps;
}

void QuadPass::Begin(const glm::mat4& toClip, Depth depth) {
    Flush();
    m_toClip = toClip;
    m_depth = depth;
}

void QuadPass::Add(std::span<const Quad> quads) {
    for (const Quad& quad : quads) {
        const Region& region = quad.tiling ? m_sprites.Tiling(quad.sprite) : m_sprites.Packed(quad.sprite);
        SetStyle({region.texture, quad.detail ? m_sprites.Tiling(quad.detail).texture : nullptr});
        for (int index : {0, 1, 2, 0, 2, 3}) {
            const Quad::Corner& corner = quad.corners[index];
            m_vertices.push_back({corner.position, {region.At(corner.uv), corner.detailUv}, corner.color});
        }
    }
}

void QuadPass::Add(const DrawList& list, const UiBatch& batch, const glm::mat4& placement) {
    const std::span vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    if (IsOutOfSight(vertices, m_toClip * placement)) return;
    const bool isText = batch.kind == UiBatch::Kind::Glyphs;
    const bool isSprite = batch.kind == UiBatch::Kind::Sprite;
    const bool grey = isSprite && batch.grey;
    const Region& region = m_sprites.Packed(isSprite ? batch.sprite : nullptr);
    const bool withGlyphs = isText || (!grey && Area(vertices) < kLargeArea);
    SetStyle({region.texture, withGlyphs ? &m_glyphs : nullptr, grey});

    for (const UiVertex& vertex : vertices) {
        const glm::vec4 uv{region.At(isSprite ? vertex.uv : glm::vec2(0.5f)), isText ? vertex.uv : kSolidGlyph};
        m_vertices.push_back(
            {placement * glm::vec4(vertex.position, 0, 1), uv, BlendColor(vertex.color, batch.additive)});
    }
}

void QuadPass::SetStyle(const Style& style) {
    if (style != m_style) Flush();
    m_style = style;
}

void QuadPass::Flush() {
    if (m_vertices.empty()) return;
    const Program& program = m_style.grey ? m_grey : m_style.detail ? m_detailed : m_plain;
    program.Use();
    program.Set("toClip", m_toClip);
    m_style.picture->Bind(Unit::Picture);
    if (m_style.detail) m_style.detail->Bind(Unit::Detail);
    m_device.SetState(m_depth, true, false);
    m_layout.Bind();
    m_buffer.Fill(m_vertices);
    m_device.Draw(0, m_vertices.size());
    m_vertices.clear();
}

}  // namespace engine::gl
