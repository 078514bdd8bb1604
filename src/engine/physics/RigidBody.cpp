/*
 * Switches a node between held and free, and collects velocity changes for the simulation. Release
 * and Hold are a pair guarded by m_released, so repeated calls neither add the body twice nor
 * upset its group's count. Setting a velocity only stores it and raises m_pushed;
 * FreeBody::ReadOwner passes it to Bullet later.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Dynamics.h"
#include "engine/scene/ComponentType.h"

namespace engine {

void RigidBody::Describe(ComponentType<RigidBody>& type) {
    type.Field("mass", [](RigidBody& self, const Value& json, const FieldContext&) {
        self.m_mass = json.AsFloat();
        // ApplyImpulse divides by the mass, and Bullet takes a mass of 0 to mean an immovable
        // body.
        if (self.m_mass <= 0) throw Error("a mass must be above 0");
    });
    type.Field("kinematic", &RigidBody::m_kinematic);
    type.Field("gravity", &RigidBody::m_gravity);
    type.Field("drag", &RigidBody::m_drag);
    type.Field("spinDrag", &RigidBody::m_spinDrag);
    type.Field("friction", &RigidBody::m_friction);
    type.Field("bounce", &RigidBody::m_bounce);
    type.Field("restorePose", &RigidBody::m_restorePose);
}

void RigidBody::OnEnable() {
    if (!m_kinematic) Release();
}

void RigidBody::OnDisable() {
    Hold();
}

void RigidBody::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (kinematic) {
        // Before the component runs only the flag changes, and OnEnable acts on it.
        Hold();
    } else if (IsRunning()) {
        Release();
    }
}

void RigidBody::Release() {
    if (std::exchange(m_released, true)) return;
    m_heldPosition = GetNode()->LocalPosition();
    m_heldRotation = GetNode()->LocalRotation();
    // Remembered so that Hold counts down the same group, even if the node has a new parent by
    // then.
    m_group = GetNode()->GetInParents<ColliderGroup>();
    if (m_group) ++m_group->m_freeBodies;
    Dynamics::Instance().Add(*this);
}

void RigidBody::Hold() {
    m_velocity = m_spin = kZero;
    if (!std::exchange(m_released, false)) return;
    Dynamics::Instance().Remove(*this);
    if (m_group) --m_group->m_freeBodies;
    if (m_restorePose) GetNode()->SetLocalPose(m_heldPosition, m_heldRotation);
}

std::vector<Collider*> RigidBody::Colliders() const {
    std::vector<Collider*> colliders = GetNode()->GetAllInChildren<Collider>();
    // A collider belongs to the nearest rigid body at or above it, so a forearm with its own body
    // keeps its colliders out of the upper arm's list.
    std::erase_if(colliders, [this](Collider* collider) {
        return !collider->IsRunning() || collider->GetNode()->GetInParents<RigidBody>() != this;
    });
    return colliders;
}

Vec3 RigidBody::CentreOfMass() const {
    const std::vector<Collider*> colliders = Colliders();
    if (colliders.empty()) return GetNode()->Position();
    // A plain average of the bounds' centres, whatever their sizes: centres at heights 1 and 2
    // give 1.5.
    Vec3 sum{0};
    for (Collider* collider : colliders) {
        const Aabb bounds = collider->Bounds();
        sum += (bounds.min + bounds.max) / 2.0f;
    }
    return sum / static_cast<float>(colliders.size());
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (m_kinematic) return;
    m_velocity = velocity;
    m_pushed = true;
}

void RigidBody::ApplyImpulse(const Vec3& impulse) {
    SetVelocity(m_velocity + impulse / m_mass);
}

void RigidBody::ApplyBlast(float force, const Vec3& centre, float radius, float lift) {
    const Vec3 offset = CentreOfMass() - centre;
    // At distance 1 with radius 4 the share is 0.75; at the radius or beyond it is 0 or less and
    // nothing happens. The lift tilts the push without changing its strength.
    const float share = radius > 0 ? 1 - Length(offset) / radius : 1;
    if (share > 0) ApplyImpulse(Normalized(offset + kUp * lift) * (force * share * Time::kFixedStep));
}

void Joint::Describe(ComponentType<Joint>& type) {
    type.Field("min", &Joint::m_min);
    type.Field("max", &Joint::m_max);
    type.Field("friction", &Joint::m_friction);
}

void Joint::OnCreate() {
    const Node* node = GetNode();
    const RigidBody* above = node->Parent() ? node->Parent()->GetInParents<RigidBody>() : nullptr;
    if (!above || !node->Get<RigidBody>()) throw Error(node->Path() + ": a joint needs a rigid body, and one above it");
    // The pose at creation becomes the zero from which the limits count; FreeBody::Join multiplies
    // it back onto the rotation of the body above.
    m_restRotation = glm::inverse(above->GetNode()->Rotation()) * node->Rotation();
}

}  // namespace engine
