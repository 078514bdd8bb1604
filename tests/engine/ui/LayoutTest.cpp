/*
 * Checks how rectangles are placed and sized, what the canvas hands on for drawing, and how text
 * is broken, shrunk and parsed. The layout tests show a JSON tree and compare the boxes that
 * result with sums worked out by hand, in a space where y grows upwards. Drawing is checked
 * through the vertex lists or a listener, with no window needed. The text tests at the end call
 * the parser and the line breaker directly and use no scene.
 */
#include "UiTest.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

// The scale is the smaller of width / 1280 and height / 720: 640 by 480 gives min(0.5, 0.67) =
// 0.5, and 3360 by 1440 gives min(2.63, 2) = 2. The design area therefore fits whole, while the
// corner follows the real edge of the window with its offsets scaled.
TEST_F(LayoutTest, TheDesignAreaFitsEveryWindowAndCornersFollowIt) {
    Show(R"({"name": "design", "Rect": {"size": [1280, 720]}},
            {"name": "corner", "Rect": {"anchor": "top-right", "at": [-20, -10], "size": [100, 50]}})");
    for (const auto& [window, scale] : {std::pair(Vec2(640, 480), 0.5f), {{1920, 1080}, 1.5f}, {{3360, 1440}, 2}}) {
        Screen::SetSize(window.x, window.y);
        Step();
        EXPECT_VEC2(BoxOf("design").Size(), 1280 * scale, 720 * scale);
        EXPECT_VEC2(BoxOf("corner").max, window.x - 20 * scale, window.y - 10 * scale);
        // The node's position equals the top right of its box, so this anchor also sets the point
        // that the node is placed by.
        EXPECT_VEC2(Find("corner").Position(), window.x - 20 * scale, window.y - 10 * scale);
    }
}

// A local position counts from the panel's middle and an anchored one from its top left corner at
// (-200, 100), so (10, -10) becomes (-190, 90).
TEST_F(LayoutTest, LocalAndAnchoredPositionsFollowEachOther) {
    Show(R"({"name": "panel", "Rect": {"size": [400, 200]}, "children": [
               {"name": "tag", "Rect": {"anchor": "top-left", "at": [10, -10]}}]})");
    EXPECT_VEC2(Find("tag").LocalPosition(), -190, 90);
    Find("tag").SetLocalPosition({0, 0, 0});
    EXPECT_VEC2(RectOf("tag").AnchoredPosition(), 200, -100);
    // The anchored position is the one that is kept. At 600 wide the corner moves to x = -300, so
    // an anchored x of 200 now means -100 locally. Both are read with no frame stepped in between.
    RectOf("panel").SetWidth(600);
    EXPECT_VEC2(Find("tag").LocalPosition(), -100, 0);
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOnScreenOrTheAnchoring) {
    Node* canvas = Show(R"({"name": "panel", "Rect": {"at": [100, 0], "size": [400, 200]}, "children": [
        {"each": 2, "name": "bar${n}", "Rect": {"anchor": "stretch-top", "size": [0, 40], "margin": 10}}]})");
    const Box before = BoxOf("bar1");
    // Keeping the world pose holds the bar at the width it had, 400 - 2 * 10 = 380, although it
    // still stretches and its new parent is 1280 wide.
    Find("bar1").SetParent(canvas, Keep::WorldPose);
    EXPECT_VEC2(BoxOf("bar1").min, before.min.x, before.min.y);
    EXPECT_VEC2(BoxOf("bar1").Size(), 380, 40);
    // Keeping the local pose keeps the margins instead, so the bar grows to 1280 - 20 = 1260 and
    // hangs from the top of the canvas: 720 - 40 = 680.
    Find("bar2").SetParent(canvas, Keep::LocalPose);
    EXPECT_VEC2(BoxOf("bar2").min, 10, 680);
    EXPECT_VEC2(BoxOf("bar2").Size(), 1260, 40);
}

