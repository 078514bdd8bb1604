/*
 * Draws repeatable numbers from a 64-bit state that moves one fixed step per call; Random shares a
 * single stream.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

RandomStream simulation;

}  // namespace

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15ull;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ull;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebull;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int. `max` is excluded:
    // 3 to 6 gives 3, 4 or 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, so both ends can be reached.
    constexpr float kLargest24Bits = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargest24Bits);
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points in the cube's corners are drawn again, so the number of draws varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    simulation = RandomStream(RandomStream(seed).Next());
}

int Random::Range(int min, int max) {
    return simulation.Range(min, max);
}

float Random::Range(float min, float max) {
    return simulation.Range(min, max);
}

}  // namespace engine
