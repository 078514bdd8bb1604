#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/images/Sprite.h"

namespace engine {

/// Each particle draws its own value from between the two ends.
struct Spread {
    float low = 0;
    float high = 0;
};

/// Values spaced evenly over a particle's life. Never empty.
template <class T>
struct LifeCurve {
    std::vector<T> values;

    T At(float share) const {
        const float place = share * static_cast<float>(values.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return glm::mix(values[index], values[std::min(index + 1, values.size() - 1)],
                        place - static_cast<float>(index));
    }
};

/// One kind of particle in an effect. Lengths are in the emitter's own units, times in seconds, angles in degrees.
struct ParticleLayer {
    enum class Facing {
        Camera,
        Motion,   ///< Faces the camera with the picture's right along the way it moves.
        Upright,  ///< Turns to the camera about the world's up only.
        Ground,   ///< Lies level.
        Forward,  ///< Lies across the emitter's z axis.
    };

    SpriteRef sprite;
    int sheet = 1;         ///< The sprite holds this many frames across and down; a particle picks one.
    bool animate = false;  ///< Play all frames over the life instead.

    int count = 0;       ///< Born at once.
    float rate = 0;      ///< Born each second.
    float delay = 0;     ///< Before either begins.
    float duration = 0;  ///< How long `rate` goes on; 0 is for ever.
    Spread life{1, 1};
    bool loop = false;  ///< The `count` particles start their life over and over until the effect is stopped.

    glm::vec3 offset{0};
    glm::vec3 box{0};  ///< Born anywhere in a box of this size.
    Spread disc;       ///< Born this far from the y axis.
    Spread radius;     ///< Born this far along its own heading.

    glm::vec3 direction{0, 1, 0};
    Spread cone;  ///< Angle between `direction` and its heading.
    Spread speed;
    float drag = 0;      ///< Share of its speed lost each second, compounded.
    float gravity = 0;   ///< Acceleration down the world; negative rises.
    Spread orbit;        ///< Turn about the y axis each second.
    bool floor = false;  ///< Never sinks below the emitter.
    bool world = false;  ///< Stays behind when the emitter moves on.

    Facing facing = Facing::Camera;
    Spread size{1, 1};   ///< Height.
    float aspect = 1;    ///< Width over height.
    float stretch = 0;   ///< With `Motion`: longer by the way it covers in this time.
    glm::vec2 pivot{0};  ///< The point of the picture that is at the particle, from -1 to 1.
    Spread angle{0, 360};
    Spread spin;  ///< Each second.
    LifeCurve<float> grow{{1}};

    LifeCurve<glm::vec4> color{{glm::vec4(1)}};
    LifeCurve<float> alpha{{1, 0}};
    LifeCurve<float> additive{{0}};
    std::vector<glm::vec4> palette;  ///< Each particle is also tinted by one of these.
    bool tinted = true;              ///< Takes the emitter's tint.
};

/// An object whose keys are the members' names.
void ReadField(const Value& json, ParticleLayer& layer, const FieldContext&);

}  // namespace engine
