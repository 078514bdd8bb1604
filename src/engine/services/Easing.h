#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    InOutSine,
    OutBack,  ///< Overshoots a little, then settles.
};

/// Maps progress in 0..1 (clamped) onto the curve. Both ends are exact.
float ApplyEase(Ease ease, float progress);

}  // namespace engine
