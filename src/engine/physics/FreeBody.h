#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/RigidBody.h"

namespace engine {

/// A `RigidBody` for as long as it is free: its body in Bullet's world, and its joint.
class FreeBody {
public:
    /// Starts from where the node is now.
    FreeBody(RigidBody& owner, btDiscreteDynamicsWorld& world);
    ~FreeBody();

    RigidBody& Owner() const { return m_owner; }
    btRigidBody& Body() { return *m_body; }
    /// Null when it has no joint, or the body above is not free.
    FreeBody* JoinedTo() const { return m_joinedTo; }

    /// Sets up the node's `Joint`, if it has one.
    void Join(FreeBody& above);
    void Unjoin();

    /// Takes up what game code has done to the owner and its node since the last frame.
    void ReadOwner();
    /// Call before each step.
    void RememberPose() { m_before = m_body->getWorldTransform(); }
    /// Puts the node `share` of the way through the last step. Bodies above it must have been written first.
    void WriteOwner(float share);

private:
    void GatherShape();
    btTransform PoseFromNode() const;

    RigidBody& m_owner;
    btDiscreteDynamicsWorld& m_world;
    std::vector<std::shared_ptr<btCollisionShape>> m_parts;
    btCompoundShape m_shape{false};
    std::unique_ptr<btRigidBody> m_body;
    std::unique_ptr<btGeneric6DofSpring2Constraint> m_joint;
    FreeBody* m_joinedTo = nullptr;

    Vec3 m_centreOfMass{0};  ///< From the node's origin along its axes, in metres.
    btTransform m_before;
    Vec3 m_writtenPosition{0};
    Quat m_writtenRotation{1, 0, 0, 0};
};

}  // namespace engine
