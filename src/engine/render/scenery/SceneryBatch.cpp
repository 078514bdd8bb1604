/*
 * Bakes mesh renderers and lamps into one set of world-space triangles, and picks from it what a
 * view needs. `Merge` passes each renderer to `Merger::Add`, which transforms it and splits edges
 * near lamps; `Finish` then lights the vertices and cuts the triangles into chunks. A chunk is a
 * range of `triangles`, and `planes` runs parallel to that list, so neither may be reordered
 * alone. Poses, tints and lamps are fixed at the merge, so later changes to them need a new one.
 */
#include "engine/render/scenery/SceneryBatch.h"

#include <map>

#include "engine/animation/Model.h"
#include "engine/render/images/Colors.h"
#include "engine/render/scenery/Environment.h"
#include "engine/render/world/Facing.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Small chunks fit the view more closely, and fewer of them lie where a moving shadow may fall and so read that map.
/// Below this, finding them each frame costs more than their pixels save.
constexpr std::size_t kChunkTriangles = 32;
/// A triangle is floor if the height of its normal is more than this share of its length.
constexpr float kFloorSlope = 0.9f;
/// Near a lamp no edge is longer than this share of its range, so that the pool of light is round.
constexpr float kLitEdge = 0.3f;
// Limits the depth of the recursion. Each level at most doubles the triangles, so one can become
// 262144 at the very most.
constexpr int kMostSplits = 18;

using Triangle = SceneryBatch::Triangle;

// Kept in full precision until `Finish`, because splitting averages these values.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
};

// Serves for one merge: `Add` for each renderer, then `Finish` once, which moves the batch out.
class Merger {
public:
    explicit Merger(std::span<PointLight* const> lamps) : m_lamps(lamps) {}

    void Add(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.GetMesh();
        const Mat4& pose = renderer.GetNode()->WorldMatrix();
        // The inverse transpose keeps normals upright on their faces under uneven scale: stretched
        // by 2 along x, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. The pose must have
        // an inverse.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
        const Vec4 tint(LinearLight(renderer.Tint()), 1);
        // A mesh counts its vertices from 0, so its indices are shifted past all vertices so far,
        // midpoints of earlier splits included.
        const auto base = static_cast<std::uint32_t>(m_vertices.size());
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            m_vertices.push_back(
                {pose * Vec4(mesh.positions[i], 1), glm::normalize(turn * mesh.normals[i]), mesh.colours[i] * tint});
        }

        // A mirroring pose reverses the order of the corners. Swapping two restores it; otherwise
        // the planes would face inwards and `FindVisible` would drop the wrong side.
        const bool mirrored = glm::determinant(turn) < 0;
        std::vector<Triangle>& group = m_groups[{renderer.GetNode()->Layer(), renderer.GetMaterial().castsShadow}];
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Triangle triangle{base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]};
            if (mirrored) std::swap(triangle[1], triangle[2]);
            AddTriangle(triangle, m_lamps.empty() ? 0 : kMostSplits, group);
        }
    }

    SceneryBatch Finish() {
        m_batch.vertices.reserve(m_vertices.size());
        // Done after all splitting, so that a midpoint gets the light of its own place and not the
        // mean of its ends.
        for (const Vertex& vertex : m_vertices) {
            Vec3 light{0};
            for (const PointLight* lamp : m_lamps) light += lamp->LightAt(vertex.position, vertex.normal);
            m_batch.vertices.emplace_back(vertex.position, vertex.normal, vertex.color, light);
        }
        for (auto& [key, triangles] : m_groups) {
            // Walls and the like go to the front, floor to the back, and each part gets chunks of
            // its own.
            const auto floor = std::ranges::partition(triangles, [this](const Triangle& t) { return !IsFloor(t); });
            const auto [layer, castsShadow] = key;
            AddChunks({triangles.begin(), floor.begin()}, {.layer = layer, .castsShadow = castsShadow});
            AddChunks(floor, {.layer = layer, .castsShadow = castsShadow, .isFloor = true});
        }
        return std::move(m_batch);
    }

