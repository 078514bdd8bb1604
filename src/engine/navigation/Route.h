#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// One walker's way over a navigation mesh, kept taut as the walker moves.
class Route {
public:
    /// Null when `from` is nowhere near the mesh.
    static std::unique_ptr<Route> Plan(std::shared_ptr<const NavMesh> mesh, const glm::vec3& from, const glm::vec3& to);

    bool IsComplete() const { return m_complete; }
    /// On the ground.
    glm::vec3 Position() const;
    /// The next turn, or the end.
    glm::vec3 NextCorner() const { return m_nextCorner; }
    /// Metres to the end, ignoring height.
    float Remaining() const { return m_remaining; }

    /// Moves by `step`, sliding along any edge in the way.
    void Move(const glm::vec3& step);

private:
    explicit Route(std::shared_ptr<const NavMesh> mesh) : m_mesh(std::move(mesh)) {}
    void LookAhead();

    std::shared_ptr<const NavMesh> m_mesh;
    dtQueryFilter m_filter;
    dtPathCorridor m_corridor;
    bool m_complete = false;
    glm::vec3 m_nextCorner{0};
    float m_remaining = 0;
};

}  // namespace engine
