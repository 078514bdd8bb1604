/*
 * Builds a Bullet body from a rigid body's node and colliders, then carries poses and velocities
 * between the two. Bullet places a body by its centre of mass and the scene places a node by its
 * origin, so m_centreOfMass, fixed at construction, converts each way. Join needs both bodies
 * built. ReadOwner takes in changes from game code, and WriteOwner blends the pose kept by
 * RememberPose with the one after the step.
 */
#include "engine/physics/FreeBody.h"

#include "engine/physics/PlacedShape.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kRestSpeed = 0.15f;  // Metres per second, below which a body may fall asleep.
constexpr float kRestSpin = 1;       // Radians per second.
// Thin limbs spin so easily that joints cannot hold them still; extra inertia calms them and does not show.
constexpr float kLeastLimbInertia = 0.02f;  // Square metres, per kilogram.
constexpr float kShapelessInertia = 0.1f;
constexpr int kFirstAngularAxis = 3;

}  // namespace

FreeBody::FreeBody(RigidBody& owner, btDiscreteDynamicsWorld& world) : m_owner(owner), m_world(world) {
    Node& node = *owner.GetNode();
    m_centreOfMass = glm::inverse(node.Rotation()) * (owner.CentreOfMass() - node.Position());
    m_before = PoseFromNode();
    m_writtenPosition = node.LocalPosition();
    m_writtenRotation = node.LocalRotation();
    GatherShape();

    // Stands only when no solid collider was gathered, as an empty compound has no real size to
    // work an inertia from.
    btVector3 inertia = ToBullet(Vec3(kShapelessInertia * owner.m_mass));
    if (!m_parts.empty()) m_shape.calculateLocalInertia(owner.m_mass, inertia);
    if (node.Get<Joint>()) inertia.setMax(ToBullet(Vec3(kLeastLimbInertia * owner.m_mass)));
    btRigidBody::btRigidBodyConstructionInfo info(owner.m_mass, nullptr, &m_shape, inertia);
    info.m_startWorldTransform = m_before;
    info.m_linearDamping = owner.m_drag;
    info.m_angularDamping = owner.m_spinDrag;
    info.m_friction = owner.m_friction;
    info.m_restitution = owner.m_bounce;
    info.m_linearSleepingThreshold = kRestSpeed;
    info.m_angularSleepingThreshold = kRestSpin;
    m_body = std::make_unique<btRigidBody>(info);
    m_body->setUserPointer(&node);
    // Without this flag, adding the body would give it the world's gravity; ReadOwner sets gravity
    // for each body instead.
    m_body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_world.addRigidBody(m_body.get());
    owner.m_pushed = true;
}

// A constraint refers to both its bodies, so it goes first; a body joined below must also be
// unjoined before this one is destroyed.
FreeBody::~FreeBody() {
    Unjoin();
    m_world.removeRigidBody(m_body.get());
}

btTransform FreeBody::PoseFromNode() const {
    const Node& node = *m_owner.GetNode();
    return ToBullet(node.Position() + node.Rotation() * m_centreOfMass, node.Rotation());
}

void FreeBody::GatherShape() {
    for (Collider* collider : m_owner.Colliders()) {
        if (collider->IsTrigger()) continue;
        const PlacedShape& placed = collider->Placed();
        btTransform pose = m_before.inverseTimes(placed.object.getWorldTransform());
        m_parts.push_back(placed.shape);
        // Bullet's concave meshes are meant for things that do not move, so a box of the same
        // bounds stands in. A box is centred on its origin: bounds of 0 to 4 give a half-size of 2
        // and a shift of 2.
        if (placed.shape->isConcave()) {
            btVector3 low, high;
            placed.shape->getAabb(btTransform::getIdentity(), low, high);
            m_parts.back() = std::make_shared<btBoxShape>((high - low) / 2);
            pose.setOrigin(pose * ((low + high) / 2));
        }
        m_shape.addChildShape(pose, m_parts.back().get());
    }
}