private:
    /// Depends on the edge alone, so the triangles on both sides of it agree and no crack opens.
    bool IsTooLong(Vec3 from, Vec3 to) const {
        const float length = glm::distance(from, to);
        return std::ranges::any_of(m_lamps, [&](const PointLight* lamp) {
            // With a range of 10, an edge longer than 3 is too long if its middle is near enough:
            // within 10.2 for a length of 4. Adding the length catches a long edge that only
            // reaches the lamp with one end.
            return length > lamp->Range() * kLitEdge &&
                   glm::distance((from + to) / 2.f, lamp->GetNode()->Position()) < lamp->Range() * 0.7f + length * 0.8f;
        });
    }

    void AddTriangle(const Triangle& triangle, int splitsLeft, std::vector<Triangle>& group) {
        int split = -1;
        float longest = 0;
        for (int edge = 0; edge < 3 && splitsLeft > 0; ++edge) {
            const Vec3 from = m_vertices[triangle[edge]].position;
            const Vec3 to = m_vertices[triangle[(edge + 1) % 3]].position;
            if (glm::distance(from, to) > longest && IsTooLong(from, to)) {
                longest = glm::distance(from, to);
                split = edge;
            }
        }
        // Nothing is left to split, or the limit is reached.
        if (split < 0) return group.push_back(triangle);

        const std::uint32_t from = triangle[split];
        const std::uint32_t to = triangle[(split + 1) % 3];
        const std::uint32_t apex = triangle[(split + 2) % 3];
        const std::uint32_t middle = Midpoint(from, to);
        // Both halves keep the corners in the order of the whole, so they face the same way.
        AddTriangle({from, middle, apex}, splitsLeft - 1, group);
        AddTriangle({middle, to, apex}, splitsLeft - 1, group);
    }

    std::uint32_t Midpoint(std::uint32_t from, std::uint32_t to) {
        // Neighbours walk a shared edge in opposite directions, so the ends are sorted: 7 to 3 and
        // 3 to 7 find the same entry. The size is the index that the new vertex gets from the push
        // below.
        const auto [entry, isNew] = m_midpoints.try_emplace(std::minmax(from, to), m_vertices.size());
        if (isNew) {
            const Vertex a = m_vertices[from];
            const Vertex b = m_vertices[to];
            m_vertices.push_back(
                {(a.position + b.position) / 2.f, Normalized(a.normal + b.normal), (a.color + b.color) / 2.f});
        }
        return entry->second;
    }

    Vec3 Center(const Triangle& triangle) const {
        return (m_vertices[triangle[0]].position + m_vertices[triangle[1]].position +
                m_vertices[triangle[2]].position) /
               3.f;
    }

    Vec4 Plane(const Triangle& triangle) const {
        return PlaneThrough(m_vertices[triangle[0]].position, m_vertices[triangle[1]].position,
                            m_vertices[triangle[2]].position);
    }

    bool IsFloor(const Triangle& triangle) const {
        // Drops the plane's distance. The normal is not of unit length, so the slope is compared
        // with its length; 0.9 allows about 26 degrees from level. A triangle without area gives 0
        // > 0 and is not floor.
        const Vec3 normal = Plane(triangle);
        return normal.y > kFloorSlope * glm::length(normal);
    }

    /// Halves the triangles across their longer side until each part is small enough to be a chunk of that `kind`.
    void AddChunks(std::span<Triangle> triangles, const SceneryBatch::Chunk& kind) {
        if (triangles.size() <= kChunkTriangles) return AddChunk(triangles, kind);
        Extent centers;
        for (const Triangle& triangle : triangles) centers.Include(Center(triangle));
        // Height is left out, so chunks are divided only over the ground.
        const int axis = centers.HalfSize().x > centers.HalfSize().z ? 0 : 2;
        const std::size_t half = triangles.size() / 2;
        // Puts the lower half in front without a full sort. Halving by number and not by place
        // means that neither part is empty: 100 triangles become four chunks of 25.
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [&](const Triangle& t) { return Center(t)[axis]; });
        AddChunks(triangles.first(half), kind);
        AddChunks(triangles.subspan(half), kind);
    }

    // Takes its own copy of the kind, to fill in the range and grow the extent.
    void AddChunk(std::span<Triangle> triangles, SceneryBatch::Chunk chunk) {
        if (triangles.empty()) return;
        std::ranges::sort(triangles);  // Back to the meshes' own order, in which shared vertices come close together.
        chunk.first = static_cast<std::uint32_t>(m_batch.triangles.size());
        chunk.count = static_cast<std::uint32_t>(triangles.size());
        for (const Triangle& triangle : triangles) {
            m_batch.triangles.push_back(triangle);
            m_batch.planes.push_back(Plane(triangle));
            for (std::uint32_t index : triangle) chunk.extent.Include(m_vertices[index].position);
        }
        m_batch.chunks.push_back(chunk);
    }

    std::span<PointLight* const> m_lamps;
    std::vector<Vertex> m_vertices;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> m_midpoints;
    std::map<std::pair<int, bool>, std::vector<Triangle>> m_groups;  ///< By layer and whether they cast shadows.
    SceneryBatch m_batch;
};

