// A unit's skills, which are rows of `boss_skill`: their cooldowns, and the choice of the current one.

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"

namespace game {
namespace {

using engine::Bound;
using engine::TaskType;
using engine::Time::Now;

/// By skill id: the game time at which it is ready.
SharedFloatDic& ReadyTimes(const UnitTask& task) {
    return task.Var<SharedFloatDic>("m_skillCdTime");
}

/// Lists the skills in the first `m_skillNum` "skill_" columns of the unit's row of `enemyAI`, as their cells read; a
/// cell that is not a positive number, NaN included, names no skill.
class SetSkillId : public UnitTask {
public:
    static void Describe(TaskType<SetSkillId>& type) { type.Field("m_skillNum", &SetSkillId::m_skillNum); }

private:
    Status OnTick() override {
        SharedListStr& skills = Var<SharedListStr>("m_lskillIds");
        skills.clear();
        for (int column = 1; column <= m_skillNum; ++column) {
            const std::string& id = Unit().GetAiStrValue("skill_" + std::to_string(column));
            if (engine::ParseFloat(id).value_or(0) > 0) skills.push_back(id);
        }
        return Status::Success;
    }

    int m_skillNum = 0;
};

class CooldownTask : public UnitTask {
public:
    static void Describe(TaskType<CooldownTask>& type) { type.Field("m_param", &CooldownTask::m_param); }

protected:
    void StartCooldown(const std::string& id) const {
        ReadyTimes(*this)[id] = Now() + Unit().GetSkillFloatValue(id, m_param);
    }

private:
    std::string m_param;  ///< The column that holds a skill's cooldown.
};

class SetAllSkillCdBegin : public CooldownTask {
public:
    static void Describe(TaskType<SetAllSkillCdBegin>& type) { type.Inherit<CooldownTask>(); }

private:
    Status OnTick() override {
        const SharedListStr& skills = Var<SharedListStr>("m_lskillIds");
        if (skills.empty()) return Status::Failure;
        ReadyTimes(*this).Clear();
        for (const std::string& id : skills) StartCooldown(id);
        return Status::Success;
    }
};

class SetCurSkillCdBegin : public CooldownTask {
public:
    static void Describe(TaskType<SetCurSkillCdBegin>& type) { type.Inherit<CooldownTask>(); }

private:
    Status OnTick() override {
        if (!ReadyTimes(*this).Find(SkillId())) return Status::Failure;
        StartCooldown(SkillId());
        return Status::Success;
    }
};

/// Starts one fixed skill's cooldown unless it is running.
class SetSkillCdBegain : public CooldownTask {
public:
    static void Describe(TaskType<SetSkillCdBegain>& type) {
        type.Inherit<CooldownTask>();
        type.Field("m_skillId", &SetSkillCdBegain::m_skillId);
    }

private:
    Status OnTick() override {
        if (ReadyTimes(*this)[m_skillId] <= 0) StartCooldown(m_skillId);
        return Status::Success;
    }

    std::string m_skillId;
};

class IsSkillCdTimeOver : public UnitTask {
public:
    static void Describe(TaskType<IsSkillCdTimeOver>& type) { type.Field("m_skillId", &IsSkillCdTimeOver::m_skillId); }

private:
    Status OnTick() override {
        float* ready = ReadyTimes(*this).Find(m_skillId);
        if (!ready || Now() <= *ready) return Status::Failure;
        *ready = 0;
        return Status::Success;
    }

    std::string m_skillId;
};

/// Takes the first skill that is ready, not the one that has waited longest.
bool SetCurSkillId(UnitTask& task) {
    for (const auto& [id, ready] : ReadyTimes(task)) {
        if (ready < Now()) {
            task.Var<std::string>("m_curSkillId") = id;
            return true;
        }
    }
    return false;
}

void SetStateBySkillID(UnitTask& task) {
    task.Int("m_aiState") = static_cast<int>(task.Skill("skill_type"));
}

/// Enters the state that the tree gives for each of three skill types in a row, and fails on any other type.
class SetSkillStatus : public UnitTask {
public:
    explicit SetSkillStatus(int firstType) : m_firstType(firstType) {}

    static void Register(const char* name, int firstType, const char* first, const char* second, const char* third) {
        TaskType<SetSkillStatus> type(engine::RegisterTask<SetSkillStatus>(name, firstType));
        type.Field(first, &SetSkillStatus::m_first);
        type.Field(second, &SetSkillStatus::m_second);
        type.Field(third, &SetSkillStatus::m_third);
    }

private:
    Status OnTick() override {
        const std::array states{m_first, m_second, m_third};
        const int index = static_cast<int>(Skill("skill_type")) - m_firstType;
        if (index < 0 || index >= std::ssize(states)) return Status::Failure;
        Int("m_aiState") = states[index];
        return Status::Success;
    }

    int m_firstType;
    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
};

class IsCurSkillIdType : public UnitTask {
public:
    static void Describe(TaskType<IsCurSkillIdType>& type) {
        type.Field("m_skillType", &IsCurSkillIdType::m_skillType);
    }

private:
    Status OnTick() override { return SucceedIf(Skill("skill_type") == m_skillType); }

    float m_skillType = 0;
};

/// A skill value is never NaN (a cell that is not a finite number reads as 0), so plain equality answers as one that
/// counts two NaN equal would.
class CheckSkillID : public UnitTask {
public:
    static void Describe(TaskType<CheckSkillID>& type) {
        type.Field("m_skillType", &CheckSkillID::m_skillType);
        type.Field("m_skillStr", &CheckSkillID::m_skillStr);
    }

private:
    Status OnTick() override { return SucceedIf(Unit().GetSkillFloatValue(*m_skillStr, "skill_type") == *m_skillType); }

    Bound<float> m_skillType;
    Bound<std::string> m_skillStr;
};

class GetSkillParam : public UnitTask {
public:
    static void Describe(TaskType<GetSkillParam>& type) {
        type.Field("m_skillId", &GetSkillParam::m_skillId);
        type.Field("m_param", &GetSkillParam::m_param);
        type.Field("m_targetParam", &GetSkillParam::m_targetParam);
    }

private:
    Status OnTick() override {
        *m_targetParam = Unit().GetSkillFloatValue(*m_skillId, m_param);
        return Status::Success;
    }

    Bound<std::string> m_skillId;
    std::string m_param;
    Bound<float> m_targetParam;
};

}  // namespace

void RegisterSkillTasks() {
    using engine::RegisterTask;

    RegisterTask<SetSkillId>("SetSkillId");
    RegisterTask<SetAllSkillCdBegin>("SetAllSkillCdBegin");
    RegisterTask<SetCurSkillCdBegin>("SetCurSkillCdBegin");
    RegisterTask<SetSkillCdBegain>("SetSkillCdBegain");
    RegisterTask<IsSkillCdTimeOver>("IsSkillCdTimeOver");
    RegisterStep("SetCurSkillId", SetCurSkillId);
    RegisterStep("SetStateBySkillID", SetStateBySkillID);
    SetSkillStatus::Register("SetKingSkillStatus", 1, "m_shieldState", "m_axeState", "m_jumpState");
    SetSkillStatus::Register("SetCowBoySkillStatus", 7, "m_shootState", "m_burnState", "m_rpgState");
    RegisterTask<IsCurSkillIdType>("IsCurSkillIdType");
    RegisterTask<CheckSkillID>("CheckSkillID");
    RegisterTask<GetSkillParam>("GetSkillParam");
}

}  // namespace game
