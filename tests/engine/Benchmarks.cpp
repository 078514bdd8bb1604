// These print timings and judge nothing, so they run only on request:
//   build/release/engine_tests --gtest_also_run_disabled_tests --gtest_filter='*Benchmark.*Crowd*'

#include <fmt/format.h>

#include <chrono>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Reports the median and a high percentile, which single slow runs disturb less than they would a
// mean. There must be at least one repeat, as the list is indexed without a check. With 9 repeats
// the indices are 4 and 8, so the percentile is simply the slowest run; with 2,000 they are 1000
// and 1980.
template <class Action>
void Measure(std::string_view what, int repeats, Action action) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("{}: median {:.3f} ms, 99th percentile {:.3f} ms\n", what, times[repeats / 2],
               times[repeats * 99 / 100]);
}

class Benchmark : public EngineTest {
protected:
    /// 70 x 80 m, with 200 crates, and four platforms with ramps.
    Benchmark() {
        Build(R"({"BoxCollider": {"size": [70, 1, 80], "centre": [0, -0.5, 0]}})");
        for (int i = 0; i < 200; ++i) {
            Node* crate = Build(R"({"BoxCollider": {"size": [2, 2.2, 0.8]}})");
            // The integer division makes rows of 14: x runs from -32 to 30.4 and z from -37 to
            // 35.8, all within the floor. Turning each crate by a further 37 degrees keeps their
            // edges from lining up.
            crate->SetLocalPose({i % 14 * 4.8f - 32, 0, i / 14 * 5.2f - 37}, Euler(0, i * 37.0f, 0));
        }
        for (int i = 0; i < 4; ++i) {
            // The box is centred on the floor, so its top is at 2 m. The ramp rises 6.4 *
            // sin(18.43°), about 2 m, and so meets it.
            Build(R"({"BoxCollider": {"size": [6, 4, 6]}, "children": [
                {"position": [0, 0.9, -6], "rotation": [-18.43, 0, 0], "name": "ramp", "BoxCollider": {"size": [3, 0.2, 6.4]}}]})")
                ->SetPosition({i * 16 - 24, 0, 20});
        }
    }

    static constexpr const char* kSurface = R"({"NavSurface": {"size": [70, 30, 80]}})";
};

}  // namespace

TEST_F(Benchmark, DISABLED_NavigationMesh) {
    Measure("Building the mesh", 9, [&] {
        Node* surface = Build(kSurface);
        app.Step();
        // Each repeat must start without a surface, so removing it is part of the measured time.
        surface->DestroyNow();
    });
}

TEST_F(Benchmark, DISABLED_Crowd) {
    Build(kSurface);
    for (int i = 0; i < 2000; ++i) Node::Create("idle");
    std::vector<Node*> figures;
    for (int i = 0; i < 30; ++i) {
        figures.push_back(
            Build(R"({"template": "units/humanoid", "with": {"controller": "test/walker"}, "NavAgent": {}})"));
        figures.back()->SetPosition({i * 2 - 30, 0, -29.2f});
        if (i % 2) figures.back()->Get<Animator>()->Play("Reload");
    }
    const auto frame = [&] {
        app.Step();
        // The target changes with each frame. The direction is taken from floor level but the ray
        // starts at 1.5 m, so it runs level at that height towards a figure standing on the floor.
        Physics::CastRay({0, 1.5f, -40}, figures[Time::FrameCount() % 30]->Position() - Vec3(0, 0, -40), 1000);
    };
    Measure("2,000 idle nodes, 30 animated figures and a ray", 2000, frame);

    // Mirroring x sends the figures across each other's way, which makes them avoid one another as
    // well as the crates.
    for (Node* figure : figures) figure->Get<NavAgent>()->SetDestination({-figure->Position().x, 0, 35});
    Measure("All of them walking", 600, frame);

    for (Node* figure : std::span(figures).first(5)) {
        // Agent and animator go off before the bodies are released, which leaves the fall to the
        // physics.
        figure->Get<NavAgent>()->SetEnabled(false);
        figure->Get<Animator>()->SetEnabled(false);
        for (RigidBody* body : figure->GetAllInChildren<RigidBody>()) body->SetKinematic(false);
    }
    Measure("Five of them falling", 120, frame);
}

// Where the hero's meshes lie on the screen as the menus show him, by their outlines and by every vertex.
TEST_F(Benchmark, DISABLED_FigureOnScreen) {
    const Camera& camera = *Build(R"({"position": [0, 1, -3.5], "Camera": {"fov": 50}})")->Get<Camera>();
    Node* figure =
        Build(R"({"model": "units/hero", "rotation": [0, 160, 0], "Animator": {"controller": "menu_hero"}})");
    app.Run(1.5f);
    for (MeshRenderer* renderer : figure->GetAllInChildren<MeshRenderer>()) {
        // The first call is timed alone, because a median over thousands of repeats would hide
        // work that is done once.
        const auto start = std::chrono::steady_clock::now();
        renderer->ScreenBox(camera);
        fmt::print("outline found in {:.3f} ms\n",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const Mesh& mesh = *renderer->GetMesh();
        Measure(fmt::format("{} of {} vertices, by its outline", mesh.name, mesh.positions.size()), 3000,
                [&] { renderer->ScreenBox(camera); });
        std::vector<Mat4> bones;
        Measure(fmt::format("{}, by every vertex", mesh.name), 3000, [&] {
            renderer->PoseBones(bones);
            // Starting with the limits the wrong way round lets the first vertex set both. A mesh
            // without vertices would leave low above high, and the check below would fail.
            Vec2 low(1e9f), high(-1e9f);
            for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
                Vec3 world(0);
                // A vertex follows up to four bones: each one places it in the world, and the
                // weights mix the four places.
                for (int k = 0; k < 4; ++k)
                    world += mesh.weights[i][k] * Vec3(bones[mesh.joints[i][k]] * Vec4(mesh.positions[i], 1));
                const Vec3 at = camera.WorldToScreen(world);
                low = glm::min(low, Vec2(at));
                high = glm::max(high, Vec2(at));
            }
            EXPECT_LT(low.x, high.x);
        });
    }
}
