#include "engine/base/Hull.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <limits>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "engine/base/Extent.h"

namespace engine {
namespace {

using Point = glm::dvec3;

/// A face of the solid, turned so that its corners run anticlockwise seen from outside.
struct Face {
    std::array<std::uint32_t, 3> corners;
    Point normal;  ///< Outward, of unit length.
    double offset = 0;
    bool isLive = true;
    std::vector<std::uint32_t> outside;  ///< The points above it that wait to join the solid.

    double Above(const Point& point) const { return glm::dot(normal, point) - offset; }
};

Face FaceThrough(std::span<const Point> points, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Point normal = glm::normalize(glm::cross(points[b] - points[a], points[c] - points[a]));
    return {{a, b, c}, normal, glm::dot(normal, points[a])};
}

std::uint64_t EdgeKey(std::uint32_t from, std::uint32_t to) {
    return std::uint64_t{from} << 32 | to;
}

std::vector<std::uint32_t> Every(std::size_t count) {
    std::vector<std::uint32_t> all(count);
    std::iota(all.begin(), all.end(), 0u);
    return all;
}

/// The index of the point that `measure` finds the largest.
template <class Measure>
std::uint32_t Farthest(std::span<const Point> points, Measure&& measure) {
    std::uint32_t best = 0;
    double most = -1;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        if (const double there = measure(points[i]); there > most) std::tie(best, most) = std::pair(i, there);
    }
    return best;
}

}  // namespace

// The solid grows a point at a time from a tetrahedron of four far apart, the farthest out first.
std::vector<std::uint32_t> HullCorners(std::span<const Vec3> given) {
    const std::vector<Point> points(given.begin(), given.end());
    if (points.size() < 5) return Every(points.size());
    Extent extent;
    for (const Vec3& point : given) extent.Include(point);
    // What lies closer than this to a face is on it.
    const double flat = glm::length(Point(extent.high) - Point(extent.low)) * 1e-9;

    const std::uint32_t a = Farthest(points, [&](const Point& p) { return -p.x; });
    std::uint32_t b = Farthest(points, [&](const Point& p) { return glm::distance(p, points[a]); });
    const Point along = points[b] - points[a];
    std::uint32_t c = Farthest(points, [&](const Point& p) { return glm::length(glm::cross(along, p - points[a])); });
    const Point across = glm::cross(along, points[c] - points[a]);
    if (glm::length(across) <= flat * glm::length(along)) return Every(points.size());
    const Point up = glm::normalize(across);
    const std::uint32_t d = Farthest(points, [&](const Point& p) { return std::abs(glm::dot(up, p - points[a])); });
    const double height = glm::dot(up, points[d] - points[a]);
    if (std::abs(height) <= flat) return Every(points.size());

    std::vector<Face> faces;
    std::unordered_map<std::uint64_t, std::size_t> faceOnEdge;
    const auto add = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
        faces.push_back(FaceThrough(points, x, y, z));
        for (const auto& [from, to] : {std::pair(x, y), std::pair(y, z), std::pair(z, x)})
            faceOnEdge[EdgeKey(from, to)] = faces.size() - 1;
    };
    // Each face turned away from the fourth corner, which lies above the first face taken the other way round.
    if (height < 0) std::swap(b, c);
    add(a, c, b);
    add(a, b, d);
    add(b, c, d);
    add(c, a, d);
    // Each point above a face waits on the first such face of those made since it last waited; the others lie within.
    const auto wait = [&](std::span<const std::uint32_t> waiting, std::size_t firstFace) {
        for (const std::uint32_t i : waiting) {
            for (std::size_t f = firstFace; f < faces.size(); ++f) {
                if (faces[f].Above(points[i]) > flat) {
                    faces[f].outside.push_back(i);
                    break;
                }
            }
        }
    };
    wait(Every(points.size()), 0);

    // The point farthest above a face joins the solid: the faces that it sees give way to a fan from it to the rim of
    // what it sees, and the points that waited on them wait on the fan.
    std::vector<std::size_t> seen;
    std::vector<std::uint32_t> orphans;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rim;
    std::vector<std::uint32_t> seenBy;  // For each face, the last point that saw it.
    for (std::size_t f = 0; f < faces.size(); ++f) {
        if (!faces[f].isLive || faces[f].outside.empty()) continue;
        const std::vector<std::uint32_t>& outside = faces[f].outside;
        const std::uint32_t top =
            *std::ranges::max_element(outside, {}, [&](std::uint32_t i) { return faces[f].Above(points[i]); });
        const Point& at = points[top];
        seenBy.resize(faces.size(), std::numeric_limits<std::uint32_t>::max());
        seen.assign(1, f);
        seenBy[f] = top;
        rim.clear();
        for (std::size_t next = 0; next < seen.size(); ++next) {
            const auto corners = faces[seen[next]].corners;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t from = corners[k], to = corners[(k + 1) % 3];
                const auto neighbour = faceOnEdge.find(EdgeKey(to, from));
                // Rounding that tore the solid open leaves every point in.
                if (neighbour == faceOnEdge.end()) return Every(points.size());
                const std::size_t beyond = neighbour->second;
                if (seenBy[beyond] == top) continue;
                if (faces[beyond].Above(at) > flat) {
                    seenBy[beyond] = top;
                    seen.push_back(beyond);
                } else {
                    rim.emplace_back(from, to);
                }
            }
        }
        orphans.clear();
        for (const std::size_t gone : seen) {
            Face& face = faces[gone];
            face.isLive = false;
            for (const std::uint32_t i : face.outside) {
                if (i != top) orphans.push_back(i);
            }
            face.outside = {};
            for (int k = 0; k < 3; ++k) faceOnEdge.erase(EdgeKey(face.corners[k], face.corners[(k + 1) % 3]));
        }
        const std::size_t firstNew = faces.size();
        for (const auto& [from, to] : rim) add(from, to, top);
        wait(orphans, firstNew);
    }

    std::vector<bool> isCorner(points.size(), false);
    for (const Face& face : faces) {
        if (face.isLive)
            for (const std::uint32_t corner : face.corners) isCorner[corner] = true;
    }
    std::vector<std::uint32_t> corners;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        if (isCorner[i]) corners.push_back(i);
    }
    return corners;
}

}  // namespace engine
