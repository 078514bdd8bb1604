// The vertices of a mesh that can lie outermost on a screen, and the corners of a convex solid round points.

#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <set>

#include "engine/animation/Model.h"
#include "engine/base/Hull.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/MeshOutline.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Scatters points in a bell curve, with `spread` as the standard deviation along each axis. The
// generator is passed by reference, so successive clouds differ though the seed is fixed.
std::vector<Vec3> Cloud(std::mt19937& random, int count, Vec3 centre, Vec3 spread) {
    std::normal_distribution<float> normal;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i)
        points.push_back(centre + spread * Vec3(normal(random), normal(random), normal(random)));
    return points;
}

TEST(HullCorners, OfACubeAreItsCornersAmongPointsOnItsFacesEdgesAndWithin) {
    std::vector<Vec3> points;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> inside(-1, 1);
    for (int i = 0; i < 50; ++i) {
        // One point within the cube, one on the face x = 1 and one on the edge y = -1, z = 1. None
        // of these may count as a corner.
        points.push_back({inside(random), inside(random), inside(random)});
        points.push_back({1, inside(random), inside(random)});
        points.push_back({inside(random), -1, 1});
    }
    std::set<std::tuple<float, float, float>> corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                corners.insert({x, y, z});
                // Each twice, as a mesh has a vertex again where its texture is cut.
                points.insert(points.begin() + random() % points.size(), {Vec3(x, y, z), Vec3(x, y, z)});
            }
        }
    }
    // Compared by place and not by index, since each corner is in the list twice and either copy
    // may be the one returned.
    std::set<std::tuple<float, float, float>> found;
    for (const std::uint32_t corner : HullCorners(points))
        found.insert({points[corner].x, points[corner].y, points[corner].z});
    EXPECT_EQ(found, corners);
}

TEST(HullCorners, LeaveNoPointOutermostInAnyDirection) {
    std::mt19937 random(11);
    std::vector<std::pair<std::string, std::vector<Vec3>>> clouds{
        {"a round blob", Cloud(random, 2000, Vec3(1, 2, 3), Vec3(1))},
        {"a long thin limb", Cloud(random, 1000, Vec3(0), Vec3(0.05f, 1, 0.08f))},
        {"a few", Cloud(random, 6, Vec3(0), Vec3(1))},
    };
    std::vector<Vec3> sphere;
    // Pushed out to length 1, so practically every point is a corner and hardly one can be left
    // out.
    for (const Vec3& point : Cloud(random, 800, Vec3(0), Vec3(1))) sphere.push_back(glm::normalize(point));
    clouds.emplace_back("a sphere's skin", sphere);
    std::normal_distribution<float> normal;
    for (const auto& [name, points] : clouds) {
        const std::vector<std::uint32_t> corners = HullCorners(points);
        for (int i = 0; i < 500; ++i) {
            const Vec3 toward = glm::normalize(Vec3(normal(random), normal(random), normal(random)));
            // Whatever the direction, the furthest of the corners must reach as far as the
            // furthest of all the points. That is what lets a box be found from the corners alone.
            float most = -1e9f, mostOfCorners = -1e9f;
            for (const Vec3& point : points) most = std::max(most, glm::dot(point, toward));
            for (const std::uint32_t corner : corners)
                mostOfCorners = std::max(mostOfCorners, glm::dot(points[corner], toward));
            ASSERT_NEAR(mostOfCorners, most, 1e-6f) << name;
        }
        // Checks that the corners are also few: under 500 of the blob's 2000 points. Six points
        // are too few to thin out, and the sphere's skin has nothing within it to drop.
        if (points.size() > 100 && name != "a sphere's skin") {
            EXPECT_LT(corners.size(), points.size() / 4) << name;
        }
    }
}

// A plane, a line through the origin and ten equal points enclose no volume. All indices then come
// back, duplicates too, so nothing outermost can be lost.
TEST(HullCorners, OfPointsThatSpanNoSolidAreThemAll) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> inside(-1, 1);
    std::vector<Vec3> flat, line;
    for (int i = 0; i < 40; ++i) {
        flat.push_back({inside(random), 0.5f, inside(random)});
        line.push_back(Vec3(1, 2, 3) * inside(random));
    }
    EXPECT_EQ(HullCorners(flat).size(), flat.size());
    EXPECT_EQ(HullCorners(line).size(), line.size());
    EXPECT_EQ(HullCorners(std::vector<Vec3>(10, Vec3(1))).size(), 10u);
}

