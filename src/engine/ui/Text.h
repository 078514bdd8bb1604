#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// UTF-8 text with colour, size and bold tags. It is laid out only when drawn or measured.
class Text : public Graphic {
public:
    static void Describe(ComponentType<Text>& type);
    Text() { SetTouchable(false); }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_style.size; }
    /// (0, 0) is bottom left, (1, 1) top right.
    void SetAlignment(Vec2 alignment);
    void SetReadsTags(bool readsTags);

    /// Not counting tags.
    int CharacterCount() const;
    /// Shows only the first characters, each where it stands in the whole text; negative shows all.
    void SetVisibleCharacters(int count) { m_visibleCharacters = count; }
    /// A blinking mark after the last character.
    void SetCaretShown(bool shown) { m_caretShown = shown; }

    /// The room that the text takes at its full size, when it may wrap at `width`.
    Vec2 PreferredSize(float width) const;
    /// The room that other words would take in its place, by the same measure. The text itself, its visible
    /// characters and what it has laid out are left as they are.
    Vec2 PreferredSize(std::string_view text, float width) const;
    /// The part of `box` that the letters take when they are drawn in it.
    Box InkBox(const Box& box) const;

    void Draw(MeshWriter& mesh, const Box& box) const override;

private:
    struct CachedLayout {
        TextStyle style;
        Vec2 box{0};
        TextLayout layout;
    };

    const TextLayout& LayOut(std::optional<CachedLayout>& cache, const TextStyle& style, Vec2 box) const;
    void DrawCaret(MeshWriter& mesh, Vec2 pen) const;

    std::string m_text;
    TextStyle m_style;
    bool m_readsTags = true;
    bool m_caretShown = false;
    int m_visibleCharacters = -1;
    float m_outline = 0;
    Color m_outlineColor = Color::FromBytes(0x14, 0x1A, 0x22);
    Vec2 m_shadow{0};
    Color m_shadowColor{0, 0, 0, 0.6f};
    mutable std::optional<CachedLayout> m_drawn;
    mutable std::optional<CachedLayout> m_measured;
};

}  // namespace engine
