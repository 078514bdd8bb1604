#pragma once

#include <chrono>

namespace engine {

class Application;
class Window;

/// Keeps equal frames in step with the clock: a machine that draws slowly runs several frames for each picture.
class FramePacer {
public:
    /// Preloads or sleeps until the next picture is due, and says how many frames to simulate before it.
    int AwaitFrames();

private:
    std::chrono::steady_clock::time_point m_nextFrame = std::chrono::steady_clock::now();
};

/// Plays until the window is closed or the game asks to quit.
void RunInRealTime(Application& application, Window& window);

}  // namespace engine
