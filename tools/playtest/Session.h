#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Application.h"
#include "engine/base/Math.h"
#include "engine/render/FrameStats.h"
#include "game/data/CSVReader.h"

namespace engine {
class Node;
class Window;
}  // namespace engine

namespace playtest {

/// The game did not do, or did not allow, what was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    /// The shipped assets, read at first use; no save; and a fixed clock.
    SessionOptions();

    engine::ApplicationOptions application;
    bool tutorial = true;
    bool render = false;   ///< Draws every frame, off screen. Screenshots work without it.
    bool verbose = false;  ///< Prints the game's information lines as well as its warnings and errors.
    std::string scene;     ///< Where to start, in place of the splash scene.
};

/// One run of the real game, unthrottled, with fingers and keys to play it by. There is one per process.
/// Places are window pixels from the bottom left; times are seconds of frames, whatever the time scale.
class Session {
public:
    static constexpr float kPatience = 30;

    /// The first scene loads in the first frame, so the store can still be prepared.
    explicit Session(const SessionOptions& options);
    ~Session();

    const SessionOptions& Options() const { return m_options; }

    void Step();
    /// What the last frame's simulation took by the real clock.
    std::chrono::duration<double> LastStepTime() const { return m_lastStepTime; }
    void Wait(float seconds);
    /// Steps until `done`; false when the time runs out first.
    bool WaitFor(const std::function<bool()>& done, float seconds);
    void UntilScene(std::string_view name, float seconds = kPatience);
    engine::Node& UntilShown(std::string_view path, float seconds = kPatience);

    /// Where a finger would land on the control; none when it is hidden, off screen or covered.
    std::optional<engine::Vec2> TouchPoint(const engine::Node& control) const;
    /// The first active node of that name or partial path that a finger can reach now, or null.
    engine::Node* Reachable(std::string_view path) const;
    /// Where a finger would land on that node; throws Failure, saying why, when there is none.
    engine::Vec2 RequirePoint(std::string_view path) const;

    /// Waits, as a person has to, until the control and what a finger lands on there have been in view for long
    /// enough to take a press.
    void UntilSettled(const engine::Node& control);

    // These throw Failure when the control cannot be reached. Each takes a frame or a few, and waits first for a
    // control that has only just come into view.
    void Tap(std::string_view path);
    void Tap(const engine::Node& control);
    void Press(std::string_view path);
    void Release(std::string_view path);

    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Key(std::string_view name);
    void Type(std::string_view text);
    void SetFocus(bool focused);
    /// An id for Input::FeedTouchDown that no other finger has.
    int NewFinger() { return ++m_lastFinger; }

    /// What the text at `path` says (or the first text below it).
    std::string TextOf(std::string_view path) const;
    void Screenshot(const std::string& file);
    engine::FrameStats Draw();

    /// The error lines that count against the run.
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    /// Quits as the player would. False when the save could not be written.
    bool Quit();

private:
    struct HeldFinger {
        int id;
        engine::Vec2 point;
    };

    /// Each kind of read of a table's column must be one that the table's declared rules cover, so that the check and
    /// the start-up test the cells as the code reads them. Each is judged once. Tables are read on the main thread.
    class ReadsToRules : public game::CSVReader::ReadWatch {
    public:
        void OnRead(const game::CSVReader& table, std::string_view column, game::CSVReader::Reading read) override;

    private:
        std::unordered_set<std::string> m_seen;
        std::string m_key;
    };

    engine::Window& Window();

    ReadsToRules m_reads;
    SessionOptions m_options;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<engine::Window> m_window;
    std::map<std::string, HeldFinger, std::less<>> m_held;
    int m_lastFinger = 0;
    std::chrono::duration<double> m_lastStepTime{};
};

/// Every active node of that name or partial path.
std::vector<engine::Node*> FindAll(std::string_view path);

}  // namespace playtest
