// What the controls leave in sight: the weapon switcher keeps its own room, a kill badge stamped and settling above it
// and below the reload ring, and its key cap off its swap ring, at 16:9, 4:3 and 21:9; and a control at the edge fades
// while an enemy stands behind it.

#include <fmt/format.h>

#include "HudTest.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/hud/controls/MakeWay.h"
#include "support/WindowSizes.h"

namespace {

using engine::Box;

class SwitcherRoomTest : public HudTest {
protected:
    /// Everything that the node and those under it draw.
    static Box DrawnBox(const engine::Node& node) { return engine::Ui::DrawnBox(node).value(); }

    static void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
    }
};

// From the first frame of its stamp, while it is still three and a half times its size, to its rest; and at rest
// between the switcher and the reload ring's caption, which shows over the middle of the screen while a gun reloads,
// whether or not a reload is under way as the kill is made.
TEST_F(SwitcherRoomTest, AKillBadgeStampsAndSettlesClearOfTheSwitcherAndTheReloadCaption) {
    Begin();
    for (const auto& [width, height] : kWindowSizes) {
        for (const auto& [kills, reloading] : {std::pair{1, true}, {7, true}, {7, false}}) {
            SCOPED_TRACE(fmt::format("{} kills at {}, {}", kills, width, reloading ? "reloading" : "not reloading"));
            Resize(width, height);
            Part("addBulletEffectImage").SetActive(reloading);
            engine::EventBus::Send(game::EventName::ENEMYDEAD_SHOW2, static_cast<game::EnemyModel*>(nullptr), 0, kills);
            const Box switcher = DrawnBox(Part("wp_change"));
            for (float stamped = 0; stamped < 0.3f; stamped += engine::Time::Delta()) {
                Game().Step();
                for (const char* badge : {"hitHeadImg", "hitHeadBg"}) {
                    EXPECT_FALSE(DrawnBox(Part(badge)).Overlaps(switcher)) << badge << " after " << stamped << " s";
                }
            }
            Part("addBulletEffectImage").SetActive(true);
            const Box caption = DrawnBox(Part("addBulletEffectImage/caption"));
            const Box window{engine::Vec2(0), engine::Screen::Size()};
            for (const char* badge : {"hitHeadImg", "hitHeadBg"}) {
                EXPECT_FALSE(DrawnBox(Part(badge)).Overlaps(caption)) << badge;
                EXPECT_TRUE(window.Encloses(DrawnBox(Part(badge)))) << badge << " is seen";
            }
            Wait(1.5f);
        }
    }
    Resize(1280, 720);
}

TEST_F(SwitcherRoomTest, TheSwapKeysCapLiesBesideTheRing) {
    Begin();
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        Resize(width, height);
        const Box ring = *engine::Ui::ScreenBox(Part("wp_change_button_1"));
        EXPECT_FALSE(engine::Ui::ScreenBox(Part("wp_change_button_1/keyHint"))->Overlaps(ring));
    }
    Resize(1280, 720);
}

TEST_F(SwitcherRoomTest, AControlAtTheEdgeFadesWhileAnEnemyStandsBehindIt) {
    Begin({kInTheOpen});
    engine::Node& enemy = *Enemy(1).GetNode();
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    const engine::Camera& camera = *engine::Camera::Main();
    const auto ghost = [](const char* control) { return Part(control).Require<engine::CanvasGroup>()->Opacity(); };

    // Holds the enemy on the ray through the grenade button's middle, 15 m out, his chest at its height.
    const auto behind = [&] {
        const Box button = *engine::Ui::ScreenBox(Part("item_2"));
        const engine::Vec2 share = button.Center() / engine::Screen::Size() * 2.f - 1.f;
        const engine::Node& eye = *camera.GetNode();
        constexpr float kDistance = 15;
        const engine::Vec2 half = camera.HalfViewSize(kDistance);
        const engine::Vec3 chest = eye.Position() + eye.Forward() * kDistance + eye.Right() * (share.x * half.x) +
                                   eye.Up() * (share.y * half.y);
        enemy.SetPosition(chest - engine::Vec3(0, 1.1f, 0));
    };
    EXPECT_TRUE(Until(
        [&] {
            behind();
            return ghost("item_2") <= game::MakeWay::kGhost;
        },
        2));
    EXPECT_EQ(ghost("BigSkill"), 1) << "the others stay as they were";
    EXPECT_TRUE(Game().Reachable("item_2")) << "a ghost still takes touches";

    enemy.SetPosition(enemy.Position() + engine::Vec3(0, 50, 0));
    EXPECT_TRUE(Until([&] { return ghost("item_2") == 1; }, 2));
}

}  // namespace
