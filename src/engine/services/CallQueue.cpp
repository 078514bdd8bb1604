/*
 * Holds delayed and repeating calls and runs them by game time. Cancelling only marks a call and
 * Run erases dead ones before it starts, so an action can add or cancel calls without invalidating
 * the pointers being walked.
 */
#include "engine/services/CallQueue.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCallsPerFrame = 500;
/// Keeps a delay of a whole number of frames from slipping to the next one by rounding.
constexpr double kSlack = 1e-6;

}  // namespace

bool CallQueue::Call::Matches(const Filter& filter) const {
    return (!filter.owner || filter.owner->Id() == owner.Id()) && (!filter.name || *filter.name == name);
}

void CallQueue::Add(const Object* owner, std::string_view name, float delay, float period,
                    std::function<void()> action) {
    const double due = Time::PreciseNow() + std::max(delay, 0.f);
    m_calls.push_back(std::make_unique<Call>(owner, std::string(name), due, period, std::move(action)));
}

void CallQueue::Cancel(const Filter& filter) {
    for (const auto& call : m_calls) call->finished |= call->Matches(filter);
}

bool CallQueue::IsPending(const Filter& filter) const {
    return std::ranges::any_of(m_calls, [&](const auto& call) { return call->IsLive() && call->Matches(filter); });
}

void CallQueue::Run() {
    std::erase_if(m_calls, [](const auto& call) { return !call->IsLive(); });
    if (Time::Scale() == 0) return;

    const double now = Time::PreciseNow();
    std::vector<Call*> due;
    for (const auto& call : m_calls) {
        if (call->due <= now + kSlack) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &Call::due);
    // Calls beyond the limit stay queued for a later run.
    due.resize(std::min(due.size(), kMaxCallsPerFrame));

    for (Call* call : due) {
        // An earlier action in this pass may have cancelled it.
        if (!call->IsLive()) continue;
        call->finished = call->period < 0;
        // With a period of 1, a call due at 10 but run at 10.2 is next due at 11, or at 11.2 with
        // FromLastRun. Run at 13, it is due at 13 again, not 11.
        call->due = m_cadence == Cadence::FromLastRun ? now + call->period : std::max(call->due + call->period, now);
        Guarded(call->name, call->action);
    }
}

}  // namespace engine
