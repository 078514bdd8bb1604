#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Handle.h"

/// Named calls on game time, shared by all objects. Nothing fires at time scale 0, a scene load drops everything
/// pending, and a call whose owner has been destroyed is dropped (a null owner never is).
/// See also Component::CallLater, whose names are private to one component.
namespace engine::Scheduler {

/// A delay of 0 or less means the scheduler's next run.
void After(const Object* owner, std::string_view name, float delay, std::function<void()> call);
/// Runs at most once a frame; each run is due `interval` after the one before.
void Every(const Object* owner, std::string_view name, float delay, float interval, std::function<void()> call);
/// Cancels every pending call of that name, whoever owns it.
void Cancel(std::string_view name);
/// Cancels only `owner`'s calls of that name.
void Cancel(const Object* owner, std::string_view name);
void CancelAll();

/// For the frame loop.
void Run();

}  // namespace engine::Scheduler
