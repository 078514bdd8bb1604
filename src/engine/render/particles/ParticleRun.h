#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/particles/ParticleLayer.h"
#include "engine/render/world/Quad.h"

namespace engine {

/// One playing of an effect. No particle is stored: each is worked out from the seed, its number and the time when it
/// is drawn. So an effect that nobody sees costs nothing, and looks the same at any frame rate.
class ParticleRun {
public:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    /// With a `repeat` above 0 the effect starts again at that interval. Times are seconds since the start.
    explicit ParticleRun(std::uint32_t seed, float repeat = 0) : m_seed(seed), m_repeat(repeat) {}

    /// Nothing is born after `time`.
    void StopAt(float time) { m_stopTime = std::min(m_stopTime, time); }
    /// When the last particle is gone; `kNever` for an endless effect that has not been stopped.
    float EndTime(std::span<const ParticleLayer> layers) const;

    /// Adds the particles that live at `time`, when the emitter is at `pose`: first layer first, oldest first.
    void AddQuads(std::span<const ParticleLayer> layers, float time, const glm::mat4& pose, glm::vec4 tint,
                  const View& view, std::vector<Quad>& quads);

private:
    struct PastPose {
        float time;
        glm::mat4 pose;
    };

    void Remember(float time, const glm::mat4& pose, float keepFor);
    glm::mat4 PoseAt(float time) const;
    /// Calls `visit(seed, birthTime)` for each particle of the layer that may be alive at `time`.
    template <class Visit>
    void ForEachBirth(const ParticleLayer& layer, std::uint32_t seed, float time, Visit visit) const;

    std::uint32_t m_seed;
    float m_repeat;
    float m_stopTime = kNever;
    std::deque<PastPose> m_poses;
};

}  // namespace engine
