#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/text/RichText.h"

namespace engine {

struct TextStyle {
    float size = 24.0f;
    float minSize = 0.0f;  ///< Text that overflows its box shrinks as far as this; 0 never shrinks.
    bool bold = false;
    bool wrap = false;
    float lineSpacing = 1.0f;
    float letterSpacing = 0.0f;  ///< Added after each character.
    glm::vec2 alignment{0.5f};   ///< (0, 0) is bottom left, (1, 1) top right.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    int index = 0;  ///< Among the characters laid out.
    bool bold = false;
    float size = 0.0f;
    glm::vec2 pen{0.0f};  ///< On the baseline, from the box's bottom-left corner.
    std::optional<glm::vec4> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< White space is left out.
    glm::vec2 size{0.0f};
    glm::vec2 end{0.0f};  ///< The pen after the last character.
    int lineCount = 0;
};

/// Breaks lines at newlines and, when wrapping, after spaces and between Chinese characters; a word longer than the
/// box is broken where it reaches the edge.
TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, glm::vec2 box);

}  // namespace engine
