// The whole engine in one small scene. Set PARAPET_SHOTS to a folder to watch it in a real window and keep pictures.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Shoots at the figure's head and drops it.
struct Marksman : Component {
    static void Describe(ComponentType<Marksman>& type) {
        type.Field("figure", &Marksman::figure);
        type.Field("sparks", &Marksman::sparks);
        // Play never calls Fire directly: it taps the node "fire" and then expects `struck` to be
        // filled, so the tap has to reach this operation.
        type.Operation("Fire", &Marksman::Fire);
    }

    void Fire() {
        const Vec3 eye = Camera::Main()->GetNode()->Position();
        // Normalized, so that the 100 below is a distance and the push does not depend on how far
        // away the figure stands.
        const Vec3 aim = Normalized(figure->FindDescendant("socket_head")->Position() - eye);
        const auto hit = Physics::CastRay(eye, aim, 100);
        // A miss changes nothing: `struck` stays empty and the figure walks on.
        if (!hit) return;
        struck = hit->collider->GetNode()->Name();
        sparks->SetPosition(hit->point);
        sparks->SetActive(true);
        // Walking and animation stop before the bodies are let go, or they would go on steering a
        // figure that physics now moves.
        figure->Get<NavAgent>()->SetEnabled(false);
        figure->Get<Animator>()->SetEnabled(false);
        for (RigidBody* body : figure->GetAllInChildren<RigidBody>()) {
            body->SetKinematic(false);
            // The sideways push follows the shot, while the lift is 4 whatever the aim's height. A
            // shot straight along z gives (0, 4, 8).
            body->ApplyImpulse({aim.x * 8, 4, aim.z * 8});
        }
    }

    Handle<Node> figure;
    Handle<Node> sparks;
    std::string struck;
};

class ShootingRange : public EngineTest {
protected:
    /// Plays the scene through, and gives the exact place of every body at the end.
    std::string Play() {
        // The scene names this component, so it must be known before the load, which itself takes
        // effect only in the step that follows.
        Register<Marksman>("Marksman");
        Scene::Load("ShootingRange");
        app.Step();
        const Marksman* marksman = Scene::FindComponent<Marksman>();
        Node* figure = marksman->figure;

        figure->Get<NavAgent>()->SetDestination({0, 0, -1});
        Watch(3, 16);
        // The goal has x = 0, so being more than 1 to the side after 48 frames shows that the
        // figure takes a way round.
        EXPECT_GT(std::abs(figure->Position().x), 1);
        Watch(4, 15);
        EXPECT_LT(Distance(figure->Position(), {0, 0, -1}), 0.05f);
        figure->Get<Animator>()->CrossFade("Aim", 0.15f);
        Watch(1, 20);

        Tap(*Scene::Find("fire"));
        EXPECT_EQ(marksman->struck, "head");
        EXPECT_TRUE(marksman->sparks->Get<SoundSource>()->IsPlaying());
        EXPECT_TRUE(marksman->sparks->Get<ParticleEmitter>()->IsPlaying());
        // Pictures every 7 frames follow the fall; the 120 frames after them give the bodies time
        // to settle before the head's height is checked.
        Watch(11, 7);
        Watch(1, 120);
        EXPECT_LT(figure->FindDescendant("socket_head")->Position().y, 0.6f);

        std::string result;
        for (const RigidBody* body : figure->GetAllInChildren<RigidBody>()) {
            const Vec3 at = body->GetNode()->Position();
            // Without a precision, fmt writes the shortest text that reads back as the same float,
            // so equal strings mean exactly equal places.
            result += fmt::format("{} {} {};", at.x, at.y, at.z);
        }
        return result;
    }

    void Tap(const Node& control) {
        const Vec2 pixel = Ui::ScreenBox(control)->Center();
        // Down and up get a step each, so the press and the release are seen in different frames.
        Input::FeedTouchDown(0, pixel);
        app.Step();
        Input::FeedTouchUp(0, pixel);
        app.Step();
    }

    void Watch(int pictures, int framesEach) {
        for (int picture = 0; picture < pictures; ++picture) {
            for (int frame = 0; frame < framesEach; ++frame) app.Step();
            // Drawing comes on top of the same steps, so both runs simulate equally many frames.
            if (window) window->Draw();
            if (window && shots) window->SaveScreenshot(fmt::format("{}/range_{:02}.png", shots, shotCount++));
        }
    }

    // Null when the variable is unset; then no pictures are saved and the window stays offscreen.
    const char* shots = std::getenv("PARAPET_SHOTS");
    int shotCount = 0;
    // Stays empty in the undrawn run, and is made only after that run is over.
    std::optional<Window> window;
};

}  // namespace

TEST_F(ShootingRange, AFigureWalksIsShotAndFallsTheSameDrawnOrNot) {
    // The undrawn run gets a process of its own, so that both start from the same state.
    const std::string file = fmt::format("{}/range_{}.txt", testing::TempDir(), getpid());
    // _Exit runs no destructors, so the stream has to be flushed by hand. Failed expectations in
    // the child turn into exit code 1, which fails the test here too.
    EXPECT_EXIT((std::ofstream(file) << Play() << std::flush, std::_Exit(HasFailure())), testing::ExitedWithCode(0),
                "");
    std::string undrawn;
    std::getline(std::ifstream(file), undrawn);
    std::filesystem::remove(file);

    window.emplace(WindowOptions{.title = "Shooting range", .offscreen = !shots, .icon = {}});
    EXPECT_EQ(Play(), undrawn);
}
