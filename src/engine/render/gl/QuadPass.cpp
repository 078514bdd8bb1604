#include "engine/render/gl/QuadPass.h"

#include <algorithm>

#include "engine/ui/text/GlyphAtlas.h"

namespace engine::gl {
namespace {

/// Plain shapes read this last texel of the glyphs, which is kept solid, so that they share a call with text.
constexpr glm::vec2 kSolidGlyph{1, 1};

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
            m_part.assign(3, Vertex{});
            Place(style);
            Flush();
        });
    };
    const auto [packed, single, tiling] = m_sprites.Examples();
    const Style text{&m_glyphs, nullptr, false, true};
    for (const Texture* picture : {packed, single}) {
        add(Depth::Off, {picture});
        add(Depth::Off, {picture, nullptr, true});
    }
    add(Depth::Off, text);
    for (Style style : {Style{packed}, text, {packed, tiling}, {tiling}, {tiling, tiling}}) add(Depth::Test, style);
    return steps;
}

void QuadPass::Begin(const glm::mat4& toClip, Depth depth) {
    Flush();
    m_toClip = toClip;
    m_depth = depth;
}

void QuadPass::Add(std::span<const Quad> quads) {
    Style style;
    for (const Quad& quad : quads) {
        const Region& region = quad.tiling ? m_sprites.Tiling(quad.sprite) : m_sprites.Packed(quad.sprite);
        const Style quadStyle{region.texture, quad.detail ? m_sprites.Tiling(quad.detail).texture : nullptr};
        if (quadStyle != style) {
            Place(style);
            style = quadStyle;
        }
        for (int index : {0, 1, 2, 0, 2, 3}) {
            const Quad::Corner& corner = quad.corners[index];
            m_part.push_back({corner.position, {region.At(corner.uv), corner.detailUv}, corner.color});
        }
    }
    Place(style);
}

void QuadPass::Add(const DrawList& list, const UiBatch& batch, const glm::mat4& placement) {
    const std::span vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    if (IsOutOfSight(vertices, m_toClip * placement)) return;
    // A sprite reads its picture alone, and text and plain shapes the glyphs alone: one texture read a pixel.
    const bool isText = batch.kind == UiBatch::Kind::Glyphs;
    const bool isSprite = batch.kind == UiBatch::Kind::Sprite;
    const Region& region = m_sprites.Packed(isSprite ? batch.sprite : nullptr);
    for (const UiVertex& vertex : vertices) {
        const glm::vec2 uv = isSprite ? region.At(vertex.uv) : isText ? vertex.uv : kSolidGlyph;
        m_part.push_back(
            {placement * glm::vec4(vertex.position, 0, 1), {uv, 0, 0}, BlendColor(vertex.color, batch.additive)});
    }
    Place(isSprite ? Style{region.texture, nullptr, batch.grey} : Style{&m_glyphs, nullptr, false, true});
}

QuadPass::Box QuadPass::BoxOf(std::span<const Vertex> vertices) const {
    Box box;
    for (const Vertex& vertex : vertices) {
        const glm::vec4 clip = m_toClip * glm::vec4(vertex.position, 1);
        // Reaching behind the eye, it may show anywhere.
        if (clip.w <= 0)
            return {glm::vec2(std::numeric_limits<float>::lowest()), glm::vec2(std::numeric_limits<float>::max())};
        const glm::vec2 point = glm::vec2(clip) / clip.w;
        box.low = glm::min(box.low, point);
        box.high = glm::max(box.high, point);
    }
    return box;
}

bool QuadPass::Overlap(const Box& a, const Box& b) const {
    // Within a pixel counts, as the rasteriser rounds corners to its grid.
    return glm::all(glm::lessThan(a.low, b.high + m_pixel)) && glm::all(glm::lessThan(b.low, a.high + m_pixel));
}

void QuadPass::Place(const Style& style) {
    if (m_part.empty()) return;
    const Box box = BoxOf(m_part);
    // Drawn in an earlier call, it still comes after all that it covers, as long as no later call covers it too.
    std::size_t joined = m_callCount;
    for (std::size_t i = m_callCount; i-- > 0;) {
        if (m_calls[i].style == style) {
            joined = i;
            break;
        }
        if (std::ranges::any_of(m_calls[i].boxes, [&](const Box& drawn) { return Overlap(drawn, box); })) break;
    }
    if (joined == m_callCount) {
        if (m_callCount == m_calls.size()) m_calls.emplace_back();
        Call& call = m_calls[m_callCount++];
        call.style = style;
        call.vertices.clear();
        call.boxes.clear();
    }
    Call& call = m_calls[joined];
    call.vertices.insert(call.vertices.end(), m_part.begin(), m_part.end());
    call.boxes.push_back(box);
    m_part.clear();
}

void QuadPass::Flush() {
    if (m_callCount == 0) return;
    m_vertices.clear();
    for (const Call& call : std::span(m_calls).first(m_callCount)) {
        m_vertices.insert(m_vertices.end(), call.vertices.begin(), call.vertices.end());
    }
    m_device.SetState(m_depth, true, false);
    m_layout.Bind();
    m_buffer.Fill(m_vertices);
    std::size_t first = 0;
    for (const Call& call : std::span(m_calls).first(m_callCount)) {
        const Style& style = call.style;
        const Program& program = style.coverage ? m_coverage
                                 : style.grey   ? m_grey
                                 : style.detail ? m_detailed
                                                : m_plain;
        program.Use();
        program.Set("toClip", m_toClip);
        style.picture->Bind(Unit::Picture);
        if (style.detail) style.detail->Bind(Unit::Detail);
        m_device.Draw(first, call.vertices.size());
        first += call.vertices.size();
    }
    m_callCount = 0;
}

}  // namespace engine::gl
