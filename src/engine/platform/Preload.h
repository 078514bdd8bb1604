#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace engine {

struct ResourceKind;

/// Work that fills a cache ahead of need, so that no frame of play waits for it. It is done in the spare time of the
/// first screens, and what is left by the first loading screen. A step must change nothing that the game can observe,
/// as when it runs depends on the machine. Steps not yet run are dropped with their Preload.
class Preload {
public:
    Preload();
    Preload(const Preload&) = delete;
    ~Preload();

    /// `what` names the step in the log if it throws.
    void Add(std::string what, std::function<void()> step);
    /// A step for every file of that kind.
    void AddEach(const ResourceKind& kind, const std::function<void(const std::string& path)>& load);

    // These act on all Preloads, oldest first.

    /// Runs steps until the time is up, and at least one.
    static void RunFor(std::chrono::steady_clock::duration time);
    /// Runs that share (0..1) of the steps that are left.
    static void RunShare(float share);

private:
    struct Step {
        std::string what;
        std::function<void()> run;
    };

    /// False when none was left.
    static bool RunOne();

    std::deque<Step> m_steps;
};

}  // namespace engine
