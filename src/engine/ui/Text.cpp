/*
 * Parses, lays out, measures and draws a text. Layouts are kept in two caches, m_drawn for the box
 * drawn in and m_measured for preferred sizes, so that measuring does not push out the drawn
 * layout. A cache entry records its style and box but not the string or the tag setting, so a
 * change to either of these must clear both caches.
 */
#include "engine/ui/Text.h"

#include "engine/base/Time.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/mesh/Shapes.h"

namespace engine {
namespace {

/// A text measures as if it might not shrink to fit.
TextStyle AtFullSize(TextStyle style) {
    style.minSize = 0;
    return style;
}

}  // namespace

void Text::Describe(ComponentType<Text>& type) {
    const auto styleField = [&type](const char* name, auto member) {
        // Writes straight into m_style without clearing a cache, since LayOut compares the style.
        type.Field(name, [member](Text& text, const Value& json, const FieldContext& context) {
            ReadField(json, text.m_style.*member, context);
        });
    };
    type.Inherit<Graphic>();
    type.Field("text", [](Text& text, const Value& json, const FieldContext&) {
        text.SetText(json.IsNumber() ? json.Dump() : json.AsText());
    });
    type.Field("align", [](Text& text, const Value& json, const FieldContext&) { text.SetAlignment(ReadPlace(json)); });
    styleField("size", &TextStyle::size);
    styleField("minSize", &TextStyle::minSize);
    styleField("bold", &TextStyle::bold);
    styleField("wrap", &TextStyle::wrap);
    styleField("lineSpacing", &TextStyle::lineSpacing);
    styleField("letterSpacing", &TextStyle::letterSpacing);
    type.Field("tags", &Text::SetReadsTags);
    type.Field("outline", &Text::m_outline);
    type.Field("outlineColor", &Text::m_outlineColor);
    type.Field("shadow", &Text::m_shadow);
    type.Field("shadowColor", &Text::m_shadowColor);
}

void Text::SetText(std::string text) {
    // Setting the same text again keeps the layouts and the count of visible characters; a new
    // text resets them.
    if (text == m_text) return;
    m_text = std::move(text);
    NoteContentChange();
    m_visibleCharacters = -1;
    m_drawn = m_measured = std::nullopt;
}

void Text::SetAlignment(Vec2 alignment) {
    m_style.alignment = alignment;
}

void Text::SetReadsTags(bool readsTags) {
    m_readsTags = readsTags;
    m_drawn = m_measured = std::nullopt;
}

int Text::CharacterCount() const {
    return static_cast<int>(ParseRichText(m_text, m_readsTags).size());
}

Vec2 Text::PreferredSize(float width) const {
    return LayOut(m_measured, AtFullSize(m_style), {width, 0}).size;
}

// Measures a string other than the one held, so it leaves the caches alone.
Vec2 Text::PreferredSize(std::string_view text, float width) const {
    return LayOutText(ParseRichText(text, m_readsTags), AtFullSize(m_style), {width, 0}).size;
}

Box Text::InkBox(const Box& box) const {
    // Shares m_drawn with Draw, so the same box costs no second layout. A layout of 120 by 30 in a
    // box of 100 by 50, aligned (0.5, 1), gives 100 by 30 starting 20 above the bottom.
    const Vec2 size = glm::min(LayOut(m_drawn, m_style, box.Size()).size, box.Size());
    const Vec2 min = box.min + (box.Size() - size) * m_style.alignment;
    return {min, min + size};
}

void Text::Draw(MeshWriter& mesh, const Box& box) const {
    const TextLayout& layout = LayOut(m_drawn, m_style, box.Size());
    // The shadow and outline have colours of their own, so the opacity is multiplied in here:
    // alpha 0.8 at opacity 0.5 gives 0.4.
    const auto faded = [this](Color color) { return ToVec4(color.WithAlpha(color.a * Opacity())); };
    // Drawn from back to front: shadow, outline, then the letters. The shadow is given the
    // outline's width too, so it matches the outlined shape.
    if (m_shadow != Vec2(0)) {
        AddGlyphs(mesh, layout, {box.min + m_shadow, faded(m_shadowColor), false, m_outline, m_visibleCharacters});
    }
    if (m_outline > 0) {
        AddGlyphs(mesh, layout, {box.min, faded(m_outlineColor), false, m_outline, m_visibleCharacters});
    }
    AddGlyphs(mesh, layout, {box.min, ToVec4(GetColor()), true, 0, m_visibleCharacters});
    if (m_caretShown) DrawCaret(mesh, box.min + layout.end);
}

// The reference points into the cache and holds only until that cache is refilled or cleared.
const TextLayout& Text::LayOut(std::optional<CachedLayout>& cache, const TextStyle& style, Vec2 box) const {
    if (!cache || cache->style != style || cache->box != box) {
        cache = CachedLayout{style, box, LayOutText(ParseRichText(m_text, m_readsTags), style, box)};
    }
    return cache->layout;
}

void Text::DrawCaret(MeshWriter& mesh, Vec2 pen) const {
    // Blinks once a second by real time: shown for the first 0.6 s, hidden for the rest.
    if (std::fmod(Time::RealNow(), 1.f) > 0.6f) return;
    mesh.Use({});
    // Two units wide; at font size 20 it reaches from 4 below the pen to 17 above.
    mesh.AddQuad({pen + Vec2(1, -0.2f * FontSize()), pen + Vec2(3, 0.85f * FontSize())}, {}, ToVec4(GetColor()));
}

}  // namespace engine
