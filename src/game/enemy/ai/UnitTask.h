#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour/Task.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/SharedTypes.h"

namespace game {

using engine::Status;
using engine::SucceedIf;

/// The base of the game's tree tasks. Each finishes in the tick in which it runs.
///
/// Waiting is done with deadlines: a float variable holds the game time at which something ends, or 0.
class UnitTask : public engine::Task {
public:
    /// The unit that the tree drives. Throws when the tree's node is no unit.
    EnemyModel& Unit() const;

    template <class T>
    T& Var(std::string_view name) const {
        return Tree().Get<T>(name);
    }
    int& Int(std::string_view name) const { return Var<int>(name); }
    float& Float(std::string_view name) const { return Var<float>(name); }
    /// The zero point means "none".
    engine::Vec3& Point(std::string_view name) const { return Var<engine::Vec3>(name); }

    /// Whether the deadline is set, passed or not.
    bool IsTiming(std::string_view deadline) const { return Float(deadline) > 0; }
    /// Sets the deadline unless it is set already.
    bool Begin(std::string_view deadline, float seconds) const;
    /// Clears the deadline once it has passed. One that was never set has passed.
    bool End(std::string_view deadline) const;

    const std::string& SkillId() const { return Var<std::string>("m_curSkillId"); }
    /// A cell of the current skill's row of `boss_skill`.
    float Skill(std::string_view column) const { return Unit().GetSkillFloatValue(SkillId(), column); }

    /// Calls `call` after that many game seconds, unless the unit has left the fight by then.
    void WhileAlive(std::string_view name, float delay, std::function<void()> call) const;

private:
    mutable engine::Handle<EnemyModel> m_unit;
};

// A task without fields or memory is a function. One that returns nothing always succeeds.
void RegisterStep(const char* name, void (*step)(UnitTask&));
void RegisterStep(const char* name, bool (*step)(UnitTask&));

}  // namespace game
