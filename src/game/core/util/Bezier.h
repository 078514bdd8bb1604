#pragma once

#include "engine/base/Math.h"

namespace game {

/// A cubic curve from `p0` to `p3`. The handle `p1` is relative to `p0`, and `p2` to `p3`.
class Bezier {
public:
    Bezier() = default;
    Bezier(engine::Vec3 start, engine::Vec3 startHandle, engine::Vec3 endHandle, engine::Vec3 end)
        : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

    engine::Vec3 GetPointAtTime(float t) const {
        const engine::Vec3 c = p1 * 3.0f;
        const engine::Vec3 b = (p3 + p2 - p0 - p1) * 3.0f - c;
        const engine::Vec3 a = p3 - p0 - c - b;
        return ((a * t + b) * t + c) * t + p0;
    }

    engine::Vec3 p0{}, p1{}, p2{}, p3{};
};

}  // namespace game
