/*
 * Creates textures whose size, format and level count are fixed from the start, and fills parts of
 * them later. Construction and writing both bind through `Unit::Editing`, so the textures bound to
 * other units for drawing stay in place.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void SetParameter(GLenum name, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

void WriteLevel(int level, const Picture& picture, glm::ivec2 corner) {
    // Each level halves the corner: (64, 32) lies at (16, 8) in level 2. The shift rounds down, so
    // a corner lines up in every level only if it is a multiple of 2 to the power of the last
    // level.
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, picture.size.x, picture.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.pixels.data());
}

}  // namespace

// The level count is capped at what the longer side allows: 256 by 64 has a bit width of 9, for
// the sides 256 down to 1. `kFormats` is indexed by `Kind` and must keep its order.
Texture::Texture(glm::ivec2 size, const Options& options)
    : m_size(size), m_levels(std::min<int>(options.levels, std::bit_width<unsigned>(std::max(size.x, size.y)))) {
    constexpr GLenum kFormats[] = {GL_RGBA8, GL_R8, GL_DEPTH_COMPONENT16};
    Bind(Unit::Editing);
    glTexStorage2D(GL_TEXTURE_2D, m_levels, kFormats[static_cast<int>(options.kind)], size.x, size.y);

    const GLint mipmapFilter = options.blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    SetParameter(GL_TEXTURE_MIN_FILTER, m_levels > 1 ? mipmapFilter : GL_LINEAR);
    SetParameter(GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        SetParameter(axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (options.kind == Kind::Coverage) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            SetParameter(channel, GL_RED);
        }
    }
    // Linear filtering of a depth texture is allowed only with comparison on, so this also keeps
    // the texture complete.
    if (options.kind == Kind::Shadow) SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Write(const Picture& picture, glm::ivec2 corner) {
    Bind(Unit::Editing);
    WriteLevel(0, picture, corner);
    Picture reduced;
    for (int level = 1; level < m_levels; ++level) {
        reduced = (level == 1 ? picture : reduced).Halved();
        WriteLevel(level, reduced, corner);
    }
}

void Texture::WriteCoverage(const std::uint8_t* bytes, glm::ivec2 corner, glm::ivec2 size) {
    Bind(Unit::Editing);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, bytes);
}

void Texture::Bind(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(GL_TEXTURE_2D, m_object.Id());
}

}  // namespace engine::gl
