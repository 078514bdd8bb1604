#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

// The interface's typeface: a regular and a bold face, and a third for the characters that they lack.
namespace engine {

/// Line measures, as shares of the font size.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaselineDepth = 0.925f;  ///< Below the line's top; this centres the capitals in the line.

struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    int pixelSize = 0;
    int outline = 0;  ///< Quarters of a pixel by which the shape is grown all round.
    int shift = 0;    ///< Quarters of a pixel to the right, which keep letters evenly spaced on whole pixels.

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};               ///< From the pen to the top-left corner; y up.
    std::vector<std::uint8_t> coverage;  ///< Top row first.
};

/// How far a character moves the pen, as a share of the font size. It is the same at every size, so text wraps at the
/// same words in every window.
float GlyphAdvance(char32_t character, bool bold);

GlyphBitmap RenderGlyph(const GlyphRequest& request);

}  // namespace engine
