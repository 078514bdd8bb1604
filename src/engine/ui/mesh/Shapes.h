#pragma once

#include "engine/ui/mesh/MeshWriter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// Texture coordinates that put a whole picture upright on a box.
inline constexpr Box kWholePicture{{0.0f, 1.0f}, {1.0f, 0.0f}};

/// Draws the part of a picture that lies in `shown` (shares of the box). Its corners keep `borderScale` times their
/// size, or shrink together if the box is too small for them.
void AddSlicedPicture(MeshWriter& mesh, const Box& box, const Box& shown, glm::vec2 pictureSize, const Insets& border,
                      float borderScale, glm::vec4 color);

/// Draws the sector of a picture that runs clockwise from `startTurn` (0 is up, 1 a full turn) for `turns`.
void AddPictureSector(MeshWriter& mesh, const Box& box, float startTurn, float turns, glm::vec4 color);

/// One coat of paint over a text: its shadow, its outline or its face.
struct GlyphCoat {
    glm::vec2 origin{0.0f};  ///< The bottom-left corner of the text's box.
    glm::vec4 color{1.0f};
    bool useTagColors = false;
    float outline = 0.0f;
    int characterLimit = -1;  ///< Negative for all.
};

void AddGlyphs(MeshWriter& mesh, const TextLayout& layout, const GlyphCoat& coat);

}  // namespace engine
