#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Empty texels round each glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 2;
/// Beyond this share of its rows, the atlas keeps its room for the glyphs that are asked for.
constexpr float kCommonCharactersShare = 0.5f;
/// Larger glyphs are headings and counters, which get only the characters of numbers.
constexpr int kLargestCommonPixels = 48;
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kLastPrintable = U'~';
/// Numbers move, and so fall on every quarter of a pixel: `GlyphRequest::shift` 0 to 4.
constexpr std::u32string_view kNumberCharacters = U"0123456789+-.,:/%x";
constexpr int kShifts = 5;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& glyph) {
    auto found = m_entries.find(glyph);
    if (found == m_entries.end()) {
        found = m_entries.emplace(glyph, Insert(RenderGlyph(glyph))).first;
        ++m_rendered;
        GlyphRequest style = glyph;
        style.character = 0;
        m_styles.insert(style);
    }
    return found->second;
}

void GlyphAtlas::RenderCommonCharacters() {
    std::u32string printable;
    for (char32_t character = kFirstPrintable; character <= kLastPrintable; ++character) printable += character;
    const auto renderAll = [&](GlyphRequest style, std::u32string_view characters) {
        for (const char32_t character : characters) {
            if (m_cursor.y > kSize * kCommonCharactersShare) return false;
            style.character = character;
            Find(style);
        }
        return true;
    };

    // Rendering at other shifts adds styles, which the next call completes.
    for (const GlyphRequest& style : std::vector(m_styles.begin(), m_styles.end())) {
        if (m_completed.contains(style)) continue;
        const bool small = style.pixelSize <= kLargestCommonPixels;
        if (!renderAll(style, small ? std::u32string_view(printable) : kNumberCharacters)) return;
        GlyphRequest shifted = style;
        for (shifted.shift = 0; small && shifted.shift < kShifts; ++shifted.shift) {
            if (!renderAll(shifted, kNumberCharacters)) return;
        }
        m_completed.insert(style);
    }
}

void GlyphAtlas::Clear() {
    const int rendered = m_rendered;
    *this = GlyphAtlas();
    m_rendered = rendered;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    return std::exchange(m_changed, Rows{});
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty() || bitmap.size.x + 2 * kGap > kSize) {
        return {};
    }
    if (m_cursor.x + bitmap.size.x + kGap > kSize) {
        m_cursor = {1, m_cursor.y + m_shelfHeight + kGap};
        m_shelfHeight = 0;
    }
    const int bottom = m_cursor.y + bitmap.size.y;
    if (bottom + kGap > kSize) {
        m_full = true;
        return {};
    }

    const Entry entry{m_cursor, bitmap.size, bitmap.bearing};
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(&bitmap.coverage[row * bitmap.size.x], bitmap.size.x,
                    &m_pixels[(m_cursor.y + row) * kSize + m_cursor.x]);
    }
    const bool unchanged = m_changed.first == m_changed.end;
    m_changed = {unchanged ? m_cursor.y : std::min(m_changed.first, m_cursor.y), std::max(m_changed.end, bottom)};
    m_cursor.x += bitmap.size.x + kGap;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.size.y);
    return entry;
}

}  // namespace engine
