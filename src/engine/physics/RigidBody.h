#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Collider;
class ColliderGroup;

/// Lets its node fall and be thrown, in the shape of the colliders on it and below it (down to the next rigid body).
/// While kinematic it does nothing, costs nothing, and ignores impulses.
class RigidBody : public Component {
public:
    static void Describe(ComponentType<RigidBody>& type);

    bool IsKinematic() const { return m_kinematic; }
    /// Freeing it starts it at rest. Making it kinematic stops it and, with "restorePose", puts its node back in the
    /// local pose it was freed in.
    void SetKinematic(bool kinematic);
    /// Running and not kinematic.
    bool IsFree() const { return m_released; }
    float Mass() const { return m_mass; }

    /// Metres per second.
    glm::vec3 Velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec3& velocity);
    /// Changes the velocity by `impulse / mass`.
    void ApplyImpulse(const glm::vec3& impulse);
    /// Pushes it away from `centre` with `force` newtons for one fixed step, falling off to nothing at `radius`
    /// (0: no falling off). The push comes as if from `lift` metres below the centre.
    void ApplyBlast(float force, const glm::vec3& centre, float radius, float lift = 0);

private:
    friend class FreeBody;

    void OnEnable() override;
    void OnDisable() override;
    void Release();
    void Hold();
    std::vector<Collider*> Colliders() const;
    glm::vec3 CentreOfMass() const;

    float m_mass = 1;
    bool m_kinematic = false;
    bool m_gravity = true;
    float m_drag = 0.05f;     ///< Share of its speed lost per second.
    float m_spinDrag = 0.3f;  ///< Share of its spin lost per second.
    float m_friction = 0.8f;
    float m_bounce = 0;
    bool m_restorePose = false;

    glm::vec3 m_velocity{0};
    glm::vec3 m_spin{0};
    bool m_pushed = false;  ///< The two above were changed since the last step.
    bool m_released = false;
    Handle<ColliderGroup> m_group;
    glm::vec3 m_heldPosition{0};
    glm::quat m_heldRotation{1, 0, 0, 0};
};

/// Ties its node's rigid body, at the node's origin, to the nearest rigid body above it, while both are free.
class Joint : public Component {
public:
    static void Describe(ComponentType<Joint>& type);

private:
    friend class FreeBody;

    void OnCreate() override;

    glm::vec3 m_min{-30};  ///< Degrees it may turn from its rest pose about its own x, y and z; y within ±80.
    glm::vec3 m_max{30};
    float m_friction = 0.5f;               ///< Newton-metres that resist turning, so that limbs do not flail.
    glm::quat m_restRotation{1, 0, 0, 0};  ///< Relative to the body above.
};

}  // namespace engine
