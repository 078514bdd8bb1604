/*
 * Turns UTF-8 text into characters that each carry the bold, size and colour in force at their
 * place. ParseRichText walks the text once, handing what stands in angle brackets to OpenTags and
 * decoding the rest one character at a time. Whatever OpenTags does not accept stays in the text
 * as plain characters. Malformed bytes become replacement characters, so decoding goes on to the
 * end.
 */
#include "engine/ui/text/RichText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <map>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes one character from the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010, so
    // 3 bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no start before it.
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the bits below the length mark. For 0xE2 the mask is 0x0F, which leaves 2; the bytes
    // 0x82 and 0xAC then bring it to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place, so the next call reads it as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    // The digits must be used up entirely, so "12px" is refused, as are an empty string and a
    // number beyond 32 bits.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<glm::vec4> ParseTagColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNames = {
        {"white", "#EEF2F5"}, {"black", "#000000"},  {"grey", "#8C99A8"},   {"red", "#F0483E"},  {"green", "#6BD16B"},
        {"cyan", "#3FC8E4"},  {"yellow", "#FFD84A"}, {"orange", "#FFB02E"}, {"blue", "#4C9BFF"},
    };
    if (const auto named = kNames.find(text); named != kNames.end()) {
        text = named->second;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto value = ParseNumber(text.substr(1), 16);
    if (!value) return std::nullopt;
    // Six digits get a full alpha: FF8000 becomes FF8000FF. Eight digits hold their own.
    const std::uint32_t rgba = text.size() == 7 ? *value << 8 | 0xFF : *value;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    /// Takes what stands between the brackets; false if that is no tag.
    bool Apply(std::string_view tag) {
        // The new count is never 0 here, so it also serves as the answer true.
        if (tag == "b") return ++m_bold;
        // Returns the count before the decrease, which is above 0. With no bold open, the tag
        // falls through to false and is shown as text.
        if (tag == "/b" && m_bold > 0) return m_bold--;
        if (tag == "/color") return Close(m_colors);
        if (tag == "/size") return Close(m_sizes);
        if (tag.starts_with("color=")) return Open(m_colors, ParseTagColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(m_sizes, ParseNumber(ValueOf(tag), 10));
        return false;
    }

    StyledCharacter Style(char32_t character) const {
        StyledCharacter styled{character, m_bold > 0, {}, {}};
        // The innermost open tag wins, and closing it brings back the one around it.
        if (!m_sizes.empty()) styled.size = static_cast<float>(m_sizes.back());
        if (!m_colors.empty()) styled.color = m_colors.back();
        return styled;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that cannot be read opens nothing, and the false makes the tag appear as
        // written.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    int m_bold = 0;
    std::vector<glm::vec4> m_colors;
    std::vector<std::uint32_t> m_sizes;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCharacter(text);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // Only the low byte survives the cast: for 2 following bytes, 0xFF80 >> 2 is 0x3FE0, which
        // leaves 0xE0, the mark of a 3-byte sequence.
        const unsigned leadMark = following == 0 ? 0 : 0xFF80 >> following;
        result += static_cast<char>(leadMark | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
        }
    }
    return result;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool readTags) {
    std::vector<StyledCharacter> result;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t close = readTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // If this is no tag, only the '<' is taken as a character and reading goes on right after
        // it. In "1<2 <b>x" the first bracket reaches to the same '>' and fails, but <b> is still
        // found later.
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            // Carriage returns are dropped, so a line that ends in "\r\n" yields a single '\n'.
            result.push_back(tags.Style(character));
        }
    }
    return result;
}

}  // namespace engine
