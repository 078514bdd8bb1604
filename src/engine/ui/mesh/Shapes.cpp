/*
 * Builds pictures and text out of quads and convex polygons, and leaves placing, clipping and
 * batching to the MeshWriter. Sliced pictures are a grid of nine cells, and sectors are cut from a
 * unit square before it is stretched over the box. For text, the size on the screen is worked out
 * first, then the matching glyph is fetched from the atlas and scaled back to node units.
 */
#include "engine/ui/mesh/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kLargestGlyphPixels = 256;

/// The clockwise normal of the ray at `turn`.
glm::vec2 SectorEdgeNormal(float turn) {
    // At turn 0 the ray points up and the normal is (1, 0); at 0.25 the ray points right and the
    // normal is (0, -1).
    const float angle = turn * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), -std::sin(angle)};
}

/// Text that grows or shrinks is rendered at a few sizes only, so that an animation does not flood the atlas.
float RenderedMagnification(float magnification) {
    // Rounds up to a power of the square root of 2, so 1.2 is rendered at about 1.41. The 0.1 lets
    // a size up to some 3% above a step stay on that step.
    return std::exp2(std::ceil(std::log2(std::clamp(magnification, 0.25f, 4.0f)) * 2.0f - 0.1f) / 2.0f);
}

}  // namespace

void AddSlicedPicture(MeshWriter& mesh, const Box& box, const Box& shown, glm::vec2 pictureSize, const Insets& border,
                      float borderScale, glm::vec4 color) {
    // If the borders need 60 units and the box is 30 wide, room.x is 0.5. The lower limit avoids
    // dividing by zero when there is no border.
    const glm::vec2 room = box.Size() / glm::max(border.Total(), 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<glm::vec2, 4> lines = {box.min, box.min + border.low * scale, box.max - border.high * scale,
                                            box.max};
    const std::array<glm::vec2, 4> shares = {glm::vec2(0.0f), border.low / pictureSize,
                                             1.0f - border.high / pictureSize, glm::vec2(1.0f)};
    const Box visible{box.At(shown.min), box.At(shown.max)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            const Box part = cell.Intersection(visible);
            // This also keeps cells of no width or height from uvAt, which divides by the cell's
            // size.
            if (part.Size().x <= 0.0f || part.Size().y <= 0.0f) continue;
            const Box source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            // Maps a point from its share of the cell to the same share of the source, so a cell
            // cut short by `shown` loses part of its picture instead of squeezing it.
            const auto uvAt = [&](glm::vec2 p) { return kWholePicture.At(source.At((p - cell.min) / cell.Size())); };
            mesh.AddQuad(part, {uvAt(part.min), uvAt(part.max)}, color);
        }
    }
}

void AddPictureSector(MeshWriter& mesh, const Box& box, float startTurn, float turns, glm::vec4 color) {
    // Only a sector of half a turn or less is convex.
    for (float done = 0.0f; done < turns; done += 0.5f) {
        std::vector<UiVertex> polygon;
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
            // Centred on the origin, the square can be cut by lines through its middle with an
            // offset of 0.
            polygon.push_back({corner - 0.5f, kWholePicture.At(corner), color});
        }
        ClipPolygon(polygon, SectorEdgeNormal(startTurn + done), 0.0f);
        // The negated normal keeps what comes before the end ray. For 0.75 turns, the first round
        // covers 0 to 0.5 and the second 0.5 to 0.75.
        ClipPolygon(polygon, -SectorEdgeNormal(startTurn + std::min(turns, done + 0.5f)), 0.0f);
        for (UiVertex& vertex : polygon) {
            vertex.position = box.At(vertex.position + 0.5f);
        }
        mesh.AddConvexPolygon(polygon);
    }
}

void AddGlyphs(MeshWriter& mesh, const TextLayout& layout, const GlyphCoat& coat) {
    const float magnification = RenderedMagnification(mesh.Magnification());
    const float wantedDensity = mesh.CanvasPixelsPerUnit() * magnification;
    mesh.Use({.kind = UiBatch::Kind::Glyphs});

    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (coat.characterLimit >= 0 && glyph.index >= coat.characterLimit) break;
        const int wantedPixels = static_cast<int>(std::lround(glyph.size * wantedDensity));
        const int pixels = std::clamp(wantedPixels, 1, kLargestGlyphPixels);
        // At its natural size a glyph is copied texel for pixel, at the price of up to half a pixel in height.
        const float density = pixels == wantedPixels && magnification == 1.0f ? wantedDensity : pixels / glyph.size;
        const int outline = static_cast<int>(std::lround(coat.outline * density * 4.0f));
        const glm::vec2 pen = mesh.SnapToPixel(coat.origin + glyph.pen);
        // What snapping took away from x goes into the glyph's image: a loss of 0.7 pixels becomes
        // a shift of 3 quarters.
        const int shift = static_cast<int>(std::lround((coat.origin.x + glyph.pen.x - pen.x) * density * 4.0f));
        const GlyphAtlas::Entry& entry =
            GlyphAtlas::Instance().Find({glyph.character, glyph.bold, pixels, outline, shift});

        const glm::vec2 size = entry.size;
        // The bearing gives the top edge, so the height is subtracted to reach the bottom: a top
        // of 9 and a height of 10 put it 1 pixel below the pen.
        const glm::vec2 corner = pen + glm::vec2(entry.bearing.x, entry.bearing.y - size.y) / density;
        const glm::vec2 texel = entry.position;
        constexpr float kTexel = 1.0f / GlyphAtlas::kSize;
        // Atlas rows run downwards while y runs up, so the bottom of the quad takes the glyph's
        // last row. A blank entry has size 0, and AddQuad drops it.
        const Box uv{(texel + glm::vec2(0.0f, size.y)) * kTexel, (texel + glm::vec2(size.x, 0.0f)) * kTexel};
        const bool tagged = coat.useTagColors && glyph.color;
        mesh.AddQuad({corner, corner + size / density}, uv,
                     tagged ? *glyph.color * glm::vec4(1.0f, 1.0f, 1.0f, coat.color.a) : coat.color);
    }
}

}  // namespace engine
