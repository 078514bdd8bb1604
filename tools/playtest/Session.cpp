/*
 * Plays the game inside the test's own process. The constructor sets the log observer, starts the
 * application and asks for a scene; after that, frames pass when Step is called, and the waits
 * reach Step through WaitFor. A touch by path or node goes through the same stages: find a point
 * that a finger can reach, let the control settle, find the point again, then feed input and step.
 * Failures of the game or of a request are thrown as Failure, while logged errors and warnings
 * only gather in lists for the caller to judge.
 */
#include "playtest/Session.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Control.h"
#include "game/Game.h"
#include "playtest/CheckRules.h"
#include "playtest/Shortcuts.h"

namespace playtest {

using namespace engine;

namespace {

/// Where on a control to try a finger, as shares of its size: the middle first.
const Vec2 kTouchSpots[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

// The lower edges count as on screen and the upper ones do not: on a screen 100 wide, x = 0 passes
// and x = 100 fails.
bool IsOnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < Screen::Size().x && point.y < Screen::Size().y;
}

// Finds the reason by elimination, so call it only once no touch point was found. It judges the
// centre alone, although TouchPoint tries five spots.
[[noreturn]] void FailToReach(const Node& control) {
    const auto box = Ui::ScreenBox(control);
    if (!box) throw Failure(control.Path() + " is not a control");
    if (!IsOnScreen(box->Center())) throw Failure(control.Path() + " is off screen");
    const Node* cover = Ui::HitTest(box->Center());
    throw Failure(control.Path() + (cover ? " is covered by " + cover->Path() : " takes no touches"));
}

}  // namespace

// Compares the last part of the path with the node's name first, then the whole ending. The slash
// put before both sides keeps to whole names: "b/c" finds "a/b/c" but not "a/xb/c". Without a
// slash in the path, rfind gives npos, which plus one wraps to 0, so the whole path is the name.
std::vector<Node*> FindAll(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::string ending = '/' + std::string(path);
    std::vector<Node*> found;
    Scene::VisitActive([&](Node& node) {
        if (node.Name() == name && ('/' + node.Path()).ends_with(ending)) found.push_back(&node);
        return true;
    });
    return found;
}

SessionOptions::SessionOptions()
    : application{.assetFolders = {DefaultAssetFolder()},
                  .clock = DateTime(2026, 1, 5, 9, 0, 0),
                  .preload = false,
                  .preloadGame = game::PreloadGame,
                  .registerGame = game::RegisterGame} {}

void Session::ReadsToRules::OnRead(const game::CSVReader& table, std::string_view column,
                                   game::CSVReader::Reading read) {
    // The newline keeps file and column apart, and the two closing characters tell apart the kinds
    // of read, so one column read in two ways is judged twice. The string is a member so that its
    // storage can be reused from read to read.
    m_key.assign(table.FileName())
        .append(1, '\n')
        .append(column)
        .append(1, static_cast<char>('0' + static_cast<int>(read.cells)))
        .append(1, read.byIndex ? '!' : ' ');
    if (!m_seen.insert(m_key).second) return;
    if (const auto problem = CheckRead(table, column, read)) LogError(*problem);
}

Session::Session(const SessionOptions& options) : m_options(options) {
    // Set before the application is made, so that lines logged during its start are gathered too.
    SetLogObserver([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) m_errors.emplace_back(text);
        if (level == LogLevel::Warning) m_warnings.emplace_back(text);
        // Errors and warnings have been stored by now and are printed whatever the options say;
        // only information lines depend on verbose.
        if (level == LogLevel::Info && !m_options.verbose) return;
        const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
        fmt::print(stderr, "{:.2f}s {}: {}\n", Time::RealNow(), label, text);
    });
    m_application = std::make_unique<Application>(options.application);
    // Writes to the save, so it needs the application, and it comes before the first scene is
    // asked for.
    if (!options.tutorial) FinishTutorial();
    if (options.scene.empty()) {
        Scene::Load(0);
    } else {
        Scene::Load(options.scene);
    }
}

Session::~Session() {
    // Quits while the observer is still set, so that errors logged on the way out are kept. The
    // observer captures this and must be gone before the members are.
    Quit();
    SetLogObserver(nullptr);
}

bool Session::Quit() {
    return m_application->Quit();
}

void Session::Step() {
    const auto start = std::chrono::steady_clock::now();
    m_application->Step();
    // Taken before drawing, so the time does not include Draw.
    m_lastStepTime = std::chrono::steady_clock::now() - start;
    if (m_options.render) Draw();
    if (const auto& failure = Platform::Failure()) throw Failure("the game stopped: " + *failure);
}

void Session::Wait(float seconds) {
    // The condition is never true, so the time always runs out, and the false that comes back is
    // no failure here.
    WaitFor([] { return false; }, seconds);
}

bool Session::WaitFor(const std::function<bool()>& done, float seconds) {
    // Half a frame is taken off so that rounding cannot add a frame: with frames of 0.1 s, a wait
    // of 0.3 s ends at 0.25 and so takes three steps. The condition is tested before the time, so
    // one that comes true in the last frame still counts.
    const double end = Time::PreciseRealNow() + seconds - Time::RealDelta() / 2;
    while (!done()) {
        if (Time::PreciseRealNow() >= end) return false;
        Step();
    }
    return true;
}

void Session::UntilScene(std::string_view name, float seconds) {
    if (!WaitFor([&] { return Scene::Name() == name; }, seconds)) {
        throw Failure(fmt::format("after {} s the scene is \"{}\", not \"{}\"", seconds, Scene::Name(), name));
    }
}

