#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

class btCollisionObject;

namespace engine {

class FreeBody;
class RigidBody;
struct PlacedShape;

/// Bullet's world. It holds the free bodies and the scenery, and does no work while no body is free.
class Dynamics {
public:
    static Dynamics& Instance();

    /// The body joins the world at the next `Advance`, so that a whole ragdoll can be freed first.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Call before the shape changes or goes; it returns by itself if it is still scenery.
    void RemoveScenery(PlacedShape& placed);

    /// Runs whole steps until the simulation is level with the game or ahead of it, and shows the bodies in between.
    void Advance(float seconds);

    /// Where two objects touch, if they do; the normal points out of `b`. Neither need be in the world.
    std::optional<Contact> Touch(btCollisionObject& a, btCollisionObject& b);

private:
    struct World;
    struct Collision {
        Handle<Node> a;
        Handle<Node> b;
        Vec3 point;
        Vec3 normal;  ///< Out of `b`.
    };

    Dynamics();
    ~Dynamics();

    FreeBody* Find(const RigidBody* body) const;
    void Admit(RigidBody& body);
    void SyncScenery();
    void Step(std::vector<Collision>& collisions);

    std::unique_ptr<World> m_world;
    std::vector<RigidBody*> m_waiting;
    std::vector<std::unique_ptr<FreeBody>> m_bodies;  ///< Those nearer the root of their tree first.
    std::set<std::pair<ObjectId, ObjectId>> m_touching;
    float m_ahead = 0;  ///< Seconds simulated beyond the game's time.
};

}  // namespace engine
