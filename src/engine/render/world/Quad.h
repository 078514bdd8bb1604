#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera/View.h"

namespace engine {

class Sprite;

/// A see-through, unlit piece of an effect, in the world.
struct Quad {
    struct Corner {
        glm::vec3 position;
        glm::vec2 uv;  ///< (0, 0) is the picture's top left.
        glm::vec2 detailUv;
        glm::vec4 color;  ///< See `BlendColor`.
    };

    const Sprite* sprite = nullptr;  ///< None is plain white.
    const Sprite* detail = nullptr;  ///< Multiplies the sprite, and always repeats.
    bool tiling = false;             ///< The sprite repeats outside 0..1, at the price of a draw call.
    std::array<Corner, 4> corners;   ///< In order round the edge.

    /// Moves it a share of the way to the eye, which changes what it hides but not how it looks.
    void SlideToEye(const View& view, float share);
};

/// A colour ready for blending. At `additive` 0 it covers what is behind; at 1 it only adds light.
inline glm::vec4 BlendColor(glm::vec4 color, float additive) {
    return glm::vec4(glm::vec3(color), 1 - additive) * color.a;
}

/// The quad that reaches `right` and `up` from `center`, showing `uvSize` of the sprite from `uvCorner`.
Quad MakeQuad(const Sprite* sprite, glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 blendColor,
              glm::vec2 uvCorner = {0, 0}, glm::vec2 uvSize = {1, 1});

/// How a picture lies on a line or mesh: it is sampled at `uv * scale + offset`.
struct Tiling {
    glm::vec2 scale{1};
    glm::vec2 offset{0};

    glm::vec2 Apply(glm::vec2 uv) const { return uv * scale + offset; }
    bool operator==(const Tiling&) const = default;
};

/// A strip that turns its face to the viewer. The pictures' u runs along it.
struct Ribbon {
    struct Point {
        glm::vec3 position;
        float width;
        glm::vec4 blendColor;
        float u;
    };

    const Sprite* sprite = nullptr;
    const Sprite* detail = nullptr;
    Tiling tiling;
    Tiling detailTiling;

    void AddQuads(std::span<const Point> points, const View& view, std::vector<Quad>& quads) const;
};

}  // namespace engine
