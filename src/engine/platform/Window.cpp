/*
 * Runs the SDL window with its OpenGL ES context, turns SDL events into calls on Input, and puts
 * what the painter draws on the screen. Constructing the state starts the video library, opens the
 * window and makes the context, and a failure on the way throws Error. PollEvents drains the event
 * queue through Handle, then refreshes the size that Screen holds, which Draw and the pointer
 * conversions use. Offscreen, the size stays as the options gave it and a frame is finished
 * without being shown.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/render/gl/Painter.h"

namespace engine {
namespace {

// The mouse shares its numbers with touches: it is 0, and fingers take 1 to 10.
constexpr int kMouseFinger = 0;
constexpr glm::ivec2 kSmallestSize{640, 360};

// Call it straight after the SDL call that failed, as a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw Error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The video library, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // Otherwise a touch would also arrive as mouse events and be fed twice, under the mouse's
        // number and its own.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window into focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offscreen) {
            // This priority wins even over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody polls for the quit event that an interrupt would otherwise be turned into.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Without a display the library falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // With the hint set, such a driver was asked for, so it is no failure.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when the constructor throws, so the library is shut down
            // here.
            SDL_Quit();
            throw Error("There is no display to open a window on (neither X11 nor Wayland answers)");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

using WindowPointer = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextPointer = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    Picture icon = Picture::Read(sprite.File());
    // The surface only borrows the pixels, so the picture must outlive it. A row is four bytes per
    // pixel: 64 pixels make a pitch of 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

WindowPointer OpenWindow(const WindowOptions& options) {
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The painter has a target of its own.

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPointer window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags),
                         SDL_DestroyWindow);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    // A window asked for smaller than the limit keeps its own size as the minimum: 320 by 200
    // stays so, while 1280 by 720 may shrink to 640 by 360.
    SDL_SetWindowMinimumSize(window.get(), std::min(kSmallestSize.x, options.width),
                             std::min(kSmallestSize.y, options.height));
    if (const SpriteRef icon = Sprite::Load(options.icon)) SetIcon(window.get(), *icon);
    return window;
}

ContextPointer CreateContext(SDL_Window* window) {
    ContextPointer context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
    if (!context) Fail("The graphics driver has no OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(OpenWindow(options)),
          context(CreateContext(window.get())) {}

    void UpdateSize() {
        if (offscreen) return;
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        // An empty size is ignored and the last one stays, so that Screen is never given a zero
        // from here.
        if (size.x > 0 && size.y > 0) Screen::SetSize(size.x, size.y);
    }

    /// From the window's own units, which on a dense display are larger than pixels.
    Vec2 MousePixel(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return ToPixel(Vec2(x, y) / Vec2(size));
    }

    // Turns y over, as pixels count from the bottom. In a window of 800 by 450 units with 1600 by
    // 900 pixels, the mouse at (200, 90) has the share (0.25, 0.2) and gives the pixel (400, 720).
    static Vec2 ToPixel(Vec2 shareFromTopLeft) {
        return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * Screen::Size();
    }

    void HandleMouse(const SDL_Event& event) {
        if (event.type == SDL_MOUSEMOTION) {
            const Vec2 pixel = MousePixel(event.motion.x, event.motion.y);
            mouseHeld ? Input::FeedTouchMove(kMouseFinger, pixel) : Input::FeedHover(pixel);
            return;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Other buttons must be turned away first, before they can touch mouseHeld. A release
        // whose press was already ended by a loss of focus changes nothing and is dropped.
        if (event.button.button != SDL_BUTTON_LEFT || std::exchange(mouseHeld, down) == down) return;
        (down ? Input::FeedTouchDown : Input::FeedTouchUp)(kMouseFinger, MousePixel(event.button.x, event.button.y));
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A trackpad moves the mouse.
        const Vec2 pixel = ToPixel({event.x, event.y});
        if (event.type == SDL_FINGERDOWN) {
            // The lowest free number, as the system's own ids are arbitrary.
            const auto free = std::find(fingers.begin(), fingers.end(), std::nullopt);
            // With all ten places taken the finger gets none, so the lookup below drops its press,
            // and its moves and release too.
            if (free != fingers.end()) *free = event.fingerId;
        }
        const auto slot = std::ranges::find(fingers, event.fingerId);
        if (slot == fingers.end()) return;
        // The place at index 2 gives the number 3, which the finger keeps until it lifts.
        const int id = kMouseFinger + 1 + static_cast<int>(slot - fingers.begin());
        if (event.type == SDL_FINGERDOWN) {
            Input::FeedTouchDown(id, pixel);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::FeedTouchMove(id, pixel);
        } else {
            Input::FeedTouchUp(id, pixel);
            // Freed only after the release is fed, so the next finger down can take the number.
            slot->reset();
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        const bool down = event.type == SDL_KEYDOWN;
        if (event.keysym.sym != SDLK_F11) return Input::FeedKey(ToLower(SDL_GetKeyName(event.keysym.sym)), down);
        // A held key repeats, which would switch the mode back and forth.
        if (!down || event.repeat) return;
        // The desktop mode includes this flag's bit, so the test is true for it as well.
        const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void HandleFocus(const SDL_WindowEvent& event, WindowEvents& events) {
        if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        const bool gained = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Only a change is reported; as focused starts true, a first gain says nothing.
        if (std::exchange(focused, gained) == gained) return;
        events.focused = gained;
        if (gained) return;
        // Releases may go to another window from now on. The records here must be cleared along
        // with Input's, or the next mouse press would look like no change and be lost.
        Input::ReleaseAll();
        mouseHeld = false;
        fingers = {};
    }

    void Handle(const SDL_Event& event, WindowEvents& events) {
        switch (event.type) {
            case SDL_QUIT:
                events.closed = true;
                break;
            case SDL_WINDOWEVENT:
                return HandleFocus(event.window, events);
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return HandleMouse(event);
            case SDL_MOUSEWHEEL:
                return Input::FeedWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return HandleFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return HandleKey(event.key);
            case SDL_TEXTINPUT:
                return Input::FeedText(event.text.text);
        }
    }

    // Members are built in this order and destroyed in reverse: video reads offscreen, the context
    // needs the window, and the painter goes while its context still exists. SDL shuts down last.
    bool offscreen;
    Video video;
    WindowPointer window;
    ContextPointer context;
    gl::Painter painter;

    bool focused = true;
    bool mouseHeld = false;
    std::array<std::optional<SDL_FingerID>, 10> fingers;
};

Window::Window(const WindowOptions& options) : m_state(std::make_unique<State>(options)) {
    Screen::SetSize(options.width, options.height);
    m_state->UpdateSize();
}

Window::~Window() = default;

WindowEvents Window::PollEvents() {
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) m_state->Handle(event, events);
    // Read after the queue is empty, so the next frame is drawn at the latest size.
    m_state->UpdateSize();
    return events;
}

FrameStats Window::Draw() {
    const FrameStats stats = m_state->painter.Draw(Screen::Size());
    if (m_state->offscreen) {
        m_state->painter.Finish();
    } else {
        m_state->painter.CopyToWindow();
        SDL_GL_SwapWindow(m_state->window.get());
    }
    return stats;
}

void Window::ShowFailure(const std::string& text) {
    // The box waits for somebody to dismiss it, and offscreen nobody can.
    if (m_state->offscreen) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Parapet cannot go on", text.c_str(), m_state->window.get()) !=
        0) {
        LogWarning(fmt::format("cannot show the message box: {}", SDL_GetError()));
    }
}

void Window::SaveScreenshot(const std::string& file) {
    // Draws anew without a swap, so the window keeps the frame it shows.
    m_state->painter.Draw(Screen::Size());
    m_state->painter.Capture().WritePng(file);
}

}  // namespace engine
