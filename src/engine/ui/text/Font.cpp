/*
 * Measures and draws single characters with FreeType. Both jobs get their face from one shared
 * set, which opens each font file on first use and falls back to a third font for characters the
 * first two lack. Advances are measured without scaling and remembered, while bitmaps are rendered
 * anew on each call. A font file that does not open throws, but a glyph that fails to load gives a
 * zero advance or an empty bitmap.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace engine {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// FreeType measures in 64ths of a pixel.
constexpr int kUnitsPerQuarterPixel = 16;

class Faces {
public:
    static Faces& Instance() {
        static Faces faces;
        return faces;
    }

    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // This frees the faces as well, since they belong to the library.
    ~Faces() { FT_Done_FreeType(m_library); }

    FT_Library Library() const { return m_library; }

    FT_Face FaceFor(char32_t character, bool bold) {
        FT_Face face = bold ? Open(m_bold, kBoldFile) : Open(m_regular, kRegularFile);
        // Index 0 means that the face has no such character. One that the fallback lacks too is
        // drawn as that font's missing glyph.
        return FT_Get_Char_Index(face, character) != 0 ? face : Open(m_fallback, kFallbackFile);
    }

private:
    Faces() {
        if (FT_Init_FreeType(&m_library) != 0) {
            throw std::runtime_error("cannot start FreeType");
        }
    }

    FT_Face Open(FT_Face& face, const char* file) {
        if (!face && FT_New_Face(m_library, file, 0, &face) != 0) {
            throw std::runtime_error(std::string("cannot open the font ") + file);
        }
        return face;
    }

    FT_Library m_library = nullptr;
    FT_Face m_regular = nullptr;
    FT_Face m_bold = nullptr;
    FT_Face m_fallback = nullptr;
};

void Grow(FT_Glyph& glyph, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph keeps its plain shape.
    if (FT_Stroker_New(Faces::Instance().Library(), &stroker) != 0) {
        return;
    }
    // The radius is in 64ths of a pixel: 4 quarters give 64, one whole pixel.
    FT_Stroker_Set(stroker, quarterPixels * kUnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Puts the outer border in place of the glyph and frees the old one, so the caller's pointer
    // changes.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap result{{glyph.bitmap.width, glyph.bitmap.rows}, {glyph.left, glyph.top}, {}};
    result.coverage.resize(result.size.x * result.size.y);
    for (int row = 0; row < result.size.y; ++row) {
        // Copied row by row because FreeType's rows may be padded to a pitch wider than the glyph,
        // while `coverage` is packed.
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, result.size.x,
                    result.coverage.begin() + row * result.size.x);
    }
    return result;
}

}  // namespace

float GlyphAdvance(char32_t character, bool bold) {
    static std::unordered_map<char32_t, float> known[2];
    const auto [entry, isNew] = known[bold].try_emplace(character, 0.0f);
    // A character that fails to load stays in the table with an advance of 0 and is not tried
    // again.
    if (isNew) {
        FT_Face face = Faces::Instance().FaceFor(character, bold);
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            // Unscaled metrics are in font units, so 600 in a face of 1000 units per em gives 0.6.
            entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        }
    }
    return entry->second;
}

GlyphBitmap RenderGlyph(const GlyphRequest& request) {
    FT_Face face = Faces::Instance().FaceFor(request.character, request.bold);
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens heights only, which keeps the shapes true to their unhinted advances.
    if (FT_Set_Pixel_Sizes(face, 0, request.pixelSize) != 0 ||
        FT_Load_Char(face, request.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    // Growing works on the outline, so it has to come before the glyph is turned into a bitmap.
    if (request.outline > 0) {
        Grow(glyph, request.outline);
    }
    FT_Vector shift{request.shift * kUnitsPerQuarterPixel, 0};
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
        // The cast holds only after success, when the bitmap has replaced the outline. After a
        // failure `glyph` is still the outline, and the call below frees whichever is left.
        result = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
