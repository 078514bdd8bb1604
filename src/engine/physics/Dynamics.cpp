/*
 * Runs the free bodies through a Bullet world in fixed steps of 0.01 s. Added bodies wait until
 * the next Advance, which brings the scenery up to date, admits them, lets each body read its
 * owner, steps, writes the poses back and then reports new contacts. Bodies are admitted and kept
 * in order of their depth in the scene, so that parents come before their children.
 */
#include "engine/physics/Dynamics.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/FreeBody.h"
#include "engine/physics/PlacedShape.h"

namespace engine {
namespace {

constexpr float kStep = 0.01f;
constexpr int kSolverIterations = 12;
constexpr float kTouching = 0.01f;  // Metres.

Node* NodeOf(const btCollisionObject& object) {
    return static_cast<Node*>(object.getUserPointer());
}

Aabb BoundsOf(const btRigidBody& body) {
    btVector3 low, high;
    body.getAabb(low, high);
    return {FromBullet(low), FromBullet(high)};
}

int Depth(const RigidBody& body) {
    int depth = 0;
    for (const Node* node = body.GetNode(); node; node = node->Parent()) ++depth;
    return depth;
}

/// Scenery never meets scenery.
struct MovingPairsOnly : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& a = *static_cast<btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<btCollisionObject*>(second->m_clientObject);
        return !(a.isStaticObject() && b.isStaticObject());
    }
};

struct FirstTouch : btCollisionWorld::ContactResultCallback {
    explicit FirstTouch(const btCollisionObject& second) : second(second) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0 || contact) return 0;
        // Bullet may swap the two objects, and its normal points away from B; the sign makes it
        // point from the second body to the first in either case.
        const float sign = b->getCollisionObject() == &second ? 1 : -1;
        contact = Contact{nullptr, FromBullet(point.getPositionWorldOnB()), sign * FromBullet(point.m_normalWorldOnB)};
        return 0;
    }

    const btCollisionObject& second;
    std::optional<Contact> contact;
};

}  // namespace