/// A ring of clouds of vertices round the middle, each held by its own bones in its own shares: by one bone, shared
/// between two (twice by the same two, in other shares), by three, and by a bone that the skin does not have.
Mesh Figure(std::mt19937& random) {
    Mesh mesh;
    // Puts 150 vertices about a point 1.5 from the middle, all with the same bones and shares. The
    // seven calls below give 1050 vertices.
    const auto add = [&](float degrees, glm::u8vec4 joints, Vec4 weights) {
        const Vec3 centre = 1.5f * Vec3(std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad));
        for (const Vec3& point : Cloud(random, 150, centre, Vec3(0.15f))) {
            mesh.positions.push_back(point);
            mesh.joints.push_back(joints);
            mesh.weights.push_back(weights);
        }
    };
    add(90, {0, 0, 0, 0}, {1, 0, 0, 0});
    add(270, {1, 0, 0, 0}, {1, 0, 0, 0});
    // This cloud and the next hang on the same two bones, but 0.5 and 0.5 against 0.8 and 0.2 move
    // them differently, so they cannot share one set of corners by bone alone.
    add(30, {0, 1, 0, 0}, {0.5f, 0.5f, 0, 0});
    add(150, {0, 1, 0, 0}, {0.8f, 0.2f, 0, 0});
    add(210, {1, 2, 0, 0}, {0.3f, 0.7f, 0, 0});
    add(330, {0, 1, 2, 0}, {0.2f, 0.3f, 0.5f, 0});
    // The figure is posed with three bones, so joint 7 does not exist and only the 0.6 of bone 2
    // counts.
    add(60, {2, 7, 0, 0}, {0.6f, 0.4f, 0, 0});
    return mesh;
}

/// Each vertex where it lies now, by itself, as the camera sees it: window pixels, and how far ahead.
std::vector<Vec3> EveryVertexOnScreen(const Mesh& mesh, std::span<const Mat4> bones, const Mat4& rigid,
                                      const Camera& camera) {
    // The slow and plain reckoning that the outline's answer is measured against.
    std::vector<Vec3> seen;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec4 rest(mesh.positions[i], 1);
        Vec3 world = rigid * rest;
        // With bones the rigid transform is not used at all; a mesh without them is moved by that
        // alone.
        if (!bones.empty()) {
            world = Vec3(0);
            for (int k = 0; k < 4; ++k) {
                // The share of a bone that does not exist is dropped and not spread over the
                // others. With 0.6 left, the vertex lands at 0.6 of the place its bone gives it,
                // drawn toward the origin.
                if (mesh.joints[i][k] < bones.size())
                    world += mesh.weights[i][k] * Vec3(bones[mesh.joints[i][k]] * rest);
            }
        }
        seen.push_back(camera.WorldToScreen(world));
    }
    return seen;
}

using MeshOutlineTest = EngineTest;

