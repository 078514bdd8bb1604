// Where a tutorial tip goes among the boxes on a screen of 1280 by 720 pixels.

#include "game/menu/tutorial/TipPlacement.h"
#include "support/GameTest.h"

namespace {

using engine::Box;
using engine::Vec2;
using game::TipSurroundings;

constexpr Vec2 kTip{200, 60};
constexpr Vec2 kWanted{640, 360};

struct Crowd {
    const char* name;
    std::vector<Box> words, pictures, controls, panels;
    /// Where the tip's middle must end up, give or take a few pixels, or nowhere in particular.
    std::optional<Vec2> at;
};

class TipPlacementTest : public GameTest, public testing::WithParamInterface<Crowd> {
protected:
    TipPlacementTest() { options.scene = "TitleScene"; }
};

const Box kWholeScreen{{0, 0}, {1280, 720}};

TEST_P(TipPlacementTest, ClearsEveryWordAndCoversTheLeastItMust) {
    Game();
    const Crowd& crowd = GetParam();
    const TipSurroundings around{.screen = kWholeScreen,
                                 .keepClear = crowd.words,
                                 .ratherClear = crowd.pictures,
                                 .controls = crowd.controls,
                                 .panels = crowd.panels};
    const Box tip = around.Place(kTip, kWanted);

    EXPECT_FALSE(around.IsCovering(tip));
    EXPECT_NEAR(tip.Size().x, kTip.x, 0.01f);
    if (crowd.at) {
        EXPECT_LT(glm::distance(tip.Center(), *crowd.at), 12) << tip.Center().x << "," << tip.Center().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Crowds, TipPlacementTest,
                         testing::Values(Crowd{.name = "a clear place stays", .at = kWanted},
                                         Crowd{.name = "a word there moves it off, no further than it must",
                                               .words = {{{600, 300}, {680, 420}}},
                                               .at = Vec2(640, 300 - 8 - 30)},
                                         Crowd{.name = "on a panel rather than a picture",
                                               .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
                                               .pictures = {{{0, 300}, {640, 420}}},
                                               .panels = {{{640, 300}, {1280, 420}}},
                                               .at = Vec2(740, 360)},
                                         Crowd{.name = "on a picture rather than a button",
                                               .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
                                               .pictures = {{{0, 300}, {640, 420}}},
                                               .controls = {{{640, 300}, {1280, 420}}},
                                               .at = Vec2(540, 360)},
                                         Crowd{.name = "wholly on a card or wholly off it, not across its edge",
                                               .words = {{{0, 0}, {1280, 280}}, {{0, 480}, {1280, 720}}},
                                               .panels = {{{0, 280}, {1280, 480}}, {{0, 280}, {1280, 360}}},
                                               .at = Vec2(640, 390)},
                                         Crowd{.name = "kept inside the screen",
                                               .words = {{{8, 8}, {1272, 640}}},
                                               .at = Vec2(640, 720 - 8 - 30)}),
                         [](const testing::TestParamInfo<Crowd>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
