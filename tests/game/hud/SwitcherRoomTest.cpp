// The weapon switcher keeps its own room: a kill badge settles above it and its key cap stays off its swap ring, at
// 16:9, 4:3 and 21:9.

#include <fmt/format.h>

#include "HudTest.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"

namespace {

using engine::Box;

class SwitcherRoomTest : public HudTest {
protected:
    /// Everything that the node and those under it draw.
    static Box DrawnBox(const engine::Node& node) {
        Box drawn = *engine::Ui::ScreenBox(node);
        for (const engine::Graphic* graphic : node.GetAllInChildren<engine::Graphic>()) {
            const Box box = *engine::Ui::ScreenBox(*graphic->GetNode());
            drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
        }
        return drawn;
    }

    static void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
    }
};

constexpr std::pair<int, int> kWindows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

TEST_F(SwitcherRoomTest, AKillBadgeSettlesClearOfTheSwitcher) {
    Begin();
    for (const auto& [width, height] : kWindows) {
        for (const int kills : {1, 7}) {
            SCOPED_TRACE(fmt::format("{} kills at {}", kills, width));
            Resize(width, height);
            engine::EventBus::Send(game::EventName::ENEMYDEAD_SHOW2, static_cast<game::EnemyModel*>(nullptr), 0, kills);
            Wait(0.3f);
            const Box switcher = DrawnBox(Part("wp_change"));
            for (const char* badge : {"hitHeadImg", "hitHeadBg"}) {
                EXPECT_FALSE(DrawnBox(Part(badge)).Overlaps(switcher)) << badge;
            }
        }
    }
    Resize(1280, 720);
}

TEST_F(SwitcherRoomTest, TheSwapKeysCapLiesBesideTheRing) {
    Begin();
    for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(width);
        Resize(width, height);
        const Box ring = *engine::Ui::ScreenBox(Part("wp_change_button_1"));
        EXPECT_FALSE(engine::Ui::ScreenBox(Part("wp_change_button_1/keyHint"))->Overlaps(ring));
    }
    Resize(1280, 720);
}

}  // namespace
