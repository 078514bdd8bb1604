#pragma once

#include <glm/exponential.hpp>

#include "engine/base/Math.h"

namespace engine {

inline Vec4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// The amount of light that a colour stands for, which is what adds and multiplies correctly.
inline Vec3 LinearLight(const Color& color) {
    constexpr float kGamma = 2.2f;
    return glm::pow(Vec3(color.r, color.g, color.b), Vec3(kGamma));
}

}  // namespace engine
