#pragma once

#include "engine/base/Math.h"

namespace game {

/// How far apart two sets of Euler angles are, each angle taken the short way round: an angle read back as 359
/// lies 2 from 1, so that a turn that ends near zero is seen to end.
inline float EulerDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return engine::Length({engine::DeltaAngle(a.x, b.x), engine::DeltaAngle(a.y, b.y), engine::DeltaAngle(a.z, b.z)});
}

/// The straight blend of two rotations, the short way round, made a rotation again; `t` is kept within 0 to 1.
inline engine::Quat Nlerp(const engine::Quat& from, engine::Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    const float share = engine::Clamp01(t);
    return glm::normalize(from * (1 - share) + to * share);
}

}  // namespace game
