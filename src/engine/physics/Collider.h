#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class ColliderGroup;
class RigidBody;
struct Model;
struct PlacedShape;

struct Aabb {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// A shape that queries find and free bodies rest on. It moves, turns and scales with its node.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void Describe(ComponentType<Collider>& type);

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return m_trigger; }
    /// In the node's own space.
    glm::vec3 Centre() const { return m_centre; }
    void SetCentre(const glm::vec3& centre);

    /// The nearest ones at or above its node, as of when it was enabled or re-parented; null when there is none.
    RigidBody* Body() const { return m_body; }
    ColliderGroup* Group() const { return m_group; }

    /// The box round it in the world.
    Aabb Bounds();
    /// Whether it is scenery: solid, and neither part of a figure nor of a body that is falling.
    bool IsScenery() const;
    /// Adds its surface in world space, three corners to a triangle; a round shape gives the box round it.
    virtual void AppendTriangles(std::vector<glm::vec3>& corners);

    /// For the physics folder: the library's shape, brought up to date with the node.
    PlacedShape& Placed();

protected:
    /// The shape about its own centre, at the node's world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) = 0;
    /// Call after changing a dimension.
    void Reshape();

    glm::vec3 m_centre{0};
    bool m_trigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep) override;

    std::unique_ptr<PlacedShape> m_placed;
    Handle<RigidBody> m_body;
    Handle<ColliderGroup> m_group;
};

class BoxCollider : public Collider {
public:
    static void Describe(ComponentType<BoxCollider>& type);

    void SetSize(const glm::vec3& size);

private:
    void OnCreate() override;
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

    glm::vec3 m_size{1};
    bool m_fit = false;  ///< Takes its size and centre from the meshes at and below its node, when created.
};

class SphereCollider : public Collider {
public:
    static void Describe(ComponentType<SphereCollider>& type);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

    float m_radius = 0.5f;
};

/// Stands along its node's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(ComponentType<CapsuleCollider>& type);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

    float m_radius = 0.5f;
    float m_height = 2;  ///< From tip to tip.
};

/// The very triangles of the meshes at and below its node, or of a named model. On a free body it acts as its box.
class MeshCollider : public Collider {
public:
    static void Describe(ComponentType<MeshCollider>& type);

    void AppendTriangles(std::vector<glm::vec3>& corners) override;

private:
    void OnCreate() override;
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

    std::shared_ptr<const Model> m_model;
    std::string m_mesh;
    std::vector<glm::vec3> m_corners;  ///< In the node's own space.
};

/// Marks a figure. The colliders at and below its node are looked at only by queries that come within its sphere,
/// so idle figures cost nothing; and until they fall as a ragdoll, they are no obstacle to bodies or to agents.
class ColliderGroup : public Component {
public:
    static void Describe(ComponentType<ColliderGroup>& type);

    /// The sphere in the world: its centre, and its radius in w.
    glm::vec4 Sphere() const;
    /// While any of its bodies is free, its colliders may be anywhere.
    bool HasFreeBodies() const { return m_freeBodies > 0; }

private:
    friend class RigidBody;

    int m_freeBodies = 0;
    glm::vec3 m_centre{0, 1, 0};
    float m_radius = 2;  ///< Must hold the colliders in every animated pose.
};

}  // namespace engine
