#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// Named calls waiting on game time: what the scheduler and the components' delayed calls are both made of.
class CallQueue {
public:
    /// From when a repeating call's period is counted.
    enum class Cadence { FromDueTime, FromLastRun };

    /// Selects calls; an absent member matches all.
    struct Filter {
        const Object* owner = nullptr;
        std::optional<std::string_view> name;
    };

    explicit CallQueue(Cadence cadence) : m_cadence(cadence) {}

    /// A negative period means once.
    void Add(const Object* owner, std::string_view name, float delay, float period, std::function<void()> action);
    void Cancel(const Filter& filter);
    bool IsPending(const Filter& filter) const;
    /// Runs what is due, earliest first and each at most once. Calls added meanwhile wait for the next run.
    void Run();

private:
    struct Call {
        bool IsLive() const { return !finished && (owner || owner.Id() == 0); }
        bool Matches(const Filter& filter) const;

        Handle<const Object> owner;
        std::string name;
        double due;
        float period;
        std::function<void()> action;
        bool finished = false;
    };

    Cadence m_cadence;
    std::vector<std::unique_ptr<Call>> m_calls;
};

}  // namespace engine
