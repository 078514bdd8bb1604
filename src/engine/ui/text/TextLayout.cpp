/*
 * Breaks styled text into lines for a box, shrinks it when the style allows, and gives each
 * visible character a pen position. `LayOutText` builds one `Typesetter` per trial size; its
 * constructor breaks the lines and adds up their size, `Fits` judges the result and `Place` turns
 * it into glyphs. Each trial starts afresh, because a smaller size also changes where lines wrap.
 * Coordinates run up from the box's bottom-left corner, so lines are placed from the top
 * downwards.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

/// Keeps rounding from wrapping a text whose box was sized to fit it.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == '\n' || character == U'\u3000';
}

bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

// A space never starts a line: in "ab cd" the only break is before "c", which leaves the space at
// the end of the first line.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》”,.!?:;)";
    if (IsSpace(after) || kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
    return IsSpace(before) || IsIdeographic(before) || IsIdeographic(after);
}

/// Sets one text in one box at a given share of its full size.
class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> text, const TextStyle& style, glm::vec2 box, float scale)
        : m_text(text), m_style(style), m_box(box), m_scale(scale) {
        BreakLines();
    }

    // A single line is judged by its width alone, so a low box does not shrink it.
    bool Fits() const { return m_size.x <= m_box.x + kSlack && (m_lines.size() == 1 || m_size.y <= m_box.y + kSlack); }

    TextLayout Place() const {
        TextLayout layout{{}, m_size, {}, static_cast<int>(m_lines.size())};
        // The top edge of the text block: a box 100 high with 40 of text, aligned at 0.5, gives 60
        // * 0.5 + 40 = 70.
        float top = (m_box.y - m_size.y) * m_style.alignment.y + m_size.y;
        for (const Line& line : m_lines) {
            glm::vec2 pen((m_box.x - line.width) * m_style.alignment.x, top - line.fontSize * kBaselineDepth);
            for (int i = line.first; i < line.end; ++i) {
                if (!IsSpace(m_text[i].character)) {
                    layout.glyphs.push_back({m_text[i].character, i, IsBold(i), SizeOf(i), pen, m_text[i].color});
                }
                pen.x += AdvanceOf(i);
            }
            // Overwritten for each line, so the last one stays; its trailing spaces count.
            layout.end = pen;
            top -= line.fontSize * kLineHeight * m_style.lineSpacing;
        }
        return layout;
    }

private:
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0.0f;  ///< Without trailing spaces.
        float fontSize = 0.0f;
    };

    int Length() const { return static_cast<int>(m_text.size()); }
    bool IsBold(int i) const { return m_style.bold || m_text[i].bold; }
    float SizeOf(int i) const { return m_text[i].size.value_or(m_style.size) * m_scale; }

    float AdvanceOf(int i) const {
        const char32_t character = m_text[i].character == '\t' ? U' ' : m_text[i].character;
        return GlyphAdvance(character, IsBold(i)) * SizeOf(i) + m_style.letterSpacing * m_scale;
    }

    // Returns the index of the newline, of the next line's first character, or the length. With
    // room for four equal characters, "ab cd" overflows at "d" and goes back to the break before
    // "c". Spaces may hang over the edge, and `i > first` keeps at least one character on a line,
    // without which `BreakLines` would never advance.
    int FindLineEnd(int first) const {
        float width = 0.0f;
        int lastBreak = first;
        for (int i = first; i < Length(); ++i) {
            const char32_t character = m_text[i].character;
            if (character == '\n') return i;
            if (i > first && MayBreakBetween(m_text[i - 1].character, character)) lastBreak = i;
            width += AdvanceOf(i);
            if (m_style.wrap && i > first && !IsSpace(character) && width > m_box.x + kSlack) {
                return lastBreak > first ? lastBreak : i;
            }
        }
        return Length();
    }

    Line Measure(int first, int end) const {
        // An empty line has no character to take its height from, so it uses the style's size.
        Line line{first, end, 0.0f, first == end ? m_style.size * m_scale : 0.0f};
        float pen = 0.0f;
        for (int i = first; i < end; ++i) {
            pen += AdvanceOf(i);
            if (!IsSpace(m_text[i].character)) line.width = pen;
            line.fontSize = std::max(line.fontSize, SizeOf(i));
        }
        return line;
    }

    // Empty text still gives one line, and a text that ends in a newline gives an empty last one.
    // Spacing scales the step to the next line, so two equal lines at 1.5 are 2.5 line heights
    // tall.
    void BreakLines() {
        for (int first = 0;;) {
            const Line& line = m_lines.emplace_back(Measure(first, FindLineEnd(first)));
            const bool isLast = line.end == Length();
            m_size.x = std::max(m_size.x, line.width);
            m_size.y += line.fontSize * kLineHeight * (isLast ? 1.0f : m_style.lineSpacing);
            if (isLast) return;
            first = m_text[line.end].character == '\n' ? line.end + 1 : line.end;
        }
    }

    std::span<const StyledCharacter> m_text;
    // Borrowed, like the characters in `m_text`; both must outlive the typesetter.
    const TextStyle& m_style;
    glm::vec2 m_box;
    float m_scale;
    std::vector<Line> m_lines;
    glm::vec2 m_size{0.0f};
};

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, glm::vec2 box) {
    // Goes down one unit at a time and scales tagged sizes by the same share. From 24 with a
    // minimum of 20.5 it tries 24, 23, 22 and 21, and places 21 even if that overflows.
    for (float size = style.size;; size -= 1.0f) {
        const Typesetter typesetter(text, style, box, style.size > 0.0f ? size / style.size : 0.0f);
        if (style.minSize <= 0.0f || size - 1.0f < style.minSize || typesetter.Fits()) {
            return typesetter.Place();
        }
    }
}

}  // namespace engine
