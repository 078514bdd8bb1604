/*
 * Answers ray, swept sphere and overlap queries in two stages: ColliderIndex picks colliders by
 * their bounds, then Bullet tests the shapes exactly. A Cast clips its path to each collider's
 * box, checks for contact at the start, and then traces triangles for a ray at a mesh or sweeps a
 * sphere for anything else. Advance moves the free bodies before it reports triggers, so that the
 * reports match the new poses.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/Triggers.h"

namespace engine {
namespace {

constexpr float kRunUp = 0.02f;  // Metres outside a collider's bounds from which the exact test starts.

// The sphere lives only for this call and never joins the world. It is passed first so that the
// normal points out of the collider.
std::optional<Contact> TouchSphere(Collider& collider, const Vec3& centre, float radius) {
    btSphereShape shape(radius);
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.setWorldTransform(ToBullet(centre, kNoRotation));
    return Dynamics::Instance().Touch(sphere, collider.Placed().object);
}

/// A ray (radius 0) or a swept sphere.
class Cast {
public:
    Cast(const Vec3& origin, float radius, const Vec3& direction, float distance, Physics::AtStart atStart)
        : m_ray{origin, Normalized(direction)}, m_radius(radius), m_distance(distance), m_atStart(atStart) {}

    std::optional<CastHit> Nearest(std::uint32_t layers) {
        std::optional<CastHit> nearest;
        // Each hit shortens m_distance, which Within reads afresh for each box: after a hit at 12,
        // a box that starts at 15 is passed over. Of equal hits the first stays.
        ForEachHit(layers, [&](const CastHit& hit) {
            if (!nearest || hit.distance < nearest->distance) nearest = hit;
            m_distance = nearest->distance;
        });
        return nearest;
    }

    template <class Visit>
    void ForEachHit(std::uint32_t layers, Visit visit) {
        const auto meets = [this](const Aabb& box) { return Within(box).has_value(); };
        ColliderIndex::Instance().Search(layers, meets, [&](Collider& collider) {
            if (const std::optional<CastHit> hit = Against(collider)) visit(*hit);
        });
    }

private:
    struct Stretch {
        float from;
        float to;
    };

    /// The part of the cast that can touch the box. Testing only that keeps long casts exact.
    std::optional<Stretch> Within(const Aabb& box) const {
        // Narrows the stretch one axis at a time. From x = 0 along +x with radius 0.5, a box from
        // 5 to 6 gives 4.48 to 6.52, run-up included.
        Stretch stretch{0, m_distance};
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.min[axis] - m_radius - kRunUp - m_ray.origin[axis];
            const float high = box.max[axis] + m_radius + kRunUp - m_ray.origin[axis];
            const float rate = m_ray.direction[axis];
            // Moving parallel to these two faces, the cast must already lie between them; dividing
            // by the rate would be meaningless.
            if (rate == 0) {
                if (low > 0 || high < 0) return std::nullopt;
                continue;
            }
            // Moving backwards, the cast enters by the high face, so the two swap roles.
            stretch.from = std::max(stretch.from, (rate > 0 ? low : high) / rate);
            stretch.to = std::min(stretch.to, (rate > 0 ? high : low) / rate);
            if (!(stretch.from <= stretch.to)) return std::nullopt;
        }
        return stretch;
    }

    std::optional<CastHit> Against(Collider& collider) const {
        const PlacedShape& placed = collider.Placed();
        const Stretch stretch = *Within(placed.bounds);
        const bool rayAtMesh = m_radius == 0 && placed.shape->isConcave();
        // A stretch that starts later begins outside the enlarged box, where nothing can touch
        // yet. A mesh is a surface with no inside to hold a ray's origin, so that pair goes
        // straight to the trace.
        if (stretch.from == 0 && !rayAtMesh) {
            if (const auto contact = TouchSphere(collider, m_ray.origin, m_radius)) {
                // This drops the collider for the whole cast, even if the path would meet it again
                // further on.
                if (m_atStart == Physics::AtStart::Ignore) return std::nullopt;
                return CastHit{&collider, contact->point, -m_ray.direction, 0};
            }
        }
        // Without a direction, only contact at the start can count.
        if (m_ray.direction == kZero || stretch.to <= stretch.from) return std::nullopt;
        return rayAtMesh ? TraceTriangles(collider, stretch) : Sweep(collider, stretch);
    }

    std::optional<CastHit> TraceTriangles(Collider& collider, Stretch stretch) const {
        PlacedShape& placed = collider.Placed();
        const btTransform from = ToBullet(m_ray.At(stretch.from), kNoRotation);
        const btTransform to = ToBullet(m_ray.At(stretch.to), kNoRotation);
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &placed.object, placed.shape.get(), placed.object.getWorldTransform(),
                                        result);
        if (!result.hasHit()) return std::nullopt;
        // Bullet's fraction runs along the stretch, not the whole cast: 0.25 of a stretch from 4
        // to 8 is a distance of 5.
        return CastHit{&collider, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                       Lerp(stretch.from, stretch.to, result.m_closestHitFraction)};
    }

    /// Serves rays at convex shapes too: Bullet's own ray test is a centimetre out on those, and gives rough normals.
    std::optional<CastHit> Sweep(Collider& collider, Stretch stretch) const {
        PlacedShape& placed = collider.Placed();
        const btSphereShape sphere(m_radius);
        const btTransform from = ToBullet(m_ray.At(stretch.from), kNoRotation);
        const btTransform to = ToBullet(m_ray.At(stretch.to), kNoRotation);
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&sphere, from, to, &placed.object, placed.shape.get(),
                                            placed.object.getWorldTransform(), result, 0);
        if (!result.hasHit()) return std::nullopt;
        // On a very large shape, rounding can end the sweep a hair inside it, with the normal reversed.
        const Vec3 normal = Normalized(FromBullet(result.m_hitNormalWorld));
        return CastHit{&collider, FromBullet(result.m_hitPointWorld), glm::faceforward(normal, m_ray.direction, normal),
                       Lerp(stretch.from, stretch.to, result.m_closestHitFraction)};
    }

    Ray m_ray;
    float m_radius;
    float m_distance;
    Physics::AtStart m_atStart;
};

}  // namespace

std::optional<CastHit> Physics::CastRay(const Vec3& origin, const Vec3& direction, float distance,
                                        std::uint32_t layers) {
    return Cast(origin, 0, direction, distance, AtStart::Ignore).Nearest(layers);
}

std::optional<CastHit> Physics::CastSphere(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                           std::uint32_t layers, AtStart atStart) {
    // A negative radius is treated as a ray.
    return Cast(origin, std::max(radius, 0.0f), direction, distance, atStart).Nearest(layers);
}

std::vector<Handle<Collider>> Physics::Overlap(const Vec3& centre, float radius, std::uint32_t layers) {
    std::vector<Handle<Collider>> found;
    const Aabb bounds{centre - radius, centre + radius};
    // The box is only a first sieve: a point at (0.9, 0.9, 0.9) from the centre is within the box
    // of a unit sphere but about 1.56 away, so TouchSphere decides.
    const auto meets = [&](const Aabb& box) { return Overlaps(bounds, box); };
    ColliderIndex::Instance().Search(layers, meets, [&](Collider& collider) {
        if (TouchSphere(collider, centre, radius)) found.emplace_back(&collider);
    });
    return found;
}

void Physics::Advance(float gameSeconds) {
    // While game time stands still no trigger is reported either, not even as a stay.
    if (gameSeconds <= 0) return;
    Dynamics::Instance().Advance(gameSeconds);
    ReportTriggers();
}

}  // namespace engine