// A switcher with a key cap that stands out of its panel above and a tab that stands out to the left.
TEST_F(LayoutTest, WhatANodeDrawsReachesAsFarAsTheGraphicsUnderIt) {
    Show(R"({"name": "switcher", "Rect": {"size": [200, 100]}, "children": [
               {"name": "cap", "Rect": {"at": [0, 60], "size": [40, 40]}, "Image": {}},
               {"name": "tab", "Rect": {"at": [-110, 0], "size": [60, 20]}, "Image": {}},
               {"name": "bare", "Rect": {"at": [300, 0], "size": [60, 20]}}]})");
    // The left edge comes from the tab, 110 + 30 = 140 from the middle, and the top from the cap,
    // 60 + 20 = 80. The other two edges are the switcher's own box, which counts though it has no
    // graphic. The bare child would reach 330 to the right and is left out.
    const Box drawn = Ui::DrawnBox(Find("switcher")).value();
    EXPECT_VEC2(drawn.min, 640 - 140, 360 - 50);
    EXPECT_VEC2(drawn.max, 640 + 100, 360 + 80);
    EXPECT_VEC2(Ui::DrawnBox(Find("cap"))->max, 660, 440);
}

// The column gives the grid its width, the grid finds its height from that, and the column then
// needs that height for its own. All of this has to be settled within one frame.
TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndSkipHiddenChildren) {
    Show(R"({"name": "list", "Rect": {"anchor": "top-left", "size": [240, 0]},
             "Column": {"padding": 10, "spacing": 5, "stretch": true, "fit": true}, "children": [
               {"name": "head", "Rect": {"size": [0, 30]}},
               {"name": "grid", "Rect": {}, "Grid": {"cell": [100, 50], "spacing": 20, "fit": true},
                "children": [{"each": 3, "name": "cell${n}", "Rect": {}}]}]})");
    // Inside the padding 220 units are left, just enough for two cells and a gap: 100 + 20 + 100.
    // Three cells make two rows, 50 + 20 + 50 = 120 high.
    EXPECT_VEC2(RectOf("list").Size(), 240, 10 + 30 + 5 + 120 + 10);
    EXPECT_VEC2(BoxOf("cell2").min, 130, 720 - 45 - 50);
    // A hidden child gives up its place, so the second cell moves to the first column and one row
    // of 50 is enough.
    Find("cell1").SetActive(false);
    Step();
    EXPECT_VEC2(RectOf("list").Size(), 240, 10 + 30 + 5 + 50 + 10);
    EXPECT_VEC2(BoxOf("cell2").min, 10, 720 - 45 - 50);
}

// A quarter filled clockwise from the top is the upper right part of the image, 200 units each
// way, and the mask cuts it to 50. Positions here count from the middle of the canvas.
TEST_F(LayoutTest, MasksClipAndGroupsFadeWhatIsDrawn) {
    Show(R"({"Rect": {"size": [100, 100]}, "Mask": {}, "CanvasGroup": {"opacity": 0.5}, "children": [
               {"Rect": {"size": [400, 400]}, "Image": {"fill": "clockwise", "amount": 0.25}}]})");
    const auto lists = BuildDrawLists({1280, 720}, [](Node&) { return false; });
    // An empty list would pass through the loop below without a single check.
    ASSERT_FALSE(lists.at(0).vertices.empty());
    // Starts inside out, so that the first vertex sets both corners.
    Box drawn{Vec2(1e6f), Vec2(-1e6f)};
    for (const UiVertex& vertex : lists[0].vertices) {
        drawn = drawn.Including(vertex.position);
        EXPECT_EQ(vertex.color.a, 0.5f);
    }
    EXPECT_VEC2(drawn.min, 0, 0);
    EXPECT_VEC2(drawn.max, 50, 50);
}

// What a listener judges of the screen must be what a player sees: so it hears every frame as that frame is laid out
// for drawing, once, and the same whether a window draws it or not.
TEST_F(LayoutTest, AListenerHearsEveryFrameAsItIsLaidOutDrawnOrNot) {
    Show(R"({"name": "panel", "Rect": {"size": [400, 200]}, "Image": {}})");
    int heard = 0;
    std::optional<Box> panel;
    // The listener stays registered as long as this object lives. It holds references to the two
    // variables above, so they must be declared before it and outlive it.
    const CanvasListener listener([&](std::span<const CanvasLayer> layers) {
        ++heard;
        for (const CanvasLayer& layer : layers) {
            for (const CanvasItem& item : layer.items) {
                if (item.node->Name() == "panel") panel = ShownPixels(layer, item, *item.box);
            }
        }
    });
    // Set during the frame, after the layout of the frame before.
    Find("panel").SetLocalPosition({100, 0, 0});
    Step();
    // The layout must run before the listener is called, or the box would still be where it was
    // before the move: 640 - 200 = 440 instead of 540.
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(panel);
    EXPECT_VEC2(panel->min, 640 + 100 - 200, 360 - 100);
    BuildDrawLists({1280, 720}, [](Node&) { return false; });
    EXPECT_EQ(heard, 1) << "drawing the frame tells nothing more";
}

