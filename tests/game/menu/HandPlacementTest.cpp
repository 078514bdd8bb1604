// Where the tutorial's hand comes from to point at its control: on small screens made by hand.

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/menu/tutorial/HandPlacement.h"
#include "game/menu/tutorial/TipPlacement.h"
#include "support/GameTest.h"

namespace {

using engine::Box;
using engine::Vec2;
using engine::Vec3;
using game::HandShape;
using game::HandSurroundings;
using game::HandWay;

// y grows upwards here, so a box with a small y stands at the window's foot, and a wrist above the
// fingertip has the greater y.
const Box kScreen{{0, 0}, {1280, 720}};

/// A hand whose fingertip is at its origin, pointing up, its finger 12 wide and 36 long over a palm 48 by 60; its
/// overlay is the window itself.
HandShape Hand() {
    // Gives all four corners of a flat rectangle, since once it is turned two opposite corners no
    // longer bound it.
    const auto corners = [](Vec2 low, Vec2 high) {
        return std::vector<Vec3>{Vec3(low, 0), Vec3(high, 0), Vec3(low.x, high.y, 0), Vec3(high.x, low.y, 0)};
    };
    // The finger goes first and the palm last; the checks below rely on that order when they take
    // front() and back() of the ink. Together they reach 96 units from fingertip to wrist.
    return {{corners({-6, -36}, {6, 0}), corners({-24, -96}, {24, -36})}, Vec3(1), engine::Mat4(1)};
}

// One case of the placement test, in window coordinates. Lists left out are empty. A flag left
// false drops its check, except that without fromBeyondTheEdge the whole hand must lie inside the
// window and cover nothing.
struct Screen {
    const char* name;
    Box control;
    std::vector<Box> words, ownLetters, otherControls;
    /// Where its step has the fingertip touch the control, from its middle.
    Vec2 step{0, 0};
    /// Whether it comes, as it must, with its wrist above the fingertip.
    bool fromAbove = false;
    /// Whether the step's own way is clear, and kept.
    bool keepsStepWay = false;
    /// Whether it must reach in from beyond the window's edge, its finger inside and at most half its palm past it.
    bool fromBeyondTheEdge = false;
};

// GoogleTest finds this through the argument's namespace and names the case in its messages
// instead of dumping the struct's bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

struct Found {
    HandWay way;
    HandShape::Ink ink;
    float covers = 0;
};

// Starts the search from the step's own touch with the hand unturned, then measures the way it
// returns.
Found Search(const Screen& screen) {
    const HandShape hand = Hand();
    const HandSurroundings around{.screen = kScreen,
                                  .words = screen.words,
                                  .ownLetters = screen.ownLetters,
                                  .otherControls = screen.otherControls,
                                  .gap = 6};
    const Vec2 centre = screen.control.Center(), side = screen.control.Size();
    // The touch is first brought well inside the control, taken as not round, while the start
    // below also carries the step's offset as it was given.
    const Vec2 touch = game::TouchInside(screen.step, side, false);
    const game::HandStart start{.at = Vec3(centre + touch, 0),
                                .turn = engine::Euler(Vec3(0)),
                                .degrees = 0,
                                .centre = centre,
                                .side = side,
                                .step = screen.step};
    const HandWay way = FindHandWay(hand, around, start);
    // The way's offset counts from the control's middle. The ink is worked out anew from the way
    // alone, so the checks judge where the hand would lie and not what the search believed.
    const HandShape::Ink ink = hand.At(Vec3(centre + way.offset, 0), engine::Euler(Vec3(0, 0, way.turn)));
    return {way, ink, around.Covers(ink)};
}

class HandPlacementTest : public testing::TestWithParam<Screen> {};

TEST_P(HandPlacementTest, ComesTheWayThatCoversNothingAndTouchesWellInside) {
    const Screen& screen = GetParam();
    const Found found = Search(screen);
    const Vec2 fingertip = screen.control.Center() + found.way.offset;
    // At least 8 units in from each edge: on kButton the fingertip must fall within 588 to 692
    // across and 344 to 376 up.
    EXPECT_TRUE(screen.control.Grown(-8).Contains(fingertip)) << fmt::format("{},{}", fingertip.x, fingertip.y);
    if (screen.fromBeyondTheEdge) {
        EXPECT_TRUE(kScreen.Encloses(found.ink.front()));
        const Box& palm = found.ink.back();
        EXPECT_GE(palm.Intersection(kScreen).Area(), palm.Area() / 2);
    } else {
        // This count includes the gap of 6 around words, so it is stricter than the shared areas
        // below, which look at the bare shapes.
        EXPECT_EQ(found.covers, 0) << "turned " << found.way.turn;
    }
    for (const Box& part : found.ink) {
        if (!screen.fromBeyondTheEdge) {
            EXPECT_TRUE(kScreen.Encloses(part));
        }
        // Holds for a hand from beyond the edge too: it may leave the window, but may not lie on a
        // word, a letter or another control.
        for (const std::vector<Box>* boxes : {&screen.words, &screen.ownLetters, &screen.otherControls}) {
            for (const Box& box : *boxes) EXPECT_EQ(box.SharedArea(part), 0) << "turned " << found.way.turn;
        }
    }
    if (screen.keepsStepWay) {
        // The step's offset must come back exactly. That works for {20, -10} because it is already
        // within the 50.4 by 14.4 that a touch may stray from the middle of a 120 by 48 button.
        EXPECT_EQ(found.way, (HandWay{screen.step, 0}));
    }
    if (screen.fromAbove) {
        EXPECT_GT(found.ink.back().Center().y, fingertip.y) << "turned " << found.way.turn;
    }
}

// Its middle is (640, 360). An unturned hand touching there has its finger over 634 to 646 by 324
// to 360 and its palm over 616 to 664 by 264 to 324.
const Box kButton{{580, 336}, {700, 384}};

// Each obstacle is set against the unturned hand. The word at 600 to 680 by 230 to 320 lies under
// its palm, for example, and at the window's foot a fingertip at y 28 would put the wrist at -68.
// In the last case the neighbours stand 4 units from the tab's ends.
INSTANTIATE_TEST_SUITE_P(
    Screens, HandPlacementTest,
    testing::Values(
        Screen{
            .name = "a clear screen keeps the step's way", .control = kButton, .step = {20, -10}, .keepsStepWay = true},
        Screen{.name = "a word under the wrist turns it away", .control = kButton, .words = {{{600, 230}, {680, 320}}}},
        Screen{.name = "words below and beside leave it only above",
               .control = kButton,
               .words = {{{0, 0}, {1280, 330}}, {{0, 330}, {560, 720}}, {{720, 330}, {1280, 720}}},
               .fromAbove = true},
        Screen{.name = "a wide button is touched at its end rather than on its label",
               .control = {{440, 336}, {840, 384}},
               .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
               .ownLetters = {{{560, 346}, {720, 374}}}},
        Screen{.name = "at the window's foot it reaches down from above", .control = {{580, 4}, {700, 52}}},
        Screen{.name = "off the button beside it", .control = kButton, .otherControls = {{{560, 200}, {720, 330}}}},
        // Its label fills the middle, and its neighbours stand close at either end.
        Screen{.name = "a tab in a row at the window's foot is touched between its label and its neighbours",
               .control = {{644, 16}, {860, 80}},
               .words = {{{0, 96}, {1280, 720}}},
               .ownLetters = {{{705, 30}, {795, 66}}},
               .otherControls = {{{420, 16}, {640, 80}}, {{864, 16}, {1084, 80}}},
               .fromBeyondTheEdge = true}),
    [](const testing::TestParamInfo<Screen>& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in a case's name. The cast matters
        // because isalnum is undefined for negative characters.
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Only its own words are let off lightly; where nothing is clear, it covers its own label before another's word, and
// a button before a word.
TEST(HandCoverTest, OwnLettersWeighLessThanWordsAndControlsLessAgain) {
    const HandShape hand = Hand();
    const HandShape::Ink ink = hand.At(Vec3(640, 360, 0), engine::Euler(Vec3(0)));
    // Lies under both finger and palm: they share 12 by 16 and 40 by 24 units with it. The same
    // box is used in each role, so that only the role can make the results differ.
    const Box under{{620, 300}, {660, 340}};
    // Takes the surroundings by value, so that each call fills in the screen on its own copy.
    const auto covers = [&](HandSurroundings around) {
        around.screen = kScreen;
        return around.Covers(ink);
    };
    const float word = covers({.words = {under}}), own = covers({.ownLetters = {under}}),
                control = covers({.otherControls = {under}});
    EXPECT_GT(own, 0);
    EXPECT_LT(own, word);
    EXPECT_GT(control, 0);
    EXPECT_LT(control, own);
    // Starts 3 units above the fingertip at y 360: within a gap of 6, but clear of the bare hand.
    const Box overTheTip{{620, 363}, {660, 380}};
    EXPECT_GT(covers({.words = {overTheTip}, .gap = 6}), 0) << "a word all but touched is hidden";
    EXPECT_EQ(covers({.words = {overTheTip}}), 0);
    // The palm spans y from -86 to -26 here. Boxes that do not meet must share an area of 0, which
    // the half-palm check above depends on.
    EXPECT_EQ(hand.At(Vec3(640, 10, 0), engine::Euler(Vec3(0))).back().Intersection(kScreen).Area(), 0)
        << "the palm wholly off the screen";
    EXPECT_EQ(covers({}), 0);
}

TEST(HandTouchTest, TouchesWellInsideTheControlAndInsideTheRoundOfARoundOne) {
    struct Case {
        Vec2 offset, side;
        bool round;
        Vec2 touch;
    };
    // The margin is the larger of the two: 9.6 on a side of 48, 20 on a side of 100. A round
    // control of 100 thus leaves a radius of 30, and (40, 40) is drawn back along its diagonal to
    // about (21.2, 21.2). A control 14 high has no room for 8 from both edges, so the middle is
    // touched on both axes.
    for (const Case& each : {Case{{10, 5}, {120, 48}, false, {10, 5}},
                             // 8 units or a fifth of the smaller side in from the edge.
                             Case{{100, 100}, {120, 48}, false, {60 - 9.6f, 24 - 9.6f}},
                             Case{{40, 40}, {100, 100}, true, Vec2(30 / std::sqrt(2.f))},
                             Case{{40, 40}, {100, 100}, false, {30, 30}}, Case{{5, 5}, {30, 14}, false, {0, 0}}}) {
        const Vec2 touch = game::TouchInside(each.offset, each.side, each.round);
        EXPECT_NEAR(touch.x, each.touch.x, 1e-3f) << each.offset.x << " on " << each.side.x << "x" << each.side.y;
        EXPECT_NEAR(touch.y, each.touch.y, 1e-3f) << each.offset.x << " on " << each.side.x << "x" << each.side.y;
    }
}

/// A button with its label and a count that sticks out of it, another button, and words near and far, over the title.
class HandSurroundingsTest : public GameTest {
protected:
    HandSurroundingsTest() { options.scene = "TitleScene"; }
};

TEST_F(HandSurroundingsTest, TheWordsOfItsControlAreItsOwnAndOtherControlsAreTheOthers) {
    Game().UntilScene("TitleScene");
    engine::Node& shown = *engine::Instantiate(engine::Template::FromJson("shown", engine::Value::Parse(R"(
        {"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "holder", "Rect": {"size": [600, 300]}, "Button": {}, "Image": {"sprite": "ui/panel"}, "children": [
            {"name": "fire", "Rect": {"size": [160, 48]}, "Image": {"sprite": "ui/panel_light"}, "Button": {},
             "children": [{"name": "label", "Rect": {"size": [140, 40]}, "Text": {"text": "FIRE"}},
                          {"name": "count", "Rect": {"at": [90, 30], "size": [40, 24]}, "Text": {"text": "x3"}},
                          {"name": "blank", "Rect": {"at": [-60, 0], "size": [20, 20]}, "Text": {"text": " "}}]},
            {"name": "crouch", "Rect": {"at": [220, 0], "size": [100, 48]}, "Image": {"sprite": "ui/panel_light"},
             "Button": {}},
            {"name": "near", "Rect": {"at": [0, -28], "size": [60, 10]}, "Text": {"text": "NEAR", "size": 8}},
            {"name": "far", "Rect": {"at": [-220, -100], "size": [140, 40]}, "Text": {"text": "FAR"}}]}]})")));
    Game().Step();
    // An empty node stands in as the overlay that Look is given.
    engine::Node& overlay = *engine::Instantiate(engine::Template::FromJson("none", engine::Value::Parse("{}")));
    const engine::Node& fire = *shown.FindDescendant("fire");
    game::TipSurroundings around = game::TipSurroundings::Look(overlay);
    around.target = engine::Ui::ScreenBox(fire);
    // The ring reaches 34 units below the button's middle, so it takes in "near", which spans 23
    // to 33 below. The count sticks out of the ring and must be known as the button's own by its
    // parent.
    const HandSurroundings clear =
        HandSurroundings::Of(around, fire, around.target->Grown(10 * engine::Canvas::PixelsPerUnit()));
    const auto boxOf = [&](const char* name) { return *engine::Ui::ScreenBox(*shown.FindDescendant(name)); };
    // Counts by enclosure rather than equality, so a box drawn tighter than its node's still
    // matches.
    const auto within = [](const std::vector<Box>& boxes, const Box& area) {
        return std::ranges::count_if(boxes, [&](const Box& box) { return area.Encloses(box); });
    };
    EXPECT_EQ(within(clear.words, boxOf("far")), 1);
    EXPECT_EQ(within(clear.words, boxOf("fire").Grown(40)), 0) << "its label, its count and the word in its ring";
    EXPECT_EQ(clear.ownLetters.size(), 2u) << "FIRE and x3; a blank shows no letters";
    EXPECT_EQ(within(clear.ownLetters, boxOf("label")), 1);
    EXPECT_EQ(within(clear.ownLetters, boxOf("count")), 1);
    EXPECT_EQ(within(clear.otherControls, boxOf("crouch")), 1);
    // The title's own button, below the hand-made screen, is another control too.
    EXPECT_EQ(within(clear.otherControls, boxOf("holder")), 1) << "not itself, nor what holds it";
    shown.DestroyNow();
    overlay.DestroyNow();
}

}  // namespace
