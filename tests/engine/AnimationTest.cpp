/*
 * Drives animation through real frames and checks poses, states and events by what a scene would
 * show. The animator tests share a fixture that builds a small puppet with two event logs, steps
 * once and then leaves each test to set parameters or play states before it advances time. Events
 * arrive as letters in a string, so both their number and their order are compared. The remaining
 * tests build their own nodes for single clips, imported models and error texts.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Model.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::IsSubstring;

namespace {

struct EventLog : Component {
    static void Describe(ComponentType<EventLog>& type) {
        type.Operation("Release", &EventLog::Release);
        type.Operation("Finish", &EventLog::Finish);
    }
    void Release() { seen += "R"; }
    void Finish() {
        seen += "F";
        // Must stay the last statement: destroying the node takes this component with it, so no
        // member may be touched afterwards.
        if (destroysNode) GetNode()->DestroyNow();
    }

    std::string seen;
    bool destroysNode = false;
};

// Only engine errors become text; other exceptions pass through and fail the test. An action that
// does not throw yields "no error", which then shows up in the failed comparison.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Register<EventLog>("EventLog");
        node = Build(R"({"Animator": {"controller": "test/puppet"}, "EventLog": {}, "EventLog#2": {},
                         "children": [{"name": "legs", "children": [{"name": "arm"}]}]})");
        animator = node->Get<Animator>();
        log = node->Get<EventLog>();
        app.Step();
    }

    Vec3 Legs() const { return node->Find("legs")->LocalPosition(); }
    Vec3 Arm() const { return node->Find("legs/arm")->LocalPosition(); }

    // A handle, because one test destroys the node and then asks whether it is gone. The two raw
    // pointers below would not notice, so they must not be used after that.
    Handle<Node> node;
    Animator* animator;
    EventLog* log;
};

using AnimationTest = EngineTest;

}  // namespace

TEST_F(AnimatorTest, AConditionEntersItsStateOnceAndEventsReachEveryComponent) {
    animator->SetInt("State", 1);
    app.Run(0.25f);
    EXPECT_TRUE(animator->IsInState("Base Layer.Throw"));
    // State is still 1 during these three seconds, so a second entry into Throw would add further
    // letters to "RF".
    app.Run(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
    for (const EventLog* each : node->GetAll<EventLog>()) EXPECT_EQ(each->seen, "RF");
}

TEST_F(AnimatorTest, EventsSurviveLongFramesAndFadingOut) {
    animator->Play("Throw");
    animator->SetSpeed(600);
    app.Step();
    // Taking the text out with exchange empties the log, so the next check sees only its own
    // events.
    EXPECT_EQ(std::exchange(log->seen, ""), "RF");

    animator->SetSpeed(1);
    animator->SetFloat("Pace", 60 * 3.5f);
    animator->Play("March");
    app.Step();
    // Four letters from one step show that an event passed several times within a frame is raised
    // for each passing.
    EXPECT_EQ(std::exchange(log->seen, ""), "RRRR");

    animator->Play("Throw");
    app.Run(0.4f);
    animator->CrossFadeByShare("Base Layer.Idle", 0.3f);
    // The target counts as current as soon as the fade is asked for, before a frame has run.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    app.Run(2);
    EXPECT_EQ(log->seen, "R");
}

TEST_F(AnimatorTest, AnEventMayDestroyTheFigure) {
    log->destroysNode = true;
    animator->Play("Throw");
    app.Run(2);
    EXPECT_FALSE(node);
}

TEST_F(AnimatorTest, FadingToTheCurrentStateOnlyRestartsItOnceItHasEnded) {
    for (int frame = 0; frame < 30; ++frame) {
        animator->CrossFade("Upper.Wave", 0.1f);
        app.Step();
    }
    // Restarting on each call would hold the progress near 0; half way after 30 calls means the
    // repeated fades were ignored.
    EXPECT_NEAR(animator->StateProgress(1), 0.5f, 1e-3f);
    app.Run(1);
    animator->CrossFade("Upper.Wave", 0.1f);
    EXPECT_EQ(animator->StateProgress(1), 0);
}

TEST_F(AnimatorTest, LayersCoverOnlyTheirMaskByTheirWeight) {
    animator->Play("Wave");
    animator->SetLayerWeight(1, 0.5f);
    app.Run(2);
    EXPECT_EQ(Legs(), Vec3(0, 4, 0));
    // Half weight lands midway between the uncovered pose (0, 4, 0), read at the end of this test,
    // and (10, 0, 0): x is 5 and y is 2.
    EXPECT_TRUE(Near(Arm(), {5, 2, 0}));

    animator->CrossFade("Empty", 1);
    app.Run(0.5f);
    // Half way through a one-second fade to Empty, the 5 that the layer contributed has halved to
    // 2.5.
    EXPECT_NEAR(Arm().x, 2.5f, 0.01f);
    app.Run(1);
    EXPECT_EQ(Arm(), Vec3(0, 4, 0));
}

TEST_F(AnimatorTest, BlendsFollowTheirParameter) {
    animator->SetInt("State", 2);
    animator->SetFloat("Dir", -0.5f);
    app.Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetFloat("Dir", 0.25f);
    app.Step();
    EXPECT_TRUE(Near(Legs(), {0, 1, 0}));
}

TEST_F(AnimatorTest, ADerivedControllerTakesOverAndKeepsParameters) {
    // Both values are set before the controller is exchanged, one of them under an undeclared
    // name, and both must still be readable afterwards.
    animator->SetFloat("Dir", -0.5f);
    animator->SetInt("Undeclared", 7);
    animator->SetController(AnimatorController::Load("test/stiff_puppet"));
    app.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("Upper.Wave", 1));
    EXPECT_EQ(Arm(), Vec3(0, 4, 0));
    EXPECT_EQ(animator->GetFloat("Dir"), -0.5f);
    EXPECT_EQ(animator->GetInt("Undeclared"), 7);
}

TEST_F(AnimationTest, AClipPlaysOnEveryShowingAndEndsExactly) {
    Node* node = Build(R"({"ClipPlayer": {"clip": "test/stamp"}, "CanvasGroup": {}, "children": [{"name": "dust"}]})");
    for (int showing = 0; showing < 2; ++showing) {
        // Checked before a frame runs, so on the second showing the clip's first pose must already
        // be applied by the time SetActive returns.
        EXPECT_EQ(node->Get<CanvasGroup>()->Opacity(), 0);
        app.Run(0.5f);
        EXPECT_NEAR(node->EulerAngles().y, 180, 0.1f);
        EXPECT_FALSE(node->Find("dust")->IsActive());
        EXPECT_TRUE(node->Get<ClipPlayer>()->IsPlaying("test/stamp"));
        app.Run(0.6f);
        // An exact comparison: 1.1 seconds overshoot the end, yet the last value has to be reached
        // and not merely approached.
        EXPECT_EQ(node->Get<CanvasGroup>()->Opacity(), 1);
        EXPECT_TRUE(node->Find("dust")->IsActive());
        EXPECT_FALSE(node->Get<ClipPlayer>()->IsPlaying());
        node->SetActive(false);
        node->SetActive(true);
    }
}

TEST_F(AnimationTest, ImportedFiguresAreLeftHandedAndFaceOutwards) {
    Node* figure = Build(R"({"model": "units/rifleman", "Animator": {"controller": "test/walker"}})");
    EXPECT_GT(figure->FindDescendant("hand_r")->Position().x, 0.1f);
    figure->Get<Animator>()->Play("Aim");
    app.Step();
    EXPECT_GT(figure->FindDescendant("socket_gun_r")->Forward().z, 0.9f);

    const Mesh& mesh = Model::Load("units/rifleman")->meshes.at(0);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
        // Each term is six times the signed volume of the tetrahedron between the origin and one
        // triangle. Corners (1, 0, 0), (0, 1, 0), (0, 0, 1) give +1, and swapping two of them
        // gives -1, so a positive sum means that the surface as a whole is wound outwards.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    EXPECT_GT(volume, 0);
}

TEST_F(AnimationTest, BadFilesAreNamed) {
    EXPECT_EQ(Model::Load("no/such/model"), nullptr);
    const std::string bytes = *Resources::Read(Resources::kModel, "units/rifleman");
    // A missing model is a null result, but a damaged one throws. The file name in the message is
    // made from the name handed to Parse, here "cut".
    EXPECT_PRED_FORMAT2(IsSubstring, "models/cut.glb", ErrorOf([&] { Model::Parse(bytes.substr(0, 999), "cut"); }));
    EXPECT_EQ(ErrorOf([] { AnimatorController::Load("test/broken"); }),
              R"(animators/test/broken.json: state "Base Layer.Idle": no clip "no_such_clip")");
}