void FreeBody::Join(FreeBody& above) {
    const Node& node = *m_owner.GetNode();
    const Joint* joint = node.Get<Joint>();
    if (!joint) return;
    // Both frames sit at the node's origin, so nothing is pulled together at the start; they
    // differ only by the turn away from rest, which the limits measure.
    const btTransform atRest = ToBullet(node.Position(), above.m_owner.GetNode()->Rotation() * joint->m_restRotation);
    const btTransform now = ToBullet(node.Position(), node.Rotation());
    m_joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *above.m_body, *m_body, above.PoseFromNode().inverseTimes(atRest), PoseFromNode().inverseTimes(now), RO_XYZ);
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet measures these angles the other way round. An animation may have left the limb beyond its limits,
        // and forcing it back would make the figure twitch.
        const float angle = m_joint->getAngle(axis);
        // Limits of -10 to 50 degrees become -50 to 10 here; an angle of 20 at this moment widens
        // them to -50 to 20.
        m_joint->setLimit(kFirstAngularAxis + axis, std::min(-joint->m_max[axis] * kDegToRad, angle),
                          std::max(-joint->m_min[axis] * kDegToRad, angle));
        // The motor's target speed stays at zero, so it brakes with at most the joint's friction.
        m_joint->enableMotor(kFirstAngularAxis + axis, true);
        m_joint->setMaxMotorForce(kFirstAngularAxis + axis, joint->m_friction);
    }
    m_world.addConstraint(m_joint.get(), true);
    m_joinedTo = &above;
}

void FreeBody::Unjoin() {
    if (m_joint) m_world.removeConstraint(m_joint.get());
    m_joint = nullptr;
    m_joinedTo = nullptr;
}

void FreeBody::ReadOwner() {
    const Node& node = *m_owner.GetNode();
    // Exact comparison works because WriteOwner reads back what the node stored. A node merely
    // carried along by its parent keeps its local pose and does not count as moved.
    const bool wasMoved = node.LocalPosition() != m_writtenPosition || node.LocalRotation() != m_writtenRotation;
    // Whatever moves a figure's bone is animation, which a ragdoll overrules.
    if (wasMoved && !m_owner.m_group) {
        // Resetting m_before as well keeps WriteOwner from blending across the jump.
        m_before = PoseFromNode();
        m_body->setCenterOfMassTransform(m_before);
        m_body->activate();
    }
    if (std::exchange(m_owner.m_pushed, false)) {
        m_body->setLinearVelocity(ToBullet(m_owner.m_velocity));
        m_body->setAngularVelocity(ToBullet(m_owner.m_spin));
        m_body->activate();
    }
    m_body->setGravity({0, m_owner.m_gravity ? -kGravity : 0, 0});
}

void FreeBody::WriteOwner(float share) {
    const btTransform& after = m_body->getWorldTransform();
    const Quat rotation = Slerp(FromBullet(m_before.getRotation()), FromBullet(after.getRotation()), share);
    Node& node = *m_owner.GetNode();
    node.SetRotation(rotation);
    // A joint gives a little under load. Leaving a jointed bone where its parent holds it keeps limbs from stretching.
    if (!m_joint) {
        const Vec3 centre = Lerp(FromBullet(m_before.getOrigin()), FromBullet(after.getOrigin()), share);
        // Undoes PoseFromNode with the blended rotation. Unturned, with a centre 1 above the
        // origin and a share of 0.25 between heights 2 and 6, the centre is at 3 and the node at
        // 2.
        node.SetPosition(centre - rotation * m_centreOfMass);
    }
    m_writtenPosition = node.LocalPosition();
    m_writtenRotation = node.LocalRotation();
    m_owner.m_velocity = FromBullet(m_body->getLinearVelocity());
    m_owner.m_spin = FromBullet(m_body->getAngularVelocity());
}

}  // namespace engine
