/*
 * Plays fingers, keys, typed text and the wheel against small screens and checks which control
 * hears what, and in which order. Probe components write each event they receive into one shared
 * string, and the tests read and empty it between steps. The later tests use the real controls
 * from the kit templates and check their values and boxes instead. Presses are taken only by
 * controls that have been in view for a moment, so a test that presses right after showing
 * something has to allow for that.
 */
#include <filesystem>
#include <fstream>
#include <utility>

#include "UiTest.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

using namespace engine;

namespace {

// Shared by every probe, because the scene creates them from JSON and a test has no hand in it.
// Events that a test leaves unread would turn up in the next test's first check.
std::string heard;

// Empties the record as it reads it, so each check covers only what has happened since the one
// before.
std::string Heard() {
    return std::exchange(heard, {});
}

class PressProbe : public Component, public PressHandler, public ClickHandler {
public:
    // Makes the two operations callable from JSON by name, as in "PressProbe.Number" with a number
    // as its argument.
    static void Describe(ComponentType<PressProbe>& type) {
        type.Operation("Number", &PressProbe::Number);
        type.Operation("Close", &PressProbe::Close);
    }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnClick(const PointerEvent&) override { Note("click"); }

protected:
    // Writes the node's name, the event and a space, so several events in a row read as one line
    // in the order they came.
    void Note(const std::string& what) { heard += GetNode()->Name() + "." + what + " "; }

private:
    void Number(int number) { Note(std::to_string(number)); }
    // Destroys the node at once, in the middle of the click that called it, which is the hard case
    // for a button with more operations to run.
    void Close() { GetNode()->DestroyNow(); }
};

class DragProbe : public PressProbe, public DragHandler, public DropHandler {
public:
    void OnDragBegin(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
};

class CoverProbe : public PressProbe, public CoveredKeyHandler {
public:
    void OnCoveredKey(Node& control) override { Note("covers." + control.Name()); }
};

class PointerTest : public UiTest {
protected:
    // The names must be registered before any JSON that uses them is shown.
    PointerTest() {
        Register<PressProbe>("PressProbe");
        Register<DragProbe>("DragProbe");
        Register<CoverProbe>("CoverProbe");
    }

    /// A transparent surface that takes drags, with a button in its middle.
    static void ShowPad() {
        // The pad's colour has no opacity at all, yet it must still be hit, as touches go by the
        // graphic's area and not by what can be seen.
        Show(R"({"name": "pad", "Rect": {"anchor": "stretch"}, "Image": {"color": "#00000000"}, "DragProbe": {},
                 "children": [{"name": "fire", "Rect": {}, "Image": {}, "PressProbe": {}}]})");
    }

