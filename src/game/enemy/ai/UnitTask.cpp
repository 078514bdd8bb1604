/*
 * Gives tree tasks their unit, deadlines kept in the tree's float variables and delayed calls, and
 * wraps plain functions as tasks. Begin and End form a pair: at time 10, Begin with 3 seconds
 * stores 13, further calls of Begin return false, and the first End after 13 resets it to 0, so
 * that Begin works again.
 */
#include "game/enemy/ai/UnitTask.h"

#include "engine/base/Time.h"
#include "engine/services/Scheduler.h"

namespace game {
namespace {

template <class Result>
class StepTask : public UnitTask {
public:
    explicit StepTask(Result (*step)(UnitTask&)) : m_step(step) {}

private:
    Status OnTick() override {
        if constexpr (std::is_void_v<Result>) {
            m_step(*this);
            return Status::Success;
        } else {
            return SucceedIf(m_step(*this));
        }
    }

    Result (*m_step)(UnitTask&);
};

}  // namespace

EnemyModel& UnitTask::Unit() const {
    if (!m_unit) m_unit = GetNode()->Require<EnemyModel>();
    return *m_unit;
}

bool UnitTask::Begin(std::string_view deadline, float seconds) const {
    if (IsTiming(deadline)) return false;
    Float(deadline) = engine::Time::Now() + seconds;
    return true;
}

bool UnitTask::End(std::string_view deadline) const {
    float& due = Float(deadline);
    if (engine::Time::Now() <= due) return false;
    due = 0;
    return true;
}

void UnitTask::WhileAlive(std::string_view name, float delay, std::function<void()> call) const {
    engine::Scheduler::After(this, name, delay, [this, call = std::move(call)] {
        // Checked when the delay is over, not when the call is scheduled, since the unit can leave
        // the fight in between.
        if (Unit().Loaded()) call();
    });
}

void RegisterStep(const char* name, void (*step)(UnitTask&)) {
    engine::RegisterTask<StepTask<void>>(name, step);
}

void RegisterStep(const char* name, bool (*step)(UnitTask&)) {
    engine::RegisterTask<StepTask<bool>>(name, step);
}

}  // namespace game
