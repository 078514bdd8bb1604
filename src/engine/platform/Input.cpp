/*
 * Gathers what is fed between frames and shows it as a state for the next frame. Keys, text and
 * wheel collect in `next`, which BeginFrame turns into `current`. Touch reports queue instead,
 * because a finger may need several frames to show all that happened to it. The sets of held
 * fingers and keys follow the feeds, not the frames, and so sort out repeats and strays on
 * arrival.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr float kTouchScreenHeight = 720;

struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 pixel;
};

struct Frame {
    std::vector<KeyEvent> keys;
    std::string text;
    float wheel = 0;
};

Vec2 screenSize{1280, 720};
Vec2 pointer{0};
std::vector<Touch> touches;
std::deque<TouchReport> reports;
std::set<int> fingersDown;
std::set<std::string, std::less<>> keysDown;
Frame current, next;
bool textFieldFocus = false;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// False when the report has to wait, because its finger has already begun or ended in this frame.
bool Apply(const TouchReport& report) {
    // Both axes scale by the height: in a window 1440 high, pixel (1000, 700) becomes (500, 350).
    const Vec2 position = report.pixel * (kTouchScreenHeight / screenSize.y);
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        touches.push_back({report.id, TouchPhase::Began, position, Vec2(0), report.pixel});
    } else {
        // A down and an up fed together thus show as Began in one frame and Ended in the next.
        // Several moves in one frame do merge, and their deltas add up: from 10 to 14 to 17 gives
        // 7.
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
        *touch = {report.id, report.phase, position, touch->delta + position - touch->position, report.pixel};
    }
    pointer = report.pixel;
    return true;
}

}  // namespace

Vec2 Screen::Size() {
    return screenSize;
}

void Screen::SetSize(int width, int height) {
    // Apply divides by the height, so a size of 0 must not get in.
    screenSize = Vec2(std::max(width, 1), std::max(height, 1));
}

namespace Input {

const std::vector<Touch>& Touches() {
    return touches;
}

Vec2 PointerPixel() {
    return pointer;
}

float Wheel() {
    return current.wheel;
}

const std::vector<KeyEvent>& KeyEvents() {
    return current.keys;
}

bool WasPressed(std::string_view key) {
    return std::ranges::any_of(current.keys,
                               [&](const KeyEvent& event) { return event.down && !event.repeat && event.name == key; });
}

const std::string& TypedText() {
    return current.text;
}

bool TextFieldHasFocus() {
    return textFieldFocus;
}

void SetTextFieldFocus(bool focused) {
    textFieldFocus = focused;
}

void FeedTouchDown(int id, Vec2 pixel) {
    if (fingersDown.insert(id).second) reports.push_back({id, TouchPhase::Began, pixel});
}

void FeedTouchMove(int id, Vec2 pixel) {
    // A mouse moving with no button held is no touch, so its moves are dropped here.
    if (fingersDown.contains(id)) reports.push_back({id, TouchPhase::Moved, pixel});
}

void FeedTouchUp(int id, Vec2 pixel) {
    if (fingersDown.erase(id)) reports.push_back({id, TouchPhase::Ended, pixel});
}

void FeedHover(Vec2 pixel) {
    pointer = pixel;
}

void FeedWheel(float notches) {
    next.wheel += notches;
}

void FeedKey(std::string_view name, bool down) {
    const std::string key(name);
    // Down, down, up, up gives a press, a repeat and one release: a second down changes nothing
    // and counts as a repeat, and a release of a key that is not held is dropped.
    const bool changed = down ? keysDown.insert(key).second : keysDown.erase(key) > 0;
    if (down || changed) next.keys.push_back({key, down, !changed});
}

void FeedText(std::string_view text) {
    next.text += text;
}

void ReleaseAll() {
    // The set is emptied first, so a late FeedTouchUp for one of these fingers is ignored and the
    // touch does not end twice. A finger whose beginning is still queued has no place yet and
    // takes the pointer's.
    for (int id : std::exchange(fingersDown, {})) {
        const auto touch = std::ranges::find(touches, id, &Touch::id);
        reports.push_back({id, TouchPhase::Canceled, touch == touches.end() ? pointer : touch->pixel});
    }
    for (const std::string& key : std::exchange(keysDown, {})) next.keys.push_back({key, false});
}

void BeginFrame() {
    current = std::exchange(next, {});
    // Ended touches must go and the rest turn Stationary before reports are applied, since Apply
    // reads the phases to see what has happened in this frame. The first report that has to wait
    // stops the queue, which keeps the order across fingers but holds back the others' later
    // reports too.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    while (!reports.empty() && Apply(reports.front())) reports.pop_front();
}

}  // namespace Input
}  // namespace engine
