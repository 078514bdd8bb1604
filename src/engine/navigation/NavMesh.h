#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// Lengths are in metres.
struct NavMeshOptions {
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};
    float cellSize = 0.25f;   ///< Halving it makes the build four times as slow.
    float clearance = 0.25f;  ///< How far the mesh stays from walls and drops.
    float headroom = 1.7f;
    float maxStep = 0.4f;
    float maxSlope = 45;  ///< Degrees.
};

/// The ground that agents can walk on.
class NavMesh {
public:
    struct Place {
        unsigned polygon = 0;
        glm::vec3 position{0};
    };

    /// `triangles` holds three corners each, with `cross(b - a, c - a)` pointing out of the solid.
    /// Null when nothing within the bounds can be walked on.
    static std::unique_ptr<NavMesh> Build(const std::vector<glm::vec3>& triangles, const NavMeshOptions& options);

    /// The nearest walkable place within a few metres.
    std::optional<Place> Nearest(const glm::vec3& point) const;
    /// Like `Nearest`, but prefers a place that can be walked to from `start` if there is one close by: a destination
    /// beside or inside a crate then means the ground there, not the crate's lid.
    std::optional<Place> NearestFrom(const Place& start, const glm::vec3& point) const;
    /// Height of the ground at a place.
    float HeightAt(const Place& place) const;

    dtNavMeshQuery& Query() const { return *m_query; }

private:
    NavMesh();
    void LabelIslands();
    int IslandOf(unsigned polygon) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_query;
    std::vector<int> m_islands;  ///< Per polygon; equal where one can be reached from the other.
};

}  // namespace engine
