#pragma once

#include "engine/base/Math.h"

namespace game {

/// How far apart two sets of Euler angles are, each angle taken the short way round.
inline float EulerDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return engine::Length({engine::DeltaAngle(a.x, b.x), engine::DeltaAngle(a.y, b.y), engine::DeltaAngle(a.z, b.z)});
}

}  // namespace game
