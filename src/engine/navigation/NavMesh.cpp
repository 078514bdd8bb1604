/*
 * Bakes a triangle soup into a single-tile Detour navigation mesh by way of Recast, and answers
 * where points lie on it. Baking runs in stages that each consume the previous one's result, and a
 * failure in any of them yields no mesh. Once the query object is ready, the polygons are labelled
 * by connected island. The lookups use these labels to prefer a spot that can be reached from a
 * given start over one that is merely nearer.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <utility>

namespace engine {
namespace {

constexpr float kCellHeight = 0.02f;
constexpr float kMaxEdgeLength = 12;
constexpr float kMaxEdgeError = 1.0f;  // Cells.
constexpr float kMinIslandArea = 2;    // Square metres.
constexpr float kHeightSampleStep = 1.5f;
constexpr float kMaxHeightError = 0.06f;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMostNearbyPolygons = 256;
constexpr float kReachablePreference = 2;  // Metres.
// Half extents: the search box reaches this far to either side of the point.
const glm::vec3 kSearchExtent{4, 4, 4};

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Runs Recast's stages from triangles to Detour's data.
class Builder {
public:
    // Both roundings err on the strict side: a headroom of 1.81 becomes 91 cells rather than 90,
    // and a step of 0.31 becomes 15 rather than 16.
    explicit Builder(const NavMeshOptions& options)
        : m_options(options),
          m_headroom(static_cast<int>(std::ceil(options.headroom / kCellHeight))),
          m_step(static_cast<int>(options.maxStep / kCellHeight)) {}

    bool Build(const std::vector<glm::vec3>& triangles, dtNavMesh& mesh) {
        return Rasterise(triangles) && FindOpenSpace() && TracePolygons() && Store(mesh);
    }

private:
    bool Rasterise(const std::vector<glm::vec3>& triangles) {
        // Half a cell down, so that floors at round heights lie in the middle of a cell and not on its border.
        const glm::vec3 low = m_options.boundsMin - glm::vec3(0, kCellHeight / 2, 0);
        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &m_options.boundsMax.x, m_options.cellSize, &width, &depth);
        if (!rcCreateHeightfield(&m_context, *m_solid, width, depth, &low.x, &m_options.boundsMax.x, m_options.cellSize,
                                 kCellHeight)) {
            return false;
        }
        // Comparing with the normal's length saves normalising it. With a maxSlope of 45 the limit
        // is about 0.71, so a 30 degree slope (0.87) is walkable. Triangles must wind so that
        // their normal points up; those facing down fail the test, as do degenerate ones, where 0
        // > 0 is false.
        const float flatEnough = std::cos(glm::radians(m_options.maxSlope));
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
            const glm::vec3 normal = glm::cross(b - a, c - a);
            const unsigned char area = normal.y > flatEnough * glm::length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Unwalkable triangles are rasterised too, since they still block space and take away
            // headroom.
            if (!rcRasterizeTriangle(&m_context, &a.x, &b.x, &c.x, area, *m_solid, m_step)) return false;
        }
        // This filter can make low obstacles such as kerbs walkable again, whatever the room above
        // them. The headroom filter therefore has to come second.
        rcFilterLowHangingWalkableObstacles(&m_context, m_step, *m_solid);
        rcFilterWalkableLowHeightSpans(&m_context, m_headroom, *m_solid);
        return true;
    }

    bool FindOpenSpace() {
        // With cells of 0.25, a clearance of 0.6 erodes 3 cells (2.4 rounded up), and regions
        // under 2 / 0.0625 = 32 cells are dropped. Neighbouring cells further apart in height than
        // m_step are not connected, so erosion keeps its distance from ledges as it does from
        // walls. The regions need the distance field built before them.
        const float cell = m_options.cellSize;
        return rcBuildCompactHeightfield(&m_context, m_headroom, m_step, *m_solid, *m_open) &&
               rcErodeWalkableArea(&m_context, static_cast<int>(std::ceil(m_options.clearance / cell)), *m_open) &&
               rcBuildDistanceField(&m_context, *m_open) &&
               rcBuildRegions(&m_context, *m_open, 0, static_cast<int>(kMinIslandArea / (cell * cell)), 0);
    }

    bool TracePolygons() {
        const int maxEdge = static_cast<int>(kMaxEdgeLength / m_options.cellSize);
        // Having no polygons counts as failure, so a scene with nothing walkable gives no mesh.
        return rcBuildContours(&m_context, *m_open, kMaxEdgeError, maxEdge, *m_contours) &&
               rcBuildPolyMesh(&m_context, *m_contours, DT_VERTS_PER_POLYGON, *m_polygons) && m_polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&m_context, *m_polygons, *m_open, kHeightSampleStep, kMaxHeightError, *m_detail);
    }

    bool Store(dtNavMesh& mesh) {
        // Detour's default filter skips polygons that have no flag set, so without this every
        // lookup would come back empty.
        std::fill_n(m_polygons->flags, m_polygons->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = m_polygons->verts;
        params.vertCount = m_polygons->nverts;
        params.polys = m_polygons->polys;
        params.polyAreas = m_polygons->areas;
        params.polyFlags = m_polygons->flags;
        params.polyCount = m_polygons->npolys;
        params.nvp = m_polygons->nvp;
        params.detailMeshes = m_detail->meshes;
        params.detailVerts = m_detail->verts;
        params.detailVertsCount = m_detail->nverts;
        params.detailTris = m_detail->tris;
        params.detailTriCount = m_detail->ntris;
        // These three are in world units, unlike the cell counts that Recast was given.
        params.walkableHeight = m_options.headroom;
        params.walkableRadius = m_options.clearance;
        params.walkableClimb = m_options.maxStep;
        rcVcopy(params.bmin, m_polygons->bmin);
        rcVcopy(params.bmax, m_polygons->bmax);
        params.cs = m_options.cellSize;
        params.ch = kCellHeight;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // On success the mesh owns the data and frees it; only after a failure is it still ours to
        // free.
        if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
        dtFree(data);
        return false;
    }

    // Held by reference, so the options must outlive the builder.
    const NavMeshOptions& m_options;
    const int m_headroom;  ///< Cells.
    const int m_step;      ///< Cells.
    rcContext m_context{false};
    Owned<rcHeightfield> m_solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> m_open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> m_contours{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> m_polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> m_detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavMesh::NavMesh() : m_mesh(dtAllocNavMesh(), dtFreeNavMesh), m_query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

// The caller gets null on any failure. Labelling comes last because it reads the finished tile.
std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<glm::vec3>& triangles, const NavMeshOptions& options) {
    std::unique_ptr<NavMesh> mesh(new NavMesh);
    if (!Builder(options).Build(triangles, *mesh->m_mesh)) return nullptr;
    if (dtStatusFailed(mesh->m_query->init(mesh->m_mesh.get(), kMaxSearchNodes))) return nullptr;
    mesh->LabelIslands();
    return mesh;
}

// Flood fill along the links between polygons. Seeds ascend, so an island's label is its lowest
// polygon index: with 0 and 1 linked and 2 alone, the labels are 0, 0, 2.
void NavMesh::LabelIslands() {
    // The const overload of getTile is the public one. Index 0 suffices because the mesh is a
    // single tile.
    const dtMeshTile& tile = *std::as_const(*m_mesh).getTile(0);
    m_islands.assign(tile.header->polyCount, -1);
    for (int seed = 0; seed < tile.header->polyCount; ++seed) {
        for (std::vector<int> open{seed}; !open.empty();) {
            const int index = open.back();
            open.pop_back();
            // A polygon may be pushed by several neighbours; skipping labelled ones is what makes
            // the fill end.
            if (m_islands[index] >= 0) continue;
            m_islands[index] = seed;
            for (unsigned link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                open.push_back(static_cast<int>(m_mesh->decodePolyIdPoly(tile.links[link].ref)));
            }
        }
    }
}

// Takes a non-zero reference from this mesh. Its polygon index alone is enough, as there is one
// tile.
int NavMesh::IslandOf(unsigned polygon) const {
    return m_islands[m_mesh->decodePolyIdPoly(polygon)];
}

std::optional<NavMesh::Place> NavMesh::Nearest(const glm::vec3& point) const {
    const dtQueryFilter filter;
    Place place;
    m_query->findNearestPoly(&point.x, &kSearchExtent.x, &filter, &place.polygon, &place.position.x);
    // The reference is 0 when no polygon lies within the search box.
    return place.polygon ? std::optional(place) : std::nullopt;
}

std::optional<NavMesh::Place> NavMesh::NearestFrom(const Place& start, const glm::vec3& point) const {
    std::optional<Place> best = Nearest(point);
    // Nothing nearby, or already reachable: no second search is needed.
    if (!best || IslandOf(best->polygon) == IslandOf(start.polygon)) return best;

    const dtQueryFilter filter;
    std::array<dtPolyRef, kMostNearbyPolygons> polygons;
    int count = 0;
    m_query->queryPolygons(&point.x, &kSearchExtent.x, &filter, polygons.data(), &count, polygons.size());
    // Starting at the limit rather than infinity means only reachable places closer than this can
    // replace the nearest one. If that is 0.3 away on a tabletop and the start's floor is 0.9
    // away, the floor wins; were the floor 2.5 away, the tabletop would be returned although no
    // path leads there.
    float bestDistance = kReachablePreference;
    for (int i = 0; i < count; ++i) {
        if (IslandOf(polygons[i]) != IslandOf(start.polygon)) continue;
        Place place{polygons[i]};
        m_query->closestPointOnPoly(place.polygon, &point.x, &place.position.x, nullptr);
        if (const float distance = glm::distance(place.position, point); distance < bestDistance) {
            bestDistance = distance;
            best = place;
        }
    }
    return best;
}

// Projects the place onto its polygon's surface, then undoes half a cell. With boundsMin.y at 0
// the grid starts at -0.01, so a flat floor at 0 falls in the first cell, whose top is 0.01;
// taking off 0.01 gives 0 again. This depends on the half-cell shift made in Rasterise, so change
// the two together.
float NavMesh::HeightAt(const Place& place) const {
    glm::vec3 surface = place.position;
    m_query->closestPointOnPoly(place.polygon, &place.position.x, &surface.x, nullptr);
    // Recast rounds heights up to the top of a cell.
    return surface.y - kCellHeight / 2;
}

}  // namespace engine