    const Vec2 middle{640, 360};
    const Vec2 aside{100, 100};
};

// The second finger starts on the pad and lets go over the button. The button is topmost there and
// takes no drops, so nothing gets the drop, not even the pad beneath it. The first finger moves
// only two pixels each way, too little for a drag, so it still clicks.
TEST_F(PointerTest, EachFingerKeepsItsControlAndADropStopsAtTheTopmost) {
    ShowPad();
    Down(middle, 0);
    Down(aside, 1);
    EXPECT_EQ(Heard(), "fire.down pad.down ");
    Move(middle, 1);
    Up(middle, 1);
    EXPECT_EQ(Heard(), "pad.begin pad.drag pad.up pad.end ");
    Move(middle + 2.f, 0);
    Up(middle + 2.f, 0);
    EXPECT_EQ(Heard(), "fire.up fire.click ");
}

// The button has no use for drags, so its parent gets this one while the button hears no "up" yet.
// Once hidden it must still hear the "up" that matches its "down", but no click.
TEST_F(PointerTest, ADragFromAButtonGoesToItsAncestorAndTheButtonStaysHeld) {
    ShowPad();
    Down(middle);
    Move(aside);
    EXPECT_EQ(Heard(), "fire.down pad.begin pad.drag ");
    Find("fire").SetActive(false);
    Up(aside);
    EXPECT_EQ(Heard(), "fire.up pad.drop pad.end ");
}

TEST_F(PointerTest, LosingFocusLetsGoWithoutAClick) {
    ShowPad();
    Down(middle);
    // Letting go this way reaches the controls with the next step, and the press ends in an "up"
    // alone.
    Input::ReleaseAll();
    Step();
    EXPECT_EQ(Heard(), "fire.down fire.up ");
}

TEST_F(PointerTest, TheTopmostTouchableGraphicIsHit) {
    Show(R"({"name": "sorted", "Rect": {"at": [200, 0]}, "Canvas": {"order": 1}, "Image": {}},
            {"name": "floor", "Rect": {"anchor": "stretch"}, "Image": {}},
            {"Rect": {}, "Mask": {}, "children": [{"name": "clipped", "Rect": {"size": [900, 50]}, "Image": {}}]},
            {"Rect": {"anchor": "stretch"}, "Image": {"touchable": false}},
            {"Rect": {"anchor": "stretch"}, "Image": {"enabled": false}},
            {"Rect": {"anchor": "stretch"}, "Image": {}, "scale": 0})");
    // The last three graphics cover the whole screen and come later, but one is not touchable, one
    // is disabled and one is scaled to nothing, so the hit passes through them.
    EXPECT_EQ(Ui::HitTest(middle)->Name(), "clipped");
    // The clipped image is 900 wide and would reach from 190 to 1090, but the mask cuts it off
    // well before 400.
    EXPECT_EQ(Ui::HitTest({400, 360})->Name(), "floor");
    // This one comes first in the list and would lie under the floor, were it not for the higher
    // order of its canvas.
    EXPECT_EQ(Ui::HitTest({840, 360})->Name(), "sorted");
}

// An overlay asks what lies beneath it without making itself untouchable for the while.
TEST_F(PointerTest, AHitBeneathANodeLooksPastItAndAllUnderIt) {
    Show(R"({"name": "floor", "Rect": {"anchor": "stretch"}, "Image": {}},
            {"name": "overlay", "Rect": {"anchor": "stretch"}, "Image": {},
             "children": [{"name": "board", "Rect": {}, "Image": {}}]},
            {"name": "badge", "Rect": {"at": [300, 0]}, "Image": {}})");
    const Node& overlay = Find("overlay");
    EXPECT_EQ(Ui::HitTest(middle)->Name(), "board");
    // Leaving out a node leaves out its children too, so the board goes with its overlay. Leaving
    // out only the board uncovers its parent.
    EXPECT_EQ(Ui::HitTest(middle, &overlay)->Name(), "floor");
    EXPECT_EQ(Ui::HitTest(middle, &Find("board"))->Name(), "overlay");
    EXPECT_EQ(Ui::HitTest({940, 360}, &overlay)->Name(), "badge");
    EXPECT_EQ(Ui::HitTest(middle, &Find("floor"))->Name(), "board");
    const Node* const both[] = {&Find("board"), &Find("floor")};
    EXPECT_EQ(Ui::HitTest(middle, both)->Name(), "overlay");
    const Node* const all[] = {&Find("floor"), &overlay};
    // The badge is the one graphic not left out, and it is not under this point, so there is
    // nothing to hit.
    EXPECT_EQ(Ui::HitTest(middle, all), nullptr);
    // Asked without exceptions the answer is as before, so leaving nodes out has no lasting
    // effect.
    EXPECT_EQ(Ui::HitTest(middle)->Name(), "board");
}

// The operations are found on the board, above the button that names them. The first closing
// destroys the board and the button with it, so the second must be passed over without touching
// either.
TEST_F(PointerTest, AButtonCallsItsOperationsOnlyWhileInteractableAndMayCloseItsScreen) {
    Show(R"({"name": "board", "Rect": {}, "PressProbe": {}, "children": [{"name": "ok", "template": "kit/button",
             "with": {"onClick": [{"call": "PressProbe.Number", "arg": 7}, "PressProbe.Close", "PressProbe.Close"]}}]})");
    Find("ok").Get<Button>()->SetInteractable(false);
    Tap("ok");
    EXPECT_EQ(Heard(), "");
    Find("ok").Get<Button>()->SetInteractable(true);
    Tap("ok");
    EXPECT_EQ(Heard(), "board.7 ");
    EXPECT_EQ(Scene::Find("board"), nullptr);
}

TEST_F(PointerTest, AKeyPressesItsControlUnlessItIsCoveredOrTextIsBeingTyped) {
    // The key map is a file of its own, mounted before the first key is pressed. It names two
    // controls for one key, and as the first does not exist the press goes on to the second.
    const std::string folder = testing::TempDir() + "parapet-keys";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the folder is mounted.
    std::ofstream(folder + "/keys.json") << R"({"Space": ["absent", "fire"]})";
    Resources::Mount(folder);
    ShowPad();
    Key("space", true);
    EXPECT_EQ(Heard(), "fire.down ");
    Key("space", false);
    EXPECT_EQ(Heard(), "fire.up fire.click ");

    // The field opens in the middle, right over the button, and that alone must stop the key.
    Node* cover = Show(R"({"name": "field", "template": "kit/input_field"})");
    Key("space", true);
    Key("space", false);
    // Moved up by 200, the field no longer covers the button. After the tap it has the focus, so
    // now typing is the only reason left for the key to do nothing.
    RectOf("field").SetAnchoredPosition({0, 200});
    Tap("field");
    Key("space", true);
    Key("space", false);
    EXPECT_EQ(Heard(), "");
    cover->DestroyNow();
    EXPECT_FALSE(Input::TextFieldHasFocus());

    // A cover may want to know of the key that it stopped, and is told which control the key was for; nothing else is.
    Node* veil = Show(R"({"name": "veil", "Rect": {"anchor": "stretch"}, "Image": {}, "CoverProbe": {}})");
    Key("space", true);
    Key("space", false);
    EXPECT_EQ(Heard(), "veil.covers.fire ");
    veil->DestroyNow();
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    Show(R"({"name": "field", "template": "kit/input_field", "with": {"limit": 4}})");
    Tap("field");
    // The line break is dropped and the limit counts characters, not bytes, so four of the five
    // remain. Backspace then takes a whole three-byte character.
    Input::FeedText("a\n汉字符号");
    Step();
    Key("backspace", true);
    // A press elsewhere ends the editing, so the "b" that follows is not taken up.
    Down(aside);
    Input::FeedText("b");
    Step();
    EXPECT_EQ(Find("field").Get<InputField>()->GetText(), "a汉字");
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    Show(R"({"Rect": {"size": [600, 56]}, "Row": {}, "ToggleGroup": {},
             "children": [{"each": 2, "name": "tab${n}", "template": "kit/tab"}]})");
    // The last tap is on the tab that is already on, which must leave it on and not leave the
    // group with none.
    for (const char* tab : {"tab1", "tab2", "tab2"}) Tap(tab);
    EXPECT_FALSE(Find("tab1").Get<Toggle>()->IsOn());
    EXPECT_TRUE(Find("tab2").Require("On")->IsActive());
}

