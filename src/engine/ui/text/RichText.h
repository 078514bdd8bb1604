#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// One character with what the tags round it ask for.
struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    std::optional<float> size;
    std::optional<glm::vec4> color;
};

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Reads `<color=#rrggbb>` (or `#rrggbbaa`, or a name such as `red`), `<size=24>` and `<b>`, and their closing tags.
/// Anything else in angle brackets is ordinary text, as is everything when `readTags` is off.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool readTags = true);

}  // namespace engine
