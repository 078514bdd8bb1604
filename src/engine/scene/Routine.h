#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// A function that runs across frames; see Component::StartRoutine. Take its arguments by value.
///
///     Routine Lamp::Blink() {
///         co_await Seconds{0.5f};
///         while (IsLit()) co_await NextFrame{};
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double gameTimeDue = 0;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

    bool IsDone() const { return m_coroutine.done(); }
    bool IsDue() const;
    void Step() { m_coroutine.resume(); }

private:
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// Resumes in the next frame, also at time scale 0.
using NextFrame = std::suspend_always;

/// Resumes after that much game time.
struct Seconds {
    float duration;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}
};

}  // namespace engine