// Measuring other words by putting them in and taking them out again would show the whole of a text that is being
// typed, and lay it out afresh.
TEST_F(LayoutTest, ATextMeasuresOtherWordsInItsStyleAndStaysAsItWas) {
    Show(R"({"name": "typed", "Rect": {"size": [110, 500]},
             "Text": {"text": "one <b>two</b> three", "size": 20, "wrap": true}})");
    Text& text = *Find("typed").Require<Text>();
    // Only three characters show, so the number of vertices will give away any change to the text
    // or to how much of it is visible.
    text.SetVisibleCharacters(3);
    const auto drawn = [] { return BuildDrawLists({1280, 720}, [](Node&) { return false; }).at(0).vertices.size(); };
    const std::size_t typed = drawn();
    const Vec2 own = text.PreferredSize(110);

    for (const std::string_view words : {"wrapping happens between words", "<b>bold</b> words", ""}) {
        // The expected size comes from laying the words out separately in the same style, with
        // tags parsed as in the text itself.
        const TextLayout expected = LayOutText(ParseRichText(words), {.size = 20, .wrap = true}, {110, 0});
        EXPECT_VEC2(text.PreferredSize(words, 110), expected.size.x, expected.size.y);
    }
    // These words need more lines than the text's own, so a measurement that ignored the words and
    // used the text would fail here.
    EXPECT_GT(text.PreferredSize("wrapping happens between words", 110).y, own.y);
    EXPECT_EQ(text.GetText(), "one <b>two</b> three");
    EXPECT_VEC2(text.PreferredSize(110), own.x, own.y);
    EXPECT_EQ(drawn(), typed) << "the typed part is all that shows";
}

// A line break at the very end opens one more, empty line, so the second case has three. Chinese
// text may break between characters without a space, and a word too wide for the line is broken
// inside.
TEST(TextLayoutTest, LinesBreakWhereTheyMay) {
    const std::pair<const char*, int> cases[] = {
        {"one two", 1},          {"one\ntwo\n", 3}, {"wrapping happens between words", 4},
        {"汉字之间可以换行", 2}, {"WWWWWWWWW", 2},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(ParseRichText(text), {.size = 20, .wrap = true}, {110, 500});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.size.x, 110) << text;
    }
}

TEST(TextLayoutTest, TextShrinksToFitButNotBelowItsLeastSize) {
    const auto text = ParseRichText("a label that is long");
    // The lower bound of 135 keeps the search from stopping much too small: at least nine tenths
    // of the width must be used.
    const TextLayout fitted = LayOutText(text, {.size = 30, .minSize = 10}, {150, 40});
    EXPECT_LE(fitted.size.x, 150);
    EXPECT_GT(fitted.size.x, 135);
    // When even the least size is too large for the box, the text stays at that size and is
    // allowed to run over.
    EXPECT_FLOAT_EQ(LayOutText(text, {.size = 30, .minSize = 25}, {150, 40}).glyphs[0].size, 25);
}

TEST(TextLayoutTest, TagsNestAndAnythingElseIsText) {
    // Closing a colour returns to the one around it: b is green, c is red again and d has no
    // colour of its own.
    const auto text = ParseRichText("<color=#ff0000>a<color=#00ff00><b>b</b></color>c</color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[1].bold && text[1].color == Vec4(0, 1, 0, 1));
    EXPECT_TRUE(!text[2].bold && text[2].color == Vec4(1, 0, 0, 1));
    EXPECT_FALSE(text[3].color);
    // Whatever is not a complete, known tag comes out one entry per character. The last case is
    // the first byte of a three-byte character cut short: it counts as one and must not swallow
    // the sign after it.
    for (const std::string_view plain : {"1 < 2 > 0", "</color>", "<color=#12>", "<b", "\xE6<"}) {
        EXPECT_EQ(ParseRichText(plain).size(), plain.size()) << plain;
    }
}

}  // namespace
