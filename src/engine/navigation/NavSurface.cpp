/*
 * Turns the scenery colliders inside a box round the node into a navigation mesh, once for each
 * surface. Enabling a surface makes it the current one, and its mesh is built in the first frame
 * or at the first request, whichever comes sooner. The mesh is shared, so whoever holds it can go
 * on using it after the surface is gone.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Handle<NavSurface> currentSurface;

}  // namespace

void NavSurface::Describe(ComponentType<NavSurface>& type) {
    type.Field("centre", &NavSurface::m_centre);
    type.Field("size", &NavSurface::m_size);
    type.Field("layers",
               [](NavSurface& self, const Value& json, const FieldContext&) { self.m_layers = ReadLayerMask(json); });
    type.Field("cellSize", &NavSurface::m_cellSize);
    type.Field("clearance", &NavSurface::m_clearance);
    type.Field("maxStep", &NavSurface::m_maxStep);
    type.Field("maxSlope", &NavSurface::m_maxSlope);
}

std::shared_ptr<const NavMesh> NavSurface::CurrentMesh() {
    if (!currentSurface) return nullptr;
    currentSurface->Build();
    return currentSurface->m_mesh;
}

void NavSurface::OnEnable() {
    currentSurface = this;
}

void NavSurface::OnFirstFrame() {
    Build();
}

void NavSurface::OnDisable() {
    // Another surface may have been enabled since, and must stay current.
    if (currentSurface == this) currentSurface = nullptr;
}

void NavSurface::Build() {
    // Set before the work, so a build that finds no ground is not repeated; nor do later changes
    // to the scenery reach the mesh.
    if (std::exchange(m_built, true)) return;
    std::vector<Vec3> triangles;
    for (Collider* collider : Scene::FindComponents<Collider>()) {
        const Node* node = collider->GetNode();
        // Shifts first, then masks: a node on layer 3 is taken when bit 3 is set.
        const bool onLayer = m_layers >> node->Layer() & 1;
        if (onLayer && collider->IsScenery() && !node->GetInParents<NavAgent>()) collider->AppendTriangles(triangles);
    }
    const Vec3 centre = GetNode()->Position() + m_centre;
    m_mesh = NavMesh::Build(triangles, {.boundsMin = centre - m_size / 2.0f,
                                        .boundsMax = centre + m_size / 2.0f,
                                        .cellSize = m_cellSize,
                                        .clearance = m_clearance,
                                        .maxStep = m_maxStep,
                                        .maxSlope = m_maxSlope});
    if (!m_mesh) LogError(GetNode()->Path() + ": there is no ground to walk on inside the navigation surface");
}

}  // namespace engine