glm::u8vec4 ToBytes(Vec4 channels) {
    // Adding a half makes the cut to whole bytes round to the nearest: 0.5 becomes 128.
    return glm::clamp(channels, 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace

// Square roots spend the eight bits where the eye tells shades apart.
PackedVertex::PackedVertex(Vec3 position, Vec3 normal, Vec4 linearColor, Vec3 lampLight)
    : position(position),
      normal(glm::round(normal * 127.f), 0),
      color(ToBytes({glm::sqrt(Vec3(linearColor)), linearColor.a})),
      lamp(ToBytes(EncodeLamp(lampLight))) {}

Vec4 PackedVertex::EncodeLamp(Vec3 light) {
    // Light up to 4 fits into the byte, and more is clamped when packed. Light 1 is stored as 0.5,
    // so a reader has to square the value and multiply it by 4.
    return {glm::sqrt(light / 4.f), 0};
}

SceneryBatch SceneryBatch::Merge(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps) {
    Merger merger(lamps);
    for (const MeshRenderer* renderer : renderers) merger.Add(*renderer);
    return merger.Finish();
}

// Fills `visible` with the triangles that face the eye and returns how many at the front belong to
// unshadowed chunks; the rest lie in shadowed ones.
std::size_t SceneryBatch::FindVisible(const View& view, std::uint32_t layerMask,
                                      const std::function<bool(const Extent&)>& shadowed,
                                      std::vector<Triangle>& visible) const {
    const Frustum frustum(view.worldToClip);
    std::vector<std::tuple<bool, bool, float, const Chunk*>> inView;
    for (const Chunk& chunk : chunks) {
        // The shift binds before the `&`: a mask of binary 101 shows layers 0 and 2.
        if (!(layerMask >> chunk.layer & 1) || !frustum.Sees(chunk.extent)) continue;
        inView.emplace_back(shadowed(chunk.extent), chunk.isFloor, view.Depth(chunk.extent.Center()), &chunk);
    }
    // False sorts before true, so unshadowed chunks come first, which the returned count depends
    // on. Within each part floor comes last, and then depth decides.
    std::ranges::sort(inView);

    const Vec4 eye = Viewpoint(view);
    visible.clear();
    std::size_t unshadowed = 0;
    for (const auto& [isShadowed, isFloor, depth, chunk] : inView) {
        for (std::uint32_t i = chunk->first; i < chunk->first + chunk->count; ++i) {
            // The plane's sign tells which side the eye is on; a triangle seen from behind or
            // exactly edge-on is left out.
            if (glm::dot(planes[i], eye) > 0) visible.push_back(triangles[i]);
        }
        // Unshadowed chunks come first, so the last update marks where they end. It stays 0 if
        // there are none.
        if (!isShadowed) unshadowed = visible.size();
    }
    return unshadowed;
}

// Takes no view, since something out of sight can still cast a shadow into it.
std::vector<Triangle> SceneryBatch::FindCasters() const {
    std::vector<Triangle> casters;
    for (const Chunk& chunk : chunks) {
        if (chunk.castsShadow) std::copy_n(&triangles[chunk.first], chunk.count, std::back_inserter(casters));
    }
    return casters;
}

}  // namespace engine
