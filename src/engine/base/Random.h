#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : m_state(seed) {}

    std::uint64_t Next();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_state;
};

/// The simulation's stream. Anything that only affects the picture or the sound keeps a RandomStream of its own, so
/// that a run is the same drawn or not.
namespace Random {
void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
}  // namespace Random

}  // namespace engine
