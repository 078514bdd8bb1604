#include "engine/physics/PhysicsComponents.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

void RegisterPhysicsComponents() {
    Register<BoxCollider>("BoxCollider");
    Register<SphereCollider>("SphereCollider");
    Register<CapsuleCollider>("CapsuleCollider");
    Register<MeshCollider>("MeshCollider");
    Register<ColliderGroup>("ColliderGroup");
    Register<RigidBody>("RigidBody");
    Register<Joint>("Joint");
    // Every frame and not every fixed step, so that a fall stays smooth in slow motion.
    FrameLoop::AddSystem(Phase::Animation, [] { Physics::Advance(Time::Delta()); });
}

}  // namespace engine
