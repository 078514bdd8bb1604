#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/text/Font.h"

namespace engine {

/// One 8-bit coverage picture that holds every glyph in use, each rendered at the size it has on the screen.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        glm::ivec2 position{0};  ///< Top-left texel.
        glm::ivec2 size{0};      ///< Zero for a blank glyph, or when the atlas is full.
        glm::ivec2 bearing{0};   ///< From the pen to the top-left corner; y up.
    };

    /// Rows `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    static GlyphAtlas& Instance();

    const Entry& Find(const GlyphRequest& glyph);
    /// Renders the printable ASCII characters in every style asked for so far, and the characters of numbers at every
    /// shift, while the atlas is less than half full. Numbers and names that change later then need no new glyph.
    /// It is work for loading.
    void RenderCommonCharacters();

    /// Glyphs rendered since the process began, for telling whether loading rendered all that a screen shows.
    int RenderedCount() const { return m_rendered; }

    /// Whether a glyph has been turned away since the last `Clear`.
    bool IsFull() const { return m_full; }
    void Clear();

    /// `kSize` rows of `kSize` bytes, top row first.
    const std::uint8_t* Pixels() const { return m_pixels.data(); }
    /// The rows changed since the last call, which the renderer must upload again.
    Rows TakeChangedRows();

private:
    Entry Insert(const GlyphBitmap& bitmap);

    std::vector<std::uint8_t> m_pixels = std::vector<std::uint8_t>(kSize * kSize);
    std::map<GlyphRequest, Entry> m_entries;
    std::set<GlyphRequest> m_styles;  ///< Of the glyphs asked for, with no character.
    std::set<GlyphRequest> m_completed;
    glm::ivec2 m_cursor{1, 1};
    int m_shelfHeight = 0;
    Rows m_changed{0, kSize};
    bool m_full = false;
    int m_rendered = 0;
};

}  // namespace engine
