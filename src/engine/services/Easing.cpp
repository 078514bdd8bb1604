/*
 * Bends linear progress into power, cosine and overshoot curves. ApplyEase settles both ends
 * before it picks a curve, so the helpers need not hit 0 and 1 exactly.
 */
#include "engine/services/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float In(float t, float power) {
    return std::pow(t, power);
}

float Out(float t, float power) {
    return 1.0f - In(1.0f - t, power);
}

float InOut(float t, float power) {
    // Each half is the curve at double speed and half height: with power 2, 0.25 gives 0.25 / 2 =
    // 0.125, and 0.75 gives 0.5 + 0.75 / 2 = 0.875.
    return t < 0.5f ? In(2.0f * t, power) / 2.0f : 0.5f + Out(2.0f * t - 1.0f, power) / 2.0f;
}

float OutBack(float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = t - 1.0f;
    // Passes 1 before the end: at t = 0.5 it gives 1 + 0.25 * 0.35 = 1.0875.
    return 1.0f + left * left * ((kOvershoot + 1.0f) * left + kOvershoot);
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return In(progress, 2);
        case Ease::OutQuad:
            return Out(progress, 2);
        case Ease::InOutQuad:
            return InOut(progress, 2);
        case Ease::InCubic:
            return In(progress, 3);
        case Ease::OutCubic:
            return Out(progress, 3);
        case Ease::InOutCubic:
            return InOut(progress, 3);
        case Ease::InOutQuart:
            return InOut(progress, 4);
        case Ease::InOutSine:
            return (1.0f - std::cos(progress * std::numbers::pi_v<float>)) / 2.0f;
        case Ease::OutBack:
            return OutBack(progress);
    }
    return progress;
}

}  // namespace engine
