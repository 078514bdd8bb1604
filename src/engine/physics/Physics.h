#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray or a swept sphere met a collider.
struct CastHit {
    Handle<Collider> collider;  ///< Its own node gives the layer that was hit.
    glm::vec3 point{0};         ///< On the collider's surface.
    glm::vec3 normal{0};
    float distance = 0;  ///< How far the ray, or the sphere's centre, had come.
};

/// Questions about the enabled colliders, triggers included, where they stand at this moment.
/// `layers` has bit n set to include layer n. Directions need not be of unit length.
class Physics {
public:
    static constexpr std::uint32_t kEveryLayer = ~0u;

    /// What a swept sphere does about a collider that it touches before it has moved.
    enum class AtStart { Ignore, Hit };

    /// The nearest hit. A box, sphere or capsule that holds the origin is ignored.
    static std::optional<CastHit> CastRay(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                          std::uint32_t layers = kEveryLayer);
    /// The nearest hit of a moving sphere.
    static std::optional<CastHit> CastSphere(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                             float distance, std::uint32_t layers = kEveryLayer,
                                             AtStart atStart = AtStart::Ignore);
    /// Every collider that touches the sphere, in an order that is the same on every run.
    static std::vector<Handle<Collider>> Overlap(const glm::vec3& centre, float radius,
                                                 std::uint32_t layers = kEveryLayer);

    /// The frame loop's call, after animation: moves the free bodies and reports contacts.
    static void Advance(float gameSeconds);
};

}  // namespace engine
