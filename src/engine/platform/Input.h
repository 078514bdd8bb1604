#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the held left mouse button. It begins and ends in different frames.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< From the bottom left of a screen scaled to 720 high.
    Vec2 delta{0};     ///< Since the last frame, in the same units.
    Vec2 pixel{0};     ///< From the bottom left, in window pixels.
};

/// Keys go by lower-case name: "a", "space", "escape", "backspace", "return".
struct KeyEvent {
    std::string name;
    bool down = false;
    bool repeat = false;  ///< The key was already held.
};

namespace Screen {
/// The window, in pixels.
Vec2 Size();
void SetSize(int width, int height);
}  // namespace Screen

/// What the player did since the last frame. It stays the same throughout a frame.
namespace Input {

const std::vector<Touch>& Touches();
/// The last place of the mouse or a finger, in window pixels from the bottom left.
Vec2 PointerPixel();
/// Notches turned away from the player.
float Wheel();
const std::vector<KeyEvent>& KeyEvents();
bool WasPressed(std::string_view key);
/// UTF-8.
const std::string& TypedText();
bool TextFieldHasFocus();
void SetTextFieldFocus(bool focused);

// The window or a test feeds these; each shows from the next frame. Places are window pixels from the bottom left.
void FeedTouchDown(int id, Vec2 pixel);
void FeedTouchMove(int id, Vec2 pixel);
void FeedTouchUp(int id, Vec2 pixel);
void FeedHover(Vec2 pixel);
void FeedWheel(float notches);
void FeedKey(std::string_view name, bool down);
void FeedText(std::string_view text);
/// Cancels every touch and lets go of every key, as when the window loses focus.
void ReleaseAll();

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace engine
