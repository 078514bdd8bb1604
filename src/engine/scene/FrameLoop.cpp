/*
 * Runs a frame as a fixed sequence of system phases and component steps, each followed by the
 * first-frame hooks then waiting. Destruction waits for the late hooks, and memory is freed only
 * after the last phase, so a pointer to a node destroyed during the frame stays valid until then.
 * Shutdown takes the same path to its end: quit hooks, destruction, commit, freeing.
 */
#include "engine/scene/FrameLoop.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/services/Scheduler.h"

namespace engine::FrameLoop {
namespace {

std::vector<std::function<void()>>& Systems(Phase phase) {
    // The size comes from the last enumerator, so SceneLoaded has to stay last in Phase.
    static std::array<std::vector<std::function<void()>>, static_cast<int>(Phase::SceneLoaded) + 1> systems;
    return systems[static_cast<int>(phase)];
}

/// Whatever a step creates or shows is set up before the next one.
void RunStep(void (*step)()) {
    step();
    Lifecycle::RunFirstFrames();
}

void RunPhase(Phase phase) {
    for (const auto& system : Systems(phase)) Guarded("an engine system", system);
    Lifecycle::RunFirstFrames();
}

}  // namespace

void AddSystem(Phase phase, std::function<void()> system) {
    Systems(phase).push_back(std::move(system));
}

void Step() {
    Time::BeginFrame();
    RunPhase(Phase::Input);
    while (Time::NextFixedStep()) {
        RunStep(Lifecycle::RunFixedSteps);
        RunPhase(Phase::Physics);
    }
    for (auto step : {Lifecycle::RunFrames, Scheduler::Run, RunDelayedCalls, RunRoutines}) RunStep(step);
    for (Phase phase : {Phase::Trees, Phase::Tweens, Phase::Agents, Phase::Animation}) RunPhase(phase);
    RunStep(Lifecycle::RunLateFrames);
    RunStep(Lifecycle::DestroyPending);
    if (AdvanceSceneLoad()) {
        RunPhase(Phase::SceneLoaded);
        // Takes what the SceneLoaded systems or first-frame hooks have doomed before Present runs.
        RunStep(Lifecycle::DestroyPending);
    }
    RunPhase(Phase::Present);
    RunPhase(Phase::Shown);
    RunPhase(Phase::Commit);
    Lifecycle::FreeDestroyed();
}

void SetFocus(bool focused) {
    Lifecycle::RunFocus(focused);
}

void Shutdown() {
    Lifecycle::RunQuit();
    // Spares persistent roots; the loop after it takes those, and repeats because end hooks may
    // make new roots.
    Lifecycle::DestroyScene();
    while (!Lifecycle::Roots().empty()) Lifecycle::DestroyNow(std::vector(Lifecycle::Roots()));
    RunPhase(Phase::Commit);
    Lifecycle::FreeDestroyed();
}

}  // namespace engine::FrameLoop
