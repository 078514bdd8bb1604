// The tutorial's hand as the frames draw it, in windows of three shapes: it comes with its words, where it stays.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "playtest/bot/TutorialFollower.h"
#include "support/GameTest.h"

namespace {

using engine::Vec2;

/// The tutorial's first two steps, on the main menu and the map, each with a hand and words; the second's hand came at
/// its step's offset and moved once its words showed. Drawing is slow, so the test stops there.
constexpr int kStepsFollowed = 3;

/// What the frames showed of one step's hand.
struct DrawnHand {
    int firstFrame = -1;
    bool withItsWords = false;  ///< Whether its tip was drawn in that frame.
    bool stepHasWords = false;
    std::string firstWay;
    std::vector<std::string> otherWays;  ///< Each drawn later at another way, with the frame.
};

/// Whether the node was drawn in the frame, and not wholly faded out.
bool IsDrawn(std::span<const engine::CanvasLayer> layers, const engine::Node& node) {
    for (const engine::CanvasLayer& layer : layers) {
        for (const engine::CanvasItem& item : layer.items) {
            if (item.node != &node) continue;
            const engine::Graphic* graphic = item.parts.image ? static_cast<const engine::Graphic*>(item.parts.image)
                                                              : static_cast<const engine::Graphic*>(item.parts.text);
            return graphic && graphic->IsEnabled() && item.state.tint.a * graphic->Opacity() > 0.05f;
        }
    }
    return false;
}

class HandDrawnTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    HandDrawnTest() {
        options.tutorial = true;
        options.render = true;
        options.application.width = static_cast<int>(GetParam().x);
        options.application.height = static_cast<int>(GetParam().y);
    }
};

TEST_P(HandDrawnTest, TheHandIsFirstDrawnWithItsWordsWhereItStays) {
    std::map<int, DrawnHand> hands;
    const engine::CanvasListener listener([&](std::span<const engine::CanvasLayer> layers) {
        const int step = playtest::PresentedStep();
        if (step == 0) return;
        const game::GuideEffectManager& overlay = *game::GuideManager::Instance().Overlay();
        const engine::Node& hand = *overlay.GetNode()->Require("hand");
        if (!overlay.Highlighted() || !hand.IsActive() || !IsDrawn(layers, *hand.Require("handImage"))) return;
        const Vec2 centre = engine::Ui::ScreenBox(*overlay.Highlighted())->Center();
        const std::string way = fmt::format("{:.0f},{:.0f} turned {:.0f}", hand.Position().x - centre.x,
                                            hand.Position().y - centre.y, hand.LocalEulerAngles().z);
        DrawnHand& drawn = hands[step];
        if (drawn.firstFrame < 0) {
            drawn.firstFrame = engine::Time::FrameCount();
            drawn.stepHasWords = overlay.Tip() != nullptr;
            drawn.withItsWords = overlay.Tip() && IsDrawn(layers, *overlay.Tip());
            drawn.firstWay = way;
        } else if (way != drawn.firstWay && (drawn.otherWays.empty() || !drawn.otherWays.back().starts_with(way))) {
            drawn.otherWays.push_back(
                fmt::format("{} after {} frames", way, engine::Time::FrameCount() - drawn.firstFrame));
        }
    });
    playtest::FollowTutorial(Game(), [] { return playtest::PresentedStep() >= kStepsFollowed; });

    EXPECT_GE(hands.size(), 2u);
    for (const auto& [step, drawn] : hands) {
        if (drawn.stepHasWords) {
            EXPECT_TRUE(drawn.withItsWords) << "step " << step << "'s hand comes before its words";
        }
        EXPECT_TRUE(drawn.otherWays.empty()) << "step " << step << "'s hand came " << drawn.firstWay << ", then "
                                             << fmt::format("{}", fmt::join(drawn.otherWays, "; "));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HandDrawnTest, testing::Values(Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)));

}  // namespace
