#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Empty texels round each glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& glyph) {
    auto found = m_entries.find(glyph);
    if (found == m_entries.end()) {
        found = m_entries.emplace(glyph, Insert(RenderGlyph(glyph))).first;
    }
    return found->second;
}

void GlyphAtlas::Clear() {
    *this = GlyphAtlas();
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
