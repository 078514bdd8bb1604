#pragma once

#include <functional>

namespace engine {

/// The points at which the engine's systems run. A frame goes through the first eight in order, with the components'
/// frame hooks after Physics and their late hooks after Animation.
enum class Phase {
    Input,    ///< Pointer and key events, HTTP replies, host messages.
    Physics,  ///< Once per fixed step, after the components' OnFixedStep.
    Trees,    ///< After the scheduler, delayed calls and routines.
    Tweens,
    Agents,
    Animation,
    Present,  ///< After destruction and scene change: layout, particles, sound.
    Shown,    ///< What the frame shows is settled, whether or not it is drawn.
    Commit,   ///< The settings store.

    SceneLoaded,  ///< After a new scene's OnCreate hooks and before its first-frame hooks.
};

namespace FrameLoop {

/// Systems of one phase run in the order added. Call it from the folder's registration function.
void AddSystem(Phase phase, std::function<void()> system);

/// Simulates one frame.
void Step();

/// Tells every created component.
void SetFocus(bool focused);
/// Runs the quit hooks, destroys every node and commits.
void Shutdown();

}  // namespace FrameLoop
}  // namespace engine
