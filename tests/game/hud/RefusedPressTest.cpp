// Presses that the tutorial refuses show the padlock over the control, by key and by finger, in battle and menus.

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/hud/controls/LockCue.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "playtest/bot/TutorialFollower.h"
#include "support/GameTest.h"
#include "support/WindowSizes.h"

namespace {

using namespace game;
using namespace playtest;
namespace Scene = engine::Scene;

class RefusedPressTest : public GameTest, public engine::Listener {
protected:
    RefusedPressTest() { options.tutorial = true; }

    static bool IsPointingAt(std::string_view control) {
        const engine::Node* highlighted =
            PresentedStep() != 0 ? GuideManager::Instance().Overlay()->Highlighted() : nullptr;
        return highlighted && highlighted->Name() == control;
    }
    static float Padlock(std::string_view control) {
        const engine::Node* cue = Scene::Find(std::string(control) + "/lockCue");
        return cue ? cue->Require<engine::CanvasGroup>()->Opacity() : 0;
    }
    /// A finger down and up on the middle of the control, whatever covers it.
    void Touch(std::string_view control) {
        const engine::Vec2 centre = engine::Ui::ScreenBox(*Scene::Find(control))->Center();
        const int finger = Game().NewFinger();
        engine::Input::FeedTouchDown(finger, centre);
        Game().Step();
        engine::Input::FeedTouchUp(finger, centre);
        Game().Step();
    }
    /// Each way of pressing the control (its key, when it has one, and a finger) is refused with its padlock, and the
    /// step waits on.
    void ExpectRefused(std::string_view control, const std::string& key, bool byFinger = true) {
        const int step = PresentedStep();
        for (const bool byKey : {true, false}) {
            if (byKey ? key.empty() : !byFinger) continue;
            SCOPED_TRACE(std::string(control) + (byKey ? " by key" : " by finger"));
            byKey ? Game().Key(key) : Touch(control);
            Game().Wait(0.1f);
            EXPECT_GT(Padlock(control), 0.5f);
            Game().Wait(LockCue::kSeconds);
            EXPECT_EQ(Padlock(control), 0);
            EXPECT_EQ(PresentedStep(), step);
        }
    }
};

TEST_F(RefusedPressTest, AGuidedStepRefusesTheOtherControlsWithAPadlock) {
    FollowTutorial(Game(), [] { return IsPointingAt("crouchButton"); });
    ASSERT_TRUE(IsPointingAt("crouchButton"));
    int shots = 0;
    Listen(EventName::FIRE, [&] { ++shots; });
    ExpectRefused("fireButton", "space");
    ExpectRefused("pauseButton", "p");
    // The pause button is small, and its padlock is not: it reads at a glance at every shape of window.
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        Game().Key("p");
        Game().Wait(0.3f);
        const engine::Box padlock = *engine::Ui::ScreenBox(*Scene::Find("pauseButton/lockCue/padlock"));
        const engine::Box button = *engine::Ui::ScreenBox(*Scene::Find("pauseButton"));
        EXPECT_GE(padlock.Size().y / engine::Canvas::PixelsPerUnit(), 44);
        EXPECT_GT(padlock.Size().y, button.Size().y * 0.75f);
        EXPECT_TRUE((engine::Box{engine::Vec2(0), engine::Screen::Size()}.Encloses(padlock)));
        Game().Wait(LockCue::kSeconds);
    }
    engine::Screen::SetSize(1280, 720);
    engine::Ui::UpdateLayout();
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(Scene::Find("pausePanel"));

    Game().Tap("crouchButton");
    EXPECT_TRUE(Game().WaitFor([] { return !IsPointingAt("crouchButton"); }, 2)) << "the lesson's own control answers";
    EXPECT_EQ(Padlock("crouchButton"), 0);
}

TEST_F(RefusedPressTest, ABoardThatATapContinuesRefusesKeysButNotTheTap) {
    constexpr int kWarning = 11;
    // Taken over as soon as it shows: the follower would tap it once it had read it.
    FollowTutorial(Game(), [] { return PresentedStep() == kWarning; });
    ASSERT_EQ(PresentedStep(), kWarning);
    ASSERT_TRUE(Game().WaitFor([] { return GuideManager::Instance().Overlay()->AcceptsTap(); }, 2));
    ExpectRefused("fireButton", "space", /*byFinger=*/false);
    Touch("fireButton");
    Game().Wait(0.1f);
    EXPECT_EQ(Padlock("fireButton"), 0);
    EXPECT_NE(PresentedStep(), kWarning);
}

TEST_F(RefusedPressTest, TheFirstTipRefusesTheMenusOtherButtonsWithAPadlock) {
    FollowTutorial(Game(), [] { return IsPointingAt("SceneButton"); });
    ASSERT_TRUE(IsPointingAt("SceneButton"));
    ExpectRefused("Imagefuc1", "");
    ExpectRefused("Imagefuc3", "");
    EXPECT_TRUE(Game().Reachable("SceneButton"));
    EXPECT_FALSE(Scene::Find("WeaponCanvas"));
}

// What a press on the covers finds beneath them, on a hand-made screen: the tutorial's shade, with its darker shade
// inside it and a board on it, over the battle's input mask, over two buttons.
class CoversTest : public GameTest {};

TEST_F(CoversTest, APressOnCoversOneOverAnotherFindsTheControlBeneathAllOfThemButNotBeneathABoard) {
    Session& game = Game();
    game.UntilScene("TitleScene");
    const auto make = [](std::string_view json) {
        return engine::Instantiate(engine::Template::FromJson("test", engine::Value::Parse(json)));
    };
    make(R"({"name": "hud", "template": "kit/canvas", "with": {"order": 50}, "children": [
        {"name": "fire", "template": "kit/button", "Rect": {"at": [-300, 0]}},
        {"name": "jump", "template": "kit/button", "Rect": {"at": [300, 0]}},
        {"name": "inputMask", "Rect": {"anchor": "stretch"}, "Image": {"color": "#00000000"}, "LockCueMask": {}}]})");
    make(R"({"name": "tutorial", "template": "kit/canvas", "with": {"order": 75}, "children": [
        {"name": "shade", "Rect": {"anchor": "stretch"}, "Image": {"color": "#00000000"}, "LockCueMask": {},
         "children": [
           {"name": "darker", "Rect": {"anchor": "stretch"}, "Image": {"color": "#00000080"}, "LockCueMask": {}},
           {"name": "board", "Rect": {"at": [300, 0], "size": [300, 200]}, "Image": {}}]}]})");
    const auto refused = [](std::string_view control) {
        const LockCue* cue = Scene::Find(control)->Get<LockCue>();
        return cue && cue->IsPlaying();
    };
    for (const char* control : {"fire", "jump"}) {
        const engine::Vec2 centre = engine::Ui::ScreenBox(*Scene::Find(control))->Center();
        const int finger = game.NewFinger();
        engine::Input::FeedTouchDown(finger, centre);
        game.Step();
        engine::Input::FeedTouchUp(finger, centre);
        game.Step();
    }
    EXPECT_TRUE(refused("fire"));
    EXPECT_FALSE(refused("jump")) << "the press landed on the board";
}

}  // namespace
