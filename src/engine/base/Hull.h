#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The points among `points` that are corners of the smallest convex solid round them all, by their places in the
/// span, in order. Every other point lies within the solid of those, or outside it by no more than a billionth of the
/// points' spread. Where the points do not span a solid (all on a plane, a line or one place) every point is given.
std::vector<std::uint32_t> HullCorners(std::span<const Vec3> points);

}  // namespace engine
