// Where the HUD stands against the hero, whom the camera keeps over one shoulder or the other.

#include "HudTest.h"
#include "engine/ui/Ui.h"

namespace {

using namespace game;
using engine::Box;
using engine::Vec2;

class FramingTest : public HudTest {
protected:
    static Box BoxOf(std::string_view control) { return *engine::Ui::ScreenBox(Part(control)); }
};

/// The joints that outline the hero from behind, the backpack included.
constexpr const char* kJoints[] = {"head",       "neck",        "chest",       "spine",       "hips",      "shoulder_l",
                                   "shoulder_r", "upper_arm_l", "upper_arm_r", "socket_back", "forearm_l", "forearm_r"};

/// The outline of the back of the hero's chest, backpack included, from behind: its corners and the middles of its
/// sides, in metres from the chest joint, which stands unturned in the hero's rest pose.
constexpr float kBackHalfWidth = 0.225f, kBackBottom = -0.2f, kBackTop = 0.43f, kBackDepth = -0.263f;
/// How far the switcher keeps from the hero, in pixels: a touch is as bad as a cover.
constexpr float kRoom = 4;

/// The controls that share the bottom of the screen with the weapon switcher.
constexpr const char* kNeighbours[] = {
    "leftDirection", "rightDirection", "addBulletButton", "fireButton", "ReloadSpecialBullet", "crouchButton",
    "item_1",        "item_2",         "item_3",          "BigSkill",   "joystickImage"};

// A run to the right moves the camera to the hero's other shoulder, which puts him right of the middle. The weapon
// switcher once stood there and hid him; wherever it stands, he must be in sight on both sides, at 16:9, 4:3 and 21:9.
TEST_F(FramingTest, TheWeaponSwitcherHidesTheHeroOnNeitherShoulder) {
    Begin();
    const engine::Node& hero = *Role().GetNode();
    const auto expectInSight = [&](const char* shoulder) {
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
            SCOPED_TRACE(std::string("over the ") + shoulder + " shoulder at " + std::to_string(width));
            engine::Screen::SetSize(width, height);
            Wait(0.1f);
            const Box switcher = BoxOf("wp_change");
            const Box window{Vec2(0), engine::Screen::Size()};
            for (const char* joint : kJoints) {
                const engine::Vec3 at = engine::Camera::Main()->WorldToScreen(hero.FindDescendant(joint)->Position());
                // The hips of a crouching hero may lie below the picture, but never his head or chest.
                if (joint == std::string_view("head") || joint == std::string_view("chest")) {
                    EXPECT_TRUE(window.Contains(Vec2(at))) << joint << " is out of the picture";
                }
                EXPECT_FALSE(switcher.Contains(Vec2(at))) << joint;
            }
            const Box room{switcher.min - kRoom, switcher.max + kRoom};
            const engine::Node& chest = *hero.FindDescendant("chest");
            for (const float x : {-kBackHalfWidth, 0.f, kBackHalfWidth}) {
                for (const float y : {kBackBottom, (kBackBottom + kBackTop) / 2, kBackTop}) {
                    const engine::Vec3 at =
                        engine::Camera::Main()->WorldToScreen(chest.ToWorldPoint(engine::Vec3(x, y, kBackDepth)));
                    EXPECT_FALSE(room.Contains(Vec2(at)))
                        << "the back at " << x << "," << y << " touches the switcher at " << at.x << "," << at.y;
                }
            }
            for (const char* control : kNeighbours) {
                if (Part(control).IsActive()) {
                    EXPECT_FALSE(switcher.Overlaps(BoxOf(control))) << control;
                }
            }
        }
        engine::Screen::SetSize(1280, 720);
    };

    expectInSight("right");
    Key("d");
    const engine::Node& camera = *engine::Camera::Main()->GetNode();
    ASSERT_TRUE(Until([&] { return camera.LocalPosition().x < 0; }, 6));
    Wait(3);
    expectInSight("left");
}

}  // namespace
