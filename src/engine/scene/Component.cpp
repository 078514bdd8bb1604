/*
 * Passes a component's requests on to the lifecycle, to one shared queue of delayed calls and to
 * one shared list of routines. RunDelayedCalls and RunRoutines drive the last two for all
 * components together. Stopping a routine only marks it; DropEndedRoutines later erases it, along
 * with finished ones and those whose owner is gone.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifecycle.h"
#include "engine/services/CallQueue.h"

namespace engine {
namespace {

struct RunningRoutine {
    bool HasEnded() const { return stopped || !owner || routine.IsDone(); }
    void Step() {
        // Noted before the step, so that a routine that another one starts during RunRoutines,
        // already stepped by StartRoutine, waits for the next frame.
        lastFrame = Time::FrameCount();
        routine.Step();
    }

    Handle<Component> owner;
    std::string name;
    Routine routine;
    int lastFrame = 0;
    bool stopped = false;
};

auto& delayedCalls = *new CallQueue(CallQueue::Cadence::FromDueTime);
auto& routines = *new std::vector<std::unique_ptr<RunningRoutine>>;

}  // namespace

void Component::SetEnabled(bool enabled) {
    // The old value comes back from the exchange, so setting the same state twice notes no second
    // change.
    if (std::exchange(m_enabled, enabled) != enabled) NoteContentChange();
    // Before OnCreate has had its turn there is nothing to switch on or off.
    if (m_created) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

void Component::DestroyComponentNow() {
    Lifecycle::DestroyNow(*this);
}

bool Component::CallOperation(std::string_view name, const Value& argument) {
    if (!m_info) return false;
    const auto operation = m_info->operations.find(name);
    if (operation == m_info->operations.end()) return false;
    Guarded(name, [&] { operation->second(*this, argument); });
    return true;
}

void Component::AddCall(std::string_view name, float delay, float period, std::function<void()> call) {
    delayedCalls.Add(this, name, delay, period, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    delayedCalls.Cancel({this, name});
}

void Component::CancelAllCalls() {
    delayedCalls.Cancel({this});
}

bool Component::IsCallPending(std::string_view name) const {
    return delayedCalls.IsPending({this, name});
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    routines.push_back(std::make_unique<RunningRoutine>(this, std::string(name), std::move(routine)));
    routines.back()->Step();
}

void Component::StopRoutines(std::string_view name) {
    // Only marks, since a routine may stop itself in mid-step, and erasing here would shift the
    // indices that RunRoutines counts by.
    for (const auto& running : routines) running->stopped |= running->owner == this && running->name == name;
}

void Component::StopAllRoutines() {
    for (const auto& running : routines) running->stopped |= running->owner == this;
}

void RunDelayedCalls() {
    delayedCalls.Run();
}

void RunRoutines() {
    // By index, since routines start others.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // Each entry has its own allocation, so this reference holds even when the step starts
        // routines and the list grows.
        RunningRoutine& running = *routines[i];
        if (!running.HasEnded() && running.lastFrame != Time::FrameCount() && running.routine.IsDue()) running.Step();
    }
    DropEndedRoutines();
}

void DropEndedRoutines() {
    std::erase_if(routines, [](const auto& running) { return running->HasEnded(); });
}

}  // namespace engine
