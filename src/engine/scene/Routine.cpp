#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    Guarded("a routine", [] { throw; });
}

bool Routine::IsDue() const {
    const promise_type& promise = m_coroutine.promise();
    return Time::PreciseNow() >= promise.gameTimeDue && Time::PreciseRealNow() >= promise.realTimeDue;
}

void Seconds::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().gameTimeDue = Time::PreciseNow() + duration;
}

void RealSeconds::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().realTimeDue = Time::PreciseRealNow() + duration;
}

}  // namespace engine
