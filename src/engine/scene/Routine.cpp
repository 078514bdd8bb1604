/*
 * Keeps a coroutine's due time in its promise: awaiting Seconds writes it, and IsDue compares it
 * with the precise game clock.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    Guarded("a routine", [] { throw; });
}

bool Routine::IsDue() const {
    return Time::PreciseNow() >= m_coroutine.promise().gameTimeDue;
}

void Seconds::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().gameTimeDue = Time::PreciseNow() + duration;
}

}  // namespace engine
