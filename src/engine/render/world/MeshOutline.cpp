#include "engine/render/world/MeshOutline.h"

#include <algorithm>
#include <array>
#include <bit>
#include <glm/gtc/matrix_access.hpp>
#include <limits>
#include <map>
#include <tuple>

#include "engine/animation/Model.h"
#include "engine/base/Extent.h"
#include "engine/base/Hull.h"
#include "engine/render/camera/Camera.h"

namespace engine {
namespace {

/// Corners in one ball at most: a ball is weighed at the cost of one.
constexpr std::size_t kBallCorners = 8;

Box Including(const std::optional<Box>& box, Vec2 point) {
    return box ? box->Including(point) : Box{point, point};
}

/// The middle of the box round the points, and how far the farthest of them lies from it.
std::pair<Vec3, float> BallRound(std::span<const Vec3> points) {
    Extent extent;
    for (const Vec3& point : points) extent.Include(point);
    const Vec3 centre = extent.Center();
    float radius = 0;
    for (const Vec3& point : points) radius = std::max(radius, glm::distance(point, centre));
    return {centre, radius};
}

/// Where a set of vertices lands on the screen: the x and y before the division, the distance ahead and the divisor.
struct Placed {
    Mat4 toScreen;
    /// How those change as a point moves in the mesh; of the distance, only how fast it can.
    Vec3 x, y;
    float ahead;
    Vec3 divisor;
};

}  // namespace

MeshOutline::MeshOutline(const Mesh& mesh, std::size_t bones)
    : m_mesh(mesh), m_isSkinned(bones > 0 && mesh.joints.size() == mesh.positions.size()) {
    std::map<std::array<std::uint32_t, 8>, std::size_t> setOf;
    for (std::uint32_t i = 0; i < mesh.positions.size(); ++i) {
        std::array<std::uint32_t, 8> key{};
        if (m_isSkinned) {
            for (int k = 0; k < 4; ++k) {
                key[k] = mesh.joints[i][k];
                key[4 + k] = std::bit_cast<std::uint32_t>(mesh.weights[i][k]);
            }
        }
        const auto [found, isNew] = setOf.try_emplace(key, m_sets.size());
        if (isNew) {
            Set& set = m_sets.emplace_back();
            if (m_isSkinned) {
                set.joints = mesh.joints[i];
                set.weights = mesh.weights[i];
            }
        }
        m_sets[found->second].members.push_back(i);
    }
    std::vector<Vec3> points, corners;
    for (std::uint32_t set = 0; set < m_sets.size(); ++set) {
        points.clear();
        corners.clear();
        for (const std::uint32_t member : m_sets[set].members) points.push_back(mesh.positions[member]);
        for (const std::uint32_t corner : HullCorners(points)) corners.push_back(points[corner]);
        Set& each = m_sets[set];
        each.firstBall = m_balls.size();
        AddBalls(corners);
        each.ballCount = m_balls.size() - each.firstBall;
        std::tie(each.centre, each.radius) = BallRound(corners);
    }
}

// Halves at the middle of the longest side of their box, till each is small enough.
void MeshOutline::AddBalls(std::span<Vec3> corners) {
    if (corners.size() > kBallCorners) {
        Extent extent;
        for (const Vec3& corner : corners) extent.Include(corner);
        const Vec3 size = extent.high - extent.low;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const auto middle = corners.begin() + corners.size() / 2;
        std::ranges::nth_element(corners, middle, {}, [axis](const Vec3& corner) { return corner[axis]; });
        AddBalls({corners.begin(), middle});
        AddBalls({middle, corners.end()});
        return;
    }
    const auto [centre, radius] = BallRound(corners);
    m_balls.push_back(
        {centre, radius, static_cast<std::uint32_t>(m_corners.size()), static_cast<std::uint32_t>(corners.size())});
    m_corners.insert(m_corners.end(), corners.begin(), corners.end());
}

std::optional<Box> MeshOutline::ScreenBox(std::span<const Mat4> bones, const Mat4& rigid, const Camera& camera) const {
    const Mat4 toScreen = camera.WorldToScreenMatrix();
    const bool isPosed = m_isSkinned && !bones.empty();
    std::vector<Placed> placed;
    placed.reserve(m_sets.size());
    for (const Set& set : m_sets) {
        Mat4 move = rigid;
        if (isPosed) {
            // A bone that the skin does not have moves nothing, and the shares of those it has need not make a whole:
            // a vertex lands where the sum of their moves puts it.
            move = Mat4(0);
            for (int k = 0; k < 4; ++k) {
                if (set.joints[k] < bones.size()) move += set.weights[k] * bones[set.joints[k]];
            }
            move = glm::row(move, 3, Vec4(0, 0, 0, 1));
        }
        const Mat4 place = toScreen * move;
        placed.push_back(
            {place, glm::row(place, 0), glm::row(place, 1), glm::length(Vec3(glm::row(place, 2))), glm::row(place, 3)});
    }

    std::optional<Box> box;
    const auto include = [&](const Vec4& at) { box = Including(box, Vec2(at) / at.w); };
    // Where a ball of a set lies on the screen at most; none where it may reach behind the camera. A point `d` from
    // its centre, which lands at `on`, lands (x - on w)·d / (c + w·d) from it, x and w being how the screen's x before
    // the division and the divisor change with d, and c the divisor at the centre.
    const auto reach = [&](const Placed& set, Vec3 centre, float radius) -> std::optional<Box> {
        const Vec4 at = set.toScreen * Vec4(centre, 1);
        const float divisor = at.w - glm::length(set.divisor) * radius;
        if (at.z - set.ahead * radius <= 0 || divisor <= 0) return std::nullopt;
        const Vec2 on = Vec2(at) / at.w;
        const Vec2 across(glm::length(set.x - on.x * set.divisor), glm::length(set.y - on.y * set.divisor));
        // With a little to spare for the rounding.
        const Vec2 spread = across * (radius / divisor * 1.001f) + 0.01f;
        return Box{on - spread, on + spread};
    };
    // The corners of each ball that may reach past what is already covered; or, where one may reach behind the
    // camera, each vertex of the set ahead of it, since those behind leave the others to show past its corners.
    const auto weigh = [&](std::size_t index) {
        const Set& set = m_sets[index];
        const Placed& where = placed[index];
        for (std::uint32_t i = set.firstBall; i < set.firstBall + set.ballCount; ++i) {
            const Ball& ball = m_balls[i];
            const std::optional<Box> most = reach(where, ball.centre, ball.radius);
            if (!most) {
                for (const std::uint32_t member : set.members) {
                    const Vec4 at = where.toScreen * Vec4(m_mesh.positions[member], 1);
                    if (at.z > 0) include(at);
                }
                return;
            }
            if (box && box->Encloses(*most)) continue;
            for (std::uint32_t corner = ball.firstCorner; corner < ball.firstCorner + ball.cornerCount; ++corner)
                include(where.toScreen * Vec4(m_corners[corner], 1));
        }
    };

    // The sets that reach farthest each way first, and then those that reach past what they cover.
    std::vector<std::optional<Box>> reaches;
    reaches.reserve(m_sets.size());
    std::array<std::size_t, 4> outermost;
    outermost.fill(m_sets.size());
    std::array<float, 4> farthest;
    farthest.fill(-std::numeric_limits<float>::infinity());
    for (std::size_t set = 0; set < m_sets.size(); ++set) {
        reaches.push_back(reach(placed[set], m_sets[set].centre, m_sets[set].radius));
        if (!reaches.back()) continue;
        const std::array<float, 4> out{-reaches.back()->min.x, -reaches.back()->min.y, reaches.back()->max.x,
                                       reaches.back()->max.y};
        for (int side = 0; side < 4; ++side) {
            if (out[side] > farthest[side]) std::tie(farthest[side], outermost[side]) = std::pair(out[side], set);
        }
    }
    for (std::size_t set = 0; set < m_sets.size(); ++set) {
        if (!reaches[set] || std::ranges::find(outermost, set) != outermost.end()) weigh(set);
    }
    for (std::size_t set = 0; set < m_sets.size(); ++set) {
        if (reaches[set] && std::ranges::find(outermost, set) == outermost.end() &&
            (!box || !box->Encloses(*reaches[set])))
            weigh(set);
    }
    return box;
}

}  // namespace engine
