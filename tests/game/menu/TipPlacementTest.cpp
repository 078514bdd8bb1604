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
                                 .words = crowd.words,
                                 .pictures = crowd.pictures,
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

/// A screen of its own over the title.
class TipLookTest : public GameTest {
protected:
    TipLookTest() { options.scene = "TitleScene"; }

    /// What a tip sees of `screen`, and the box of each of its nodes on the screen.
    TipSurroundings LookAt(const char* screen) {
        Game().UntilScene("TitleScene");
        m_shown = engine::Instantiate(engine::Template::FromJson("shown", engine::Value::Parse(screen)));
        Game().Step();
        m_overlay = engine::Instantiate(engine::Template::FromJson("none", engine::Value::Parse("{}")));
        return TipSurroundings::Look(*m_overlay);
    }
    Box BoxOf(std::string_view path) const {
        const engine::Node* node = m_shown->FindDescendant(path);
        EXPECT_TRUE(node) << path;
        const std::optional<Box> box = node ? engine::Ui::ScreenBox(*node) : std::nullopt;
        EXPECT_TRUE(box) << path;
        return box.value_or(Box{});
    }
    static std::ptrdiff_t Within(const std::vector<Box>& boxes, const Box& area) {
        return std::ranges::count_if(boxes, [&](const Box& box) { return area.Encloses(box); });
    }

    void TearDown() override {
        if (m_shown) m_shown->DestroyNow();
        if (m_overlay) m_overlay->DestroyNow();
        GameTest::TearDown();
    }

private:
    engine::Node* m_shown = nullptr;
    engine::Node* m_overlay = nullptr;
};

// A card, a board over it and a glass over that.
TEST_F(TipLookTest, WhatAnOpaqueBoardHidesIsNotOnTheScreen) {
    const TipSurroundings around =
        LookAt(R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "card", "Rect": {"at": [-300, 0], "size": [200, 200]}, "Image": {"sprite": "ui/panel_light"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "UNDER"}},
                      {"Rect": {"at": [0, 60], "size": [48, 48]}, "Image": {"sprite": "items/grenade"}}]},
        {"name": "board", "Rect": {"at": [-300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel"},
         "children": [{"Rect": {"at": [0, -100], "size": [160, 40]}, "Text": {"text": "ON"}}]},
        {"name": "glassy", "Rect": {"at": [300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "BEHIND"}}]},
        {"name": "glass", "Rect": {"at": [300, 0], "size": [320, 320]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"}}
    ]})");
    const Box board = BoxOf("board");
    const Box glass = BoxOf("glass");
    EXPECT_EQ(Within(around.words, board), 1) << "ON shows; UNDER is hidden";
    EXPECT_EQ(Within(around.hiddenWords, board), 1);
    EXPECT_EQ(Within(around.pictures, board), 0) << "the grenade is hidden";
    EXPECT_EQ(Within(around.panels, board), 1) << "the board, not the card under it";
    EXPECT_EQ(Within(around.words, glass), 1) << "BEHIND shows through the glass";
    EXPECT_EQ(Within(around.panels, glass), 2);
}

// A shelf that scrolls: its mask shows one word whole, cuts one in half and hides one, with the picture beside it.
TEST_F(TipLookTest, WhatAMaskCutsAwayIsNotOnTheScreen) {
    const TipSurroundings around =
        LookAt(R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "shelf", "Rect": {"size": [400, 100]}, "Mask": {}, "children": [
            {"name": "whole", "Rect": {"at": [-100, 0], "size": [160, 40]}, "Text": {"text": "WHOLE", "align": "left"}},
            {"name": "half", "Rect": {"at": [250, 0], "size": [160, 40]}, "Text": {"text": "HALF", "align": "left"}},
            {"name": "gone", "Rect": {"at": [500, 0], "size": [160, 40]}, "Text": {"text": "GONE"},
             "children": [{"name": "icon", "Rect": {"at": [0, 0], "size": [48, 48]}, "Image": {"sprite": "items/grenade"}}]}]}
    ]})");
    const Box shelf = BoxOf("shelf");
    const auto wordsMeeting = [&](const Box& area) {
        return std::ranges::count_if(around.words, [&](const Box& word) { return word.SharedArea(area) > 0; });
    };
    EXPECT_EQ(wordsMeeting(BoxOf("whole")), 1);
    EXPECT_EQ(wordsMeeting(BoxOf("gone")), 0) << "scrolled out of the shelf";
    EXPECT_EQ(Within(around.pictures, BoxOf("gone/icon").Grown(1)), 0);
    const Box half = BoxOf("half");
    EXPECT_EQ(wordsMeeting(half), 1);
    for (const Box& word : around.words) {
        if (word.SharedArea(half) > 0) {
            EXPECT_TRUE(shelf.Encloses(word)) << "only what the mask shows of HALF";
        }
    }
}

}  // namespace
