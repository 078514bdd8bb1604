/*
 * Registers the two animation components and advances them in the Animation phase, animators
 * before clip players, handing each kind both the game time and the real time.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

void RegisterAnimationComponents() {
    Register<Animator>("Animator");
    Register<ClipPlayer>("ClipPlayer");
    FrameLoop::AddSystem(Phase::Animation, [] {
        Animator::AdvanceAll(Time::Delta(), Time::RealDelta());
        ClipPlayer::AdvanceAll(Time::Delta(), Time::RealDelta());
    });
}

}  // namespace engine
