#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/render/gl/Device.h"
#include "engine/render/images/Picture.h"

namespace engine::gl {

class Texture {
public:
    enum class Kind {
        Color,
        Coverage,  ///< One byte a texel, read as premultiplied white.
        Shadow,    ///< Depth, read by comparison.
    };

    struct Options {
        Kind kind = Kind::Color;
        int levels = 1;            ///< Mipmap levels, the full size included.
        bool blendLevels = false;  ///< Smoother when shrunk, at twice the cost.
        bool repeat = false;
    };

    Texture(glm::ivec2 size, const Options& options);

    /// Puts the picture at `corner`, and its reductions in the further levels.
    void Write(const Picture& picture, glm::ivec2 corner = {0, 0});
    /// For a `Coverage` texture.
    void WriteCoverage(const std::uint8_t* bytes, glm::ivec2 corner, glm::ivec2 size);

    void Bind(Unit unit) const;
    glm::ivec2 Size() const { return m_size; }
    unsigned Id() const { return m_object.Id(); }

private:
    Object m_object{Object::Kind::Texture};
    glm::ivec2 m_size;
    int m_levels;
};

}  // namespace engine::gl