// The world comes last, since it is built from pointers to the members above it and must be
// destroyed before them.
struct Dynamics::World {
    MovingPairsOnly filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() : m_world(std::make_unique<World>()) {
    m_world->bullet.getPairCache()->setOverlapFilterCallback(&m_world->filter);
    // Otherwise Bullet would recompute the boxes of all objects in each step; in return,
    // SyncScenery must update the box of scenery that has moved.
    m_world->bullet.setForceUpdateAllAabbs(false);
    m_world->bullet.getSolverInfo().m_numIterations = kSolverIterations;
}

Dynamics::~Dynamics() = default;

Dynamics& Dynamics::Instance() {
    // Never destroyed: colliders that are still alive at exit would be left pointing into it.
    static Dynamics& dynamics = *new Dynamics;
    return dynamics;
}

void Dynamics::Add(RigidBody& body) {
    m_waiting.push_back(&body);
}

// Null matches no owner, so a caller may pass on a failed lookup.
FreeBody* Dynamics::Find(const RigidBody* body) const {
    const auto found = std::ranges::find_if(m_bodies, [body](const auto& each) { return &each->Owner() == body; });
    return found == m_bodies.end() ? nullptr : found->get();
}

void Dynamics::Remove(RigidBody& body) {
    std::erase(m_waiting, &body);
    FreeBody* leaving = Find(&body);
    if (!leaving) return;
    // Joints and ignore lists of the others can refer to the leaving body, so both are cleared
    // before it is destroyed.
    for (const auto& other : m_bodies) {
        if (other->JoinedTo() == leaving) other->Unjoin();
        other->Body().setIgnoreCollisionCheck(&leaving->Body(), false);
    }
    std::erase_if(m_bodies, [leaving](const auto& each) { return each.get() == leaving; });
}

void Dynamics::Admit(RigidBody& body) {
    auto entering = std::make_unique<FreeBody>(body, m_world->bullet);
    const Node* parent = body.GetNode()->Parent();
    // Looks from the parent up, because GetInParents begins at the node itself. The two are joined
    // only if the body above has already been admitted.
    if (FreeBody* above = parent ? Find(parent->GetInParents<RigidBody>()) : nullptr) entering->Join(*above);
    // Bodies that start inside each other (an arm across the chest, the pieces of a wall) would be flung apart.
    for (const auto& other : m_bodies) {
        if (!Overlaps(BoundsOf(entering->Body()), BoundsOf(other->Body()))) continue;
        if (!Touch(entering->Body(), other->Body())) continue;
        entering->Body().setIgnoreCollisionCheck(&other->Body(), true);
        other->Body().setIgnoreCollisionCheck(&entering->Body(), true);
    }
    const auto deeper =
        std::ranges::upper_bound(m_bodies, Depth(body), {}, [](const auto& each) { return Depth(each->Owner()); });
    m_bodies.insert(deeper, std::move(entering));
}

void Dynamics::RemoveScenery(PlacedShape& placed) {
    // The broadphase handle is null while an object is outside the world, so it tells whether
    // there is anything to remove.
    if (!placed.object.getBroadphaseHandle()) return;
    m_world->bullet.removeCollisionObject(&placed.object);
    // A sleeping body that rested on the object would otherwise hang in the air.
    for (const auto& body : m_bodies) body->Body().activate();
}

void Dynamics::SyncScenery() {
    for (Collider* collider : ColliderIndex::Instance().Loose()) {
        PlacedShape& placed = collider->Placed();
        if (!collider->IsScenery()) {
            RemoveScenery(placed);
        } else if (!placed.object.getBroadphaseHandle()) {
            placed.object.setUserPointer(collider->GetNode());
            // Bullet multiplies the two surfaces' values, so these leave the choice to the body.
            placed.object.setFriction(1);
            placed.object.setRestitution(1);
            // Bullet skips pairs in which both objects sleep, so a body at rest on scenery costs
            // no collision test.
            placed.object.setActivationState(ISLAND_SLEEPING);
            m_world->bullet.addCollisionObject(&placed.object);
        } else if (std::exchange(placed.movedSinceStep, false)) {
            m_world->bullet.updateSingleAabb(&placed.object);
        }
    }
}

void Dynamics::Advance(float seconds) {
    if (m_bodies.empty()) m_ahead = 0;
    if (m_bodies.empty() && m_waiting.empty()) return;
    SyncScenery();
    std::ranges::stable_sort(m_waiting, {}, [](const RigidBody* body) { return Depth(*body); });
    for (RigidBody* body : std::exchange(m_waiting, {})) Admit(*body);

    for (const auto& body : m_bodies) body->ReadOwner();
    std::vector<Collision> collisions;
    // m_ahead is how far the simulation has run past the time shown. With 0.004 left and a frame
    // of 0.016 it falls to -0.012, and two steps bring it to 0.008; the time shown is then 1 - 0.8
    // = 0.2 of the way through the last step.
    for (m_ahead -= seconds; m_ahead < 0; m_ahead += kStep) Step(collisions);
    for (const auto& body : m_bodies) body->WriteOwner(1 - m_ahead / kStep);

    // Reported after the loops over the bodies, since a handler may add or remove some.
    for (const Collision& hit : collisions) {
        if (hit.a && hit.b) hit.a->ReportContact(ContactKind::Collision, {hit.b, hit.point, hit.normal});
        if (hit.a && hit.b) hit.b->ReportContact(ContactKind::Collision, {hit.a, hit.point, -hit.normal});
    }
}

/// One step; adds the pairs that have begun to touch.
void Dynamics::Step(std::vector<Collision>& collisions) {
    for (const auto& body : m_bodies) body->RememberPose();
    // With zero substeps Bullet takes exactly one step of the given length.
    m_world->bullet.stepSimulation(kStep, 0);

    const auto touchedBefore = std::exchange(m_touching, {});
    for (int i = 0; i < m_world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_world->dispatcher.getManifoldByIndexInternal(i);
        Node *a = NodeOf(*manifold.getBody0()), *b = NodeOf(*manifold.getBody1());
        // Ordered by id, so that the pair is the same whichever object Bullet puts first.
        const std::pair key(std::min(a->Id(), b->Id()), std::max(a->Id(), b->Id()));
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // The insertion comes before the look at the previous step, so a lasting touch stays
            // recorded and is not reported anew.
            if (point.getDistance() > kTouching || !m_touching.insert(key).second || touchedBefore.contains(key))
                continue;
            collisions.push_back({a, b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        }
    }
}

std::optional<Contact> Dynamics::Touch(btCollisionObject& a, btCollisionObject& b) {
    FirstTouch result(b);
    m_world->bullet.contactPairTest(&a, &b, result);
    return result.contact;
}

}  // namespace engine