// A finger on its way to a button that a board replaces under it does not press the new board's button in its place.
TEST_F(PointerTest, AControlTakesNoPressUntilItHasBeenInViewAMoment) {
    Node* offer = Show(R"({"name": "offer", "Rect": {}, "PressProbe": {}, "children": [{"name": "revive",
             "template": "kit/button", "with": {"onClick": {"call": "PressProbe.Number", "arg": 1}}}]})");
    // Waits until the first button would take a press, so that any waiting seen later belongs to
    // the second one.
    UntilSettled(middle);
    offer->DestroyNow();
    Show(R"({"name": "failed", "Rect": {}, "PressProbe": {}, "children": [{"name": "retry", "template": "kit/button",
             "with": {"onClick": {"call": "PressProbe.Number", "arg": 2}}}]})");
    // The frames add up: a press is refused after 1 and again after 18 more, and accepted after
    // another 6. The exact moment is left open between the last two.
    for (const int frames : {1, 18}) {
        Step(frames);
        Down(middle);
        Up(middle);
        EXPECT_EQ(Heard(), "") << "after " << frames << " frames";
    }
    Step(6);
    Down(middle);
    Up(middle);
    EXPECT_EQ(Heard(), "failed.2 ");

    // Hidden and shown again in one frame, as a screen that rebuilds itself may do, it has stayed in view.
    Node& retry = Find("retry");
    retry.SetActive(false);
    retry.SetActive(true);
    Down(middle);
    Up(middle);
    EXPECT_EQ(Heard(), "failed.2 ");
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"({"name": "slider", "template": "kit/slider", "Slider": {"max": 8}})");
    UntilSettled(BoxOf("Track").At({0.25f, 0.5f}));
    Down(BoxOf("Track").At({0.25f, 0.5f}));
    // The press alone sets the value, with no drag needed: a quarter of the way along a range of 8
    // is 2. The fill covers the same share of the track.
    EXPECT_FLOAT_EQ(Find("slider").Get<Slider>()->GetValue(), 2);
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 80);
    // The finger is now far outside the track, but the slider keeps following it and stops at the
    // low end of its range.
    Move({0, 0});
    EXPECT_EQ(Find("slider").Get<Slider>()->GetValue(), 0);
    EXPECT_EQ(RectOf("Fill").Width(), 0);
}

TEST_F(PointerTest, AListTakesOverAPressCoastsAndComesToRestAtItsEnd) {
    Show(R"({"name": "list", "template": "kit/scroll_list", "PressProbe": {}, "overrides": {"Content": {"children": [
               {"name": "row", "Rect": {"size": [0, 620]}, "Image": {}, "PressProbe": {}}]}}})");
    Down(middle);
    // Moves in small steps, as a finger would, until the list takes the press over. The row then
    // hears an "up" without a click, and the list hears a "down" of its own.
    for (float rise = 30; rise <= 150; rise += 30) Move(middle + Vec2(0, rise));
    Up(middle + Vec2(0, 150));
    EXPECT_EQ(Heard(), "row.down row.up list.down list.up ");
    // The finger moved only 150, and the rest of the way is coasting. The content stops at 300,
    // where its lower end meets the end of the view, and must not be left beyond it.
    Step(120);
    EXPECT_VEC2(RectOf("Content").AnchoredPosition(), 0, 300);

    // The wheel turns far more than is needed to go back, so the content has to stop at its start.
    Input::FeedWheel(10);
    Step();
    EXPECT_VEC2(RectOf("Content").AnchoredPosition(), 0, 0);
}

}  // namespace
