#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its scene a navigation mesh, made from the scenery colliders inside a box. A scene has at most one.
class NavSurface : public Component {
public:
    static void Describe(ComponentType<NavSurface>& type);

    /// The current scene's mesh; null when it has no surface or no walkable ground.
    static std::shared_ptr<const NavMesh> CurrentMesh();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void Build();

    glm::vec3 m_centre{0};  ///< From the node's position, along the world's axes.
    glm::vec3 m_size{80, 30, 80};
    std::uint32_t m_layers = ~0u;
    float m_cellSize = NavMeshOptions{}.cellSize;
    float m_clearance = NavMeshOptions{}.clearance;
    float m_maxStep = NavMeshOptions{}.maxStep;
    float m_maxSlope = NavMeshOptions{}.maxSlope;

    bool m_built = false;
    std::shared_ptr<const NavMesh> m_mesh;
};

}  // namespace engine
