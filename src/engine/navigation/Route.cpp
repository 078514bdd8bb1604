/*
 * Finds a way over the navigation mesh and follows it. Plan asks Detour for a chain of polygons
 * and hands it to a path corridor, which then holds both the walker's position and the target.
 * Move shifts the position within the corridor, and both end in LookAhead, which refreshes the
 * next corner and the distance left.
 */
#include "engine/navigation/Route.h"

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 32;
constexpr float kShortcutRange = 30;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

std::unique_ptr<Route> Route::Plan(std::shared_ptr<const NavMesh> mesh, const glm::vec3& from, const glm::vec3& to) {
    const std::optional<NavMesh::Place> start = mesh->Nearest(from);
    if (!start) return nullptr;
    const std::optional<NavMesh::Place> goal = mesh->NearestFrom(*start, to);
    dtNavMeshQuery& query = mesh->Query();

    std::unique_ptr<Route> route(new Route(std::move(mesh)));
    route->m_corridor.init(kMaxPolygons);
    route->m_corridor.reset(start->polygon, &start->position.x);
    std::array<dtPolyRef, kMaxPolygons> path;
    int count = 0;
    if (goal) {
        // The path may have one polygon less than the corridor's capacity, because Detour requires
        // it to be shorter than the buffer.
        query.findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &route->m_filter,
                       path.data(), &count, kMaxPolygons - 1);
    }
    // With no path the corridor stays at the start, and the route is incomplete.
    if (count > 0) {
        glm::vec3 end = goal->position;
        route->m_complete = path[count - 1] == goal->polygon;
        // Detour then gives the path to the nearest polygon it could reach, so the walk ends at
        // the point there closest to the goal.
        if (!route->m_complete) query.closestPointOnPoly(path[count - 1], &goal->position.x, &end.x, nullptr);
        route->m_corridor.setCorridor(&end.x, path.data(), count);
    }
    route->LookAhead();
    return route;
}

glm::vec3 Route::Position() const {
    glm::vec3 position = glm::make_vec3(m_corridor.getPos());
    position.y = m_mesh->HeightAt({m_corridor.getFirstPoly(), position});
    return position;
}

void Route::Move(const glm::vec3& step) {
    const glm::vec3 wanted = glm::make_vec3(m_corridor.getPos()) + step;
    m_corridor.movePosition(&wanted.x, &m_mesh->Query(), &m_filter);
    LookAhead();
}

// Adds up the flat legs: corners 3 m and then 4 m on leave 7 m. Past 32 corners the rest counts as
// one straight line. The corridor is tightened last, which shows from the next call.
void Route::LookAhead() {
    std::array<glm::vec3, kMaxCorners> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const int count =
        m_corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, &m_mesh->Query(), &m_filter);
    const glm::vec3 end = glm::make_vec3(m_corridor.getTarget());
    m_nextCorner = count > 0 ? corners[0] : end;
    glm::vec3 last = glm::make_vec3(m_corridor.getPos());
    m_remaining = 0;
    for (int i = 0; i < count; ++i) {
        m_remaining += FlatDistance(last, corners[i]);
        last = corners[i];
    }
    m_remaining += FlatDistance(last, end);
    // The search goes from edge to edge, which can add needless turns; cut those that can be seen past.
    if (count > 1) m_corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &m_mesh->Query(), &m_filter);
}

}  // namespace engine
