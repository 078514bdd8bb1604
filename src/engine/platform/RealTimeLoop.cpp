#include "engine/platform/RealTimeLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Beyond this a slow machine plays in slow motion rather than falling ever further behind.
constexpr int kMaxFramesPerPicture = 6;

Clock::duration FrameLength() {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Time::TargetFrameRate()));
}

}  // namespace

void RunInRealTime(Application& application, Window& window) {
    Clock::time_point nextFrame = Clock::now();
    while (!Platform::IsQuitRequested()) {
        // The slack lets a display at the target rate get exactly one frame per picture, despite its jitter.
        const Clock::duration slack = FrameLength() / 2;
        std::this_thread::sleep_until(nextFrame - slack);

        const WindowEvents events = window.PollEvents();
        if (events.closed) return;
        if (events.focused) application.SetFocus(*events.focused);

        const Clock::time_point now = Clock::now();
        nextFrame = std::max(nextFrame, now - FrameLength() * (kMaxFramesPerPicture - 1));
        do {
            application.Step();
            nextFrame += FrameLength();
        } while (nextFrame + slack <= now);
        window.Draw();
    }
}

}  // namespace engine
