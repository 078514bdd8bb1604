#pragma once

namespace engine {

/// Call it after RegisterAnimationComponents, so that a ragdoll has the last word on its bones.
void RegisterPhysicsComponents();

}  // namespace engine
