#pragma once

#include <optional>
#include <vector>

#include "engine/render/particles/ParticleRun.h"
#include "engine/render/world/Renderer.h"

namespace engine {

/// An effect made of layers of particles (docs/engine/rendering.md). It plays from the start each time it is shown,
/// unless "autoPlay" is off. Particles are only a picture: they draw none of the game's random numbers.
class ParticleEmitter : public Renderer {
public:
    static void Describe(ComponentType<ParticleEmitter>& type);

    // These two also act on the emitters of shown descendants.

    /// Starts again from the beginning.
    void Play();
    /// No more particles are born; the living ones go on to their end.
    void Stop();

    /// Until the last particle is gone.
    bool IsPlaying() const;

    void AddQuads(const View& view, std::vector<Quad>& quads) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restart();
    double Clock() const;
    float Elapsed() const { return static_cast<float>(Clock() - m_startTime); }

    std::vector<ParticleLayer> m_layers;
    float m_scale = 1;      ///< On top of the node's.
    float m_repeat = 0;     ///< Seconds after which it starts again by itself; 0 is never.
    float m_headStart = 0;  ///< Seconds that have already passed when it starts.
    bool m_autoPlay = true;
    bool m_realTime = false;  ///< Goes on while the game is paused.

    std::optional<ParticleRun> m_run;
    double m_startTime = 0;
};

}  // namespace engine
