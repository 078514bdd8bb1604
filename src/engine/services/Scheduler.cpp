/*
 * Forwards named calls to one CallQueue shared by all callers, whose due calls fire when the frame
 * loop calls Run.
 */
#include "engine/services/Scheduler.h"

#include "engine/services/CallQueue.h"

namespace engine::Scheduler {
namespace {

CallQueue& Calls() {
    // Allocated and never deleted, so destructors of static objects can still cancel calls at
    // exit.
    static auto& calls = *new CallQueue(CallQueue::Cadence::FromLastRun);
    return calls;
}

}  // namespace

void After(const Object* owner, std::string_view name, float delay, std::function<void()> call) {
    Calls().Add(owner, name, delay, -1, std::move(call));
}

void Every(const Object* owner, std::string_view name, float delay, float interval, std::function<void()> call) {
    // Clamped because After passes -1 for a single call, which a negative interval would otherwise
    // be taken for.
    Calls().Add(owner, name, delay, std::max(interval, 0.f), std::move(call));
}

void Cancel(std::string_view name) {
    Calls().Cancel({.name = name});
}

void Cancel(const Object* owner, std::string_view name) {
    Calls().Cancel({owner, name});
}

void CancelAll() {
    Calls().Cancel({});
}

void Run() {
    Calls().Run();
}

}  // namespace engine::Scheduler
