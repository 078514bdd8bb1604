// Where a tutorial tip goes among the boxes on a screen of 1280 by 720 pixels.

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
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
                                         Crowd{.name = "a strip just as tall as the tip, off the grid, is found",
                                               .words = {{{0, 0}, {1280, 303}}, {{0, 379}, {1280, 720}}},
                                               .at = Vec2(640, 341)},
                                         Crowd{.name = "across an edge rather than on a picture",
                                               .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
                                               .pictures = {{{0, 300}, {740, 420}}},
                                               .panels = {{{740, 300}, {1280, 420}}},
                                               .at = Vec2(840, 360)},
                                         Crowd{.name = "kept inside the screen",
                                               .words = {{{8, 8}, {1272, 640}}},
                                               .at = Vec2(640, 720 - 8 - 30)}),
                         [](const testing::TestParamInfo<Crowd>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

/// A screen of its own over the title: a card, a board over it and a glass over that.
class TipLookTest : public GameTest {
protected:
    TipLookTest() { options.scene = "TitleScene"; }
};

TEST_F(TipLookTest, WhatAnOpaqueBoardHidesIsNotOnTheScreen) {
    Game().UntilScene("TitleScene");
    const char* screen = R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "card", "Rect": {"at": [-300, 0], "size": [200, 200]}, "Image": {"sprite": "ui/panel_light"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "UNDER"}},
                      {"Rect": {"at": [0, 60], "size": [48, 48]}, "Image": {"sprite": "items/grenade"}}]},
        {"name": "board", "Rect": {"at": [-300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel"},
         "children": [{"Rect": {"at": [0, -100], "size": [160, 40]}, "Text": {"text": "ON"}}]},
        {"name": "glassy", "Rect": {"at": [300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "BEHIND"}}]},
        {"name": "glass", "Rect": {"at": [300, 0], "size": [320, 320]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"}}
    ]})";
    engine::Node* shown = engine::Instantiate(engine::Template::FromJson("shown", engine::Value::Parse(screen)));
    Game().Step();
    engine::Node* overlay = engine::Instantiate(engine::Template::FromJson("none", engine::Value::Parse("{}")));
    const TipSurroundings around = TipSurroundings::Look(*overlay);
    const auto boxOf = [&](std::string_view path) {
        const engine::Node* node = shown->FindDescendant(path);
        EXPECT_TRUE(node) << path;
        const std::optional<Box> box = node ? engine::Ui::ScreenBox(*node) : std::nullopt;
        EXPECT_TRUE(box) << path;
        return box.value_or(Box{});
    };
    const auto within = [](const std::vector<Box>& boxes, const Box& area) {
        return std::ranges::count_if(boxes,
                                     [&](const Box& box) { return area.Contains(box.min) && area.Contains(box.max); });
    };
    const Box board = boxOf("board");
    const Box glass = boxOf("glass");
    EXPECT_EQ(within(around.keepClear, board), 1) << "ON shows; UNDER is hidden";
    EXPECT_EQ(within(around.hidden, board), 1);
    EXPECT_EQ(within(around.ratherClear, board), 0) << "the grenade is hidden";
    EXPECT_EQ(within(around.panels, board), 1) << "the board, not the card under it";
    EXPECT_EQ(within(around.keepClear, glass), 1) << "BEHIND shows through the glass";
    EXPECT_EQ(within(around.panels, glass), 2);
    shown->DestroyNow();
    overlay->DestroyNow();
}

}  // namespace
