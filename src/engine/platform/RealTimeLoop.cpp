#include "engine/platform/RealTimeLoop.h"

#include <thread>

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/platform/Preload.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Beyond this a slow machine plays in slow motion rather than falling ever further behind.
constexpr int kMaxFramesPerPicture = 12;
/// Of each picture, for as long as there is something to preload.
constexpr std::chrono::milliseconds kPreloadTime{12};

Clock::duration FrameLength() {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Time::TargetFrameRate()));
}

}  // namespace

int FramePacer::AwaitFrames() {
    Preload::RunFor(kPreloadTime);

    // The slack lets a display at the target rate get exactly one frame per picture, despite its jitter.
    const Clock::duration length = FrameLength();
    const Clock::duration slack = length / 2;
    std::this_thread::sleep_until(m_nextFrame - slack);

    const Clock::time_point now = Clock::now();
    m_nextFrame = std::max(m_nextFrame, now - length * (kMaxFramesPerPicture - 1));
    const int frames = std::max<int>(1, (now - m_nextFrame + slack) / length);
    m_nextFrame += length * frames;
    return frames;
}

void RunInRealTime(Application& application, Window& window) {
    FramePacer pacer;
    while (!Platform::IsQuitRequested()) {
        const int frames = pacer.AwaitFrames();
        const WindowEvents events = window.PollEvents();
        if (events.closed) return;
        if (events.focused) application.SetFocus(*events.focused);
        for (int frame = 0; frame < frames; ++frame) application.Step();
        window.Draw();
    }
}

}  // namespace engine
