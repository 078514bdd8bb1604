/*
 * Lets UI tests put up controls, look them up by path and feed them touches and keys. Each input
 * helper feeds one event and then steps a frame, so its effect can be checked as soon as it
 * returns. Tap joins the pieces: it takes the centre of the control's screen box, waits for the
 * controls there to settle, then presses and lifts one frame apart.
 */
#pragma once

#include <string>

#include "engine/platform/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Control.h"
#include "support/EngineTest.h"

#define EXPECT_VEC2(actual, first, second) \
    EXPECT_LT(glm::distance(engine::Vec2(actual), engine::Vec2(first, second)), 0.01f) << Print(actual)

class UiTest : public EngineTest {
protected:
    static std::string Print(engine::Vec2 value) { return std::to_string(value.x) + ", " + std::to_string(value.y); }

    /// An overlay holding `children`, the inside of a JSON list.
    static engine::Node* Show(const std::string& children) {
        // `children` is pasted in as it stands, so several entries need commas between them but no
        // brackets around them.
        engine::Node* canvas = Build(R"({"template": "kit/canvas", "children": [)" + children + "]}");
        Step();
        return canvas;
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step();
    }

    static engine::Node& Find(std::string_view path) { return *engine::Handle(engine::Scene::Find(path)); }
    static engine::Rect& RectOf(std::string_view path) { return *Find(path).Require<engine::Rect>(); }
    static engine::Box BoxOf(std::string_view path) { return engine::Ui::ScreenBox(Find(path)).value(); }

    static void Down(engine::Vec2 pixel, int finger = 0) {
        engine::Input::FeedTouchDown(finger, pixel);
        Step();
    }
    static void Move(engine::Vec2 pixel, int finger = 0) {
        engine::Input::FeedTouchMove(finger, pixel);
        Step();
    }
    static void Up(engine::Vec2 pixel, int finger = 0) {
        engine::Input::FeedTouchUp(finger, pixel);
        Step();
    }
    /// Steps until the controls under the pixel have been in view long enough to take a press.
    static void UntilSettled(engine::Vec2 pixel) {
        // Climbs from the hit node through its parents, because a control may sit above the node
        // that takes the hit. One unsettled control is enough to go on waiting, while a pixel that
        // hits nothing counts as settled.
        const auto settled = [pixel] {
            for (const engine::Node* node = engine::Ui::HitTest(pixel); node; node = node->Parent()) {
                for (const engine::Control* control : node->GetAll<engine::Control>()) {
                    if (!control->IsSettled()) return false;
                }
            }
            return true;
        };
        // The limit of 60 frames keeps a control that never settles from hanging the test.
        for (int frame = 0; frame < 60 && !settled(); ++frame) Step();
    }
    static void Tap(std::string_view path) {
        const engine::Vec2 pixel = BoxOf(path).Center();
        UntilSettled(pixel);
        Down(pixel);
        Up(pixel);
    }
    static void Key(std::string_view name, bool down) {
        engine::Input::FeedKey(name, down);
        Step();
    }
};