TEST_F(MeshOutlineTest, FindsTheBoxOfEveryVertexInAnyPoseFromItsCornersAlone) {
    std::mt19937 random(5);
    const Mesh figure = Figure(random);
    // The same vertices without joints and weights, so one figure tests both the skinned and the
    // unskinned way.
    const Mesh rigid = [&] {
        Mesh copy = figure;
        copy.joints.clear();
        copy.weights.clear();
        return copy;
    }();
    const MeshOutline posed(figure, 3), moved(rigid, 0);
    // Fewer than 350 of the 1050 vertices may be kept, or the outline would save little over
    // visiting them all.
    EXPECT_LT(posed.CornerCount(), figure.positions.size() / 3);

    std::uniform_real_distribution<float> share(-1, 1);
    struct Case {
        std::string name;
        std::string camera;
        float reach;  ///< How far a bone may move the clouds, in metres.
        float turn;   ///< And turn them, in degrees.
    };
    // The closer the camera, the smaller the moves. At z = -2 the nearest cloud is centred at z =
    // -1.5, only 0.5 ahead, and large moves would carry vertices behind the camera, which the
    // check after the poses allows only in the last case.
    const Case cases[] = {
        {"ahead", R"({"position": [0, 0.5, -6], "Camera": {"fov": 50}})", 0.5f, 180},
        {"ahead, turned", R"({"position": [5, 1, -5], "rotation": [10, -45, 5], "Camera": {"fov": 70}})", 0.5f, 180},
        {"flat", R"({"position": [0, 1, -6], "Camera": {"flatHalfHeight": 3}})", 1, 180},
        {"close and wide", R"({"position": [0, 0, -2], "Camera": {"fov": 150}})", 0.2f, 20},
        // From the middle of the ring, which has clouds behind as well as ahead.
        {"partly behind", R"({"position": [0, 0, 0], "Camera": {"fov": 120}})", 0.2f, 10},
    };
    const auto anyMove = [&](const Case& each) {
        const Vec3 axis = glm::normalize(Vec3(share(random), share(random), share(random)));
        const Mat4 turned = glm::rotate(Mat4(1), each.turn * kDegToRad * share(random), axis);
        // Stretches each axis by 0.8 to 1.2. As the product is applied from the right, a vertex is
        // stretched first, then turned, then shifted, so the bones are not mere rotations.
        const Mat4 stretched = glm::scale(Mat4(1), Vec3(1) + 0.2f * Vec3(share(random), share(random), share(random)));
        return glm::translate(Mat4(1), each.reach * Vec3(share(random), share(random), share(random))) * turned *
               stretched;
    };
    for (const Case& each : cases) {
        const Camera& camera = *Build(each.camera)->Get<Camera>();
        // Totals over the poses of this camera: vertices found behind it, and comparisons really
        // made.
        int behind = 0, weighed = 0;
        for (int pose = 0; pose < 40; ++pose) {
            const std::vector<Mat4> bones{anyMove(each), anyMove(each), anyMove(each)};
            const Mat4 whole = anyMove(each);
            // Each pose is tried twice, with bones on the skinned figure and with an empty span on
            // the rigid one. Both get `whole`, which must have no effect on the skinned result.
            for (const auto& [outline, mesh, moves] : {std::tuple(&posed, &figure, std::span<const Mat4>(bones)),
                                                       std::tuple(&moved, &rigid, std::span<const Mat4>())}) {
                const std::optional<Box> box = outline->ScreenBox(moves, whole, camera);
                // Stays empty when no vertex lies ahead, and then the outline must give no box
                // either.
                std::optional<Box> truth;
                bool nearTheCamera = false;
                int behindNow = 0;
                for (const Vec3& at : EveryVertexOnScreen(*mesh, moves, whole, camera)) {
                    // Level with the camera a point lies infinitely far out, wherever its rounding puts it.
                    nearTheCamera = nearTheCamera || std::abs(at.z) < 0.05f;
                    behindNow += at.z <= 0;
                    // Only vertices ahead of the camera widen the true box; those level with it or
                    // behind are just counted.
                    if (at.z > 0) truth = truth ? truth->Including(Vec2(at)) : Box{Vec2(at), Vec2(at)};
                }
                // Drops the whole comparison and not just the vertex, because a single such point
                // can decide an edge of the box.
                if (nearTheCamera) continue;
                ++weighed;
                behind += behindNow;
                ASSERT_EQ(box.has_value(), truth.has_value()) << each.name << " pose " << pose;
                if (!truth) continue;
                // The tolerance grows with the box: a diagonal of 1000 pixels allows 0.101 of a
                // pixel, and a tiny box still gets 0.001.
                const float pixel = 1e-4f * glm::length(truth->Size()) + 1e-3f;
                EXPECT_NEAR(box->min.x, truth->min.x, pixel)
                    << each.name << " pose " << pose << " skinned " << !moves.empty();
                EXPECT_NEAR(box->min.y, truth->min.y, pixel) << each.name << " pose " << pose;
                EXPECT_NEAR(box->max.x, truth->max.x, pixel) << each.name << " pose " << pose;
                EXPECT_NEAR(box->max.y, truth->max.y, pixel) << each.name << " pose " << pose;
            }
        }
        // Keeps the cases true to their names: the last must really have had vertices behind the
        // camera, and the others none.
        EXPECT_EQ(behind > 0, each.name == "partly behind") << each.name;
        // Forty poses by two meshes make 80 comparisons at most, and more than half must have
        // survived the skipping above.
        EXPECT_GT(weighed, 40) << each.name;
    }
}

}  // namespace
}  // namespace engine