Node& Session::UntilShown(std::string_view path, float seconds) {
    if (!WaitFor([&] { return Scene::Find(path) != nullptr; }, seconds)) {
        throw Failure(fmt::format("{} was not shown within {} s", path, seconds));
    }
    // Looked up afresh after the wait. The reference is good only while the node lives, so take
    // care when keeping it across steps.
    return *Scene::Find(path);
}

std::optional<Vec2> Session::TouchPoint(const Node& control) const {
    const auto box = control.IsActive() ? Ui::ScreenBox(control) : std::nullopt;
    if (!box) return std::nullopt;
    // The first spot that works wins. On a box from (100, 100) to (300, 200) these begin with
    // (200, 150) and (150, 150), so a control with a covered middle can still be touched.
    for (const Vec2& spot : kTouchSpots) {
        const Vec2 point = box->min + (box->max - box->min) * spot;
        if (IsOnScreen(point) && Ui::Reaches(point, control)) return point;
    }
    return std::nullopt;
}

Node* Session::Reachable(std::string_view path) const {
    for (Node* node : FindAll(path)) {
        if (TouchPoint(*node)) return node;
    }
    return nullptr;
}

Vec2 Session::RequirePoint(std::string_view path) const {
    if (const Node* control = Reachable(path)) return *TouchPoint(*control);
    const Node* control = Scene::Find(path);
    if (!control) throw Failure(fmt::format("{} is not shown", path));
    // Does not return, which is why no value follows.
    FailToReach(*control);
}

void Session::UntilSettled(const Node& control) {
    // Climbs from the node to the root, and one enabled, unsettled Control on the way is enough to
    // fail. A null node counts as settled.
    const auto settledFrom = [](const Node* node) {
        for (; node; node = node->Parent()) {
            for (const Control* each : node->GetAll<Control>()) {
                if (each->IsEnabled() && !each->IsSettled()) return false;
            }
        }
        return true;
    };
    // Where the finger would land now, since the control may still be on its way in.
    const Handle<const Node> held = &control;
    // The result is ignored and the wait also ends when the point is lost, so callers must look
    // for the point again.
    WaitFor(
        [&] {
            const std::optional<Vec2> point = held ? TouchPoint(*held) : std::nullopt;
            return !point || (settledFrom(held.Get()) && settledFrom(Ui::HitTest(*point)));
        },
        static_cast<float>(Control::kSettleSeconds) + 2 * Time::RealDelta());
}

void Session::Tap(std::string_view path) {
    // Throws when nothing can be reached, so Reachable on the next line has a node to give. The
    // last lookup is by path again, as the control may have moved or been replaced while settling.
    RequirePoint(path);
    UntilSettled(*Reachable(path));
    TapAt(RequirePoint(path));
}

void Session::Tap(const Node& control) {
    if (!TouchPoint(control)) FailToReach(control);
    // Stepping may destroy the node, so the handle is tested before the node is used again.
    const Handle<const Node> held = &control;
    UntilSettled(control);
    if (!held) throw Failure("the control went while it came into view");
    const auto point = TouchPoint(*held);
    if (!point) FailToReach(*held);
    TapAt(*point);
}

void Session::TapAt(Vec2 point) {
    Drag(point, point, 0);
}

void Session::Press(std::string_view path) {
    if (m_held.contains(path)) throw Failure(fmt::format("{} is already held", path));
    RequirePoint(path);
    UntilSettled(*Reachable(path));
    const HeldFinger finger{NewFinger(), RequirePoint(path)};
    // The point is kept with the finger so that Release can lift it where it went down, even if
    // the control has since moved or gone.
    m_held.emplace(path, finger);
    Input::FeedTouchDown(finger.id, finger.point);
    Step();
}

void Session::Release(std::string_view path) {
    const auto held = m_held.find(path);
    if (held == m_held.end()) throw Failure(fmt::format("{} is not held", path));
    Input::FeedTouchUp(held->second.id, held->second.point);
    m_held.erase(held);
    Step();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
    const int finger = NewFinger();
    Input::FeedTouchDown(finger, from);
    Step();
    // At least one frame, which also keeps the division below from dividing by zero. One second at
    // 0.25 s a frame gives four moves, the last exactly at the end point.
    const int frames = std::max(1, static_cast<int>(seconds / Time::RealDelta()));
    for (int frame = 1; frame <= frames; ++frame) {
        if (from != to) Input::FeedTouchMove(finger, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Input::FeedTouchUp(finger, to);
    Step();
}

void Session::Key(std::string_view name) {
    // Down and up get a frame each, so that the game can see both.
    for (bool down : {true, false}) {
        Input::FeedKey(name, down);
        Step();
    }
}

void Session::Type(std::string_view text) {
    Input::FeedText(text);
    Step();
}

void Session::SetFocus(bool focused) {
    m_application->SetFocus(focused);
    Step();
}

std::string Session::TextOf(std::string_view path) const {
    const Node* node = Scene::Find(path);
    const Text* text = node ? node->GetInChildren<Text>() : nullptr;
    if (!text) throw Failure(fmt::format("no text is shown at {}", path));
    return text->GetText();
}

Window& Session::Window() {
    // Made at first use, so a run without drawing or screenshots opens no window.
    if (!m_window) {
        const ApplicationOptions& size = m_options.application;
        m_window = std::make_unique<engine::Window>(
            WindowOptions{.title = "playtest", .width = size.width, .height = size.height, .offscreen = true});
    }
    return *m_window;
}

void Session::Screenshot(const std::string& file) {
    Window().SaveScreenshot(file);
}

FrameStats Session::Draw() {
    return Window().Draw();
}

}  // namespace playtest
