#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/FrameStats.h"

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< Draws without a display, and never waits for one.
    std::string icon;        ///< A sprite's path; may be missing.
};

/// What happened to the window itself.
struct WindowEvents {
    bool closed = false;
    std::optional<bool> focused;  ///< Set when the focus has changed.
};

/// The game's window: shows the current scene, feeds `Input` and keeps `Screen::Size()` up to date.
/// Make it after the `Application`, since it reads its shaders from the assets.
class Window {
public:
    /// Throws Error with the reason when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Call it before simulating a frame.
    WindowEvents PollEvents();
    /// Draws the scene as it stands and shows it, waiting for the display's refresh where the driver can.
    /// Off screen it returns once the picture is finished, so the call can be timed.
    FrameStats Draw();
    /// Tells the player why the game stops, in a box over the window, and waits until it is closed. Where no box
    /// can be shown, nothing is.
    void ShowFailure(const std::string& text);
    /// Draws the scene as it stands into a PNG file. Throws Error when that cannot be written.
    void SaveScreenshot(const std::string& file);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
