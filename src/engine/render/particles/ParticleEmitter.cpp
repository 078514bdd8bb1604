/*
 * Plays a particle effect from just a run and its start time: nothing here advances particles step
 * by step, and `AddQuads` asks the run for its quads at the time elapsed. `Restart` begins a run,
 * and disabling the component discards it.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Time.h"
#include "engine/render/images/Colors.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void ParticleEmitter::Describe(ComponentType<ParticleEmitter>& type) {
    type.Inherit<Renderer>();
    type.Field("layers", &ParticleEmitter::m_layers);
    type.Field("scale", &ParticleEmitter::m_scale);
    type.Field("repeat", &ParticleEmitter::m_repeat);
    type.Field("headStart", &ParticleEmitter::m_headStart);
    type.Field("autoPlay", &ParticleEmitter::m_autoPlay);
    type.Field("realTime", &ParticleEmitter::m_realTime);
    type.Operation("Play", &ParticleEmitter::Play);
    type.Operation("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : GetNode()->GetAllInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetNode()->GetAllInChildren<ParticleEmitter>()) {
        // The run is told when it was stopped but is kept, so it goes on being drawn until its end
        // time.
        if (emitter->m_run) emitter->m_run->StopAt(emitter->Elapsed());
    }
}

bool ParticleEmitter::IsPlaying() const {
    return m_run && Elapsed() < m_run->EndTime(m_layers);
}

void ParticleEmitter::AddQuads(const View& view, std::vector<Quad>& quads) {
    // This also guards `m_run` below, which is empty before the first start and after `OnDisable`.
    if (!IsPlaying()) return;
    const Mat4 pose = glm::scale(GetNode()->WorldMatrix(), Vec3(m_scale));
    m_run->AddQuads(m_layers, Elapsed(), pose, Channels(Tint()), view, quads);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (m_autoPlay) Restart();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    m_run.reset();
}

// Replaces a run in progress and gives the new one the next number. With the clock at 10 and a
// head start of 2, the start time is 8, as if the run had begun earlier.
void ParticleEmitter::Restart() {
    static std::uint32_t runsSoFar = 0;
    m_run.emplace(++runsSoFar, m_repeat);
    m_startTime = Clock() - m_headStart;
}

double ParticleEmitter::Clock() const {
    return m_realTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

}  // namespace engine
