#include "engine/base/Hull.h"

#include <algorithm>
#include <array>
#include <functional>
#include <glm/geometric.hpp>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

using Point = glm::dvec3;

/// A face of the solid, turned so that its corners run anticlockwise seen from outside.
struct Face {
    std::array<std::uint32_t, 3> corners;
    Point normal;  ///< Outward, of unit length.
    double offset = 0;
    bool isLive = true;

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

// The solid grows a point at a time from a tetrahedron of four far apart: a point above any face replaces the faces
// that it sees with a fan from it to the rim of what it sees.
std::vector<std::uint32_t> HullCorners(std::span<const Vec3> given) {
    const std::vector<Point> points(given.begin(), given.end());
    if (points.size() < 5) return Every(points.size());
    Point low = points.front(), high = points.front();
    for (const Point& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // What lies closer than this to a face is on it.
    const double flat = glm::length(high - low) * 1e-9;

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

    // The farthest out first, which are the likeliest corners: a point that lies on a face of the finished solid, taken
    // before the corners round that face, would stay a corner of it.
    std::vector<std::uint32_t> order = Every(points.size());
    const Point middle = (low + high) / 2.0;
    std::ranges::sort(order, std::greater{}, [&](std::uint32_t i) { return glm::distance(points[i], middle); });
    std::size_t live = faces.size();
    std::vector<std::size_t> seen;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rim;
    for (const std::uint32_t i : order) {
        seen.clear();
        for (std::size_t f = 0; f < faces.size(); ++f) {
            if (faces[f].isLive && faces[f].Above(points[i]) > flat) seen.push_back(f);
        }
        if (seen.empty()) continue;
        rim.clear();
        for (const std::size_t f : seen) {
            const auto& corners = faces[f].corners;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t from = corners[k], to = corners[(k + 1) % 3];
                const auto beyond = faceOnEdge.find(EdgeKey(to, from));
                if (beyond == faceOnEdge.end() || faces[beyond->second].Above(points[i]) <= flat)
                    rim.emplace_back(from, to);
            }
        }
        for (const std::size_t f : seen) {
            faces[f].isLive = false;
            const auto& corners = faces[f].corners;
            for (int k = 0; k < 3; ++k) faceOnEdge.erase(EdgeKey(corners[k], corners[(k + 1) % 3]));
        }
        for (const auto& [from, to] : rim) add(from, to, i);
        // The faces that are gone are dropped once they are most of the list.
        live = live + rim.size() - seen.size();
        if (faces.size() > 2 * live) {
            std::erase_if(faces, [](const Face& face) { return !face.isLive; });
            faceOnEdge.clear();
            for (std::size_t f = 0; f < faces.size(); ++f) {
                const auto& corners = faces[f].corners;
                for (int k = 0; k < 3; ++k) faceOnEdge[EdgeKey(corners[k], corners[(k + 1) % 3])] = f;
            }
        }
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
