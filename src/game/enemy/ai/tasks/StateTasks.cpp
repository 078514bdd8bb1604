// A unit's state, its deadlines, its dice, and small questions about it.

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/player/role/CoversManager.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using engine::TaskType;

// ---- State

class SetAiState : public UnitTask {
public:
    static void Describe(TaskType<SetAiState>& type) { type.Field("m_status", &SetAiState::m_status); }

private:
    Status OnTick() override {
        // Zero means no deadline and no draw, so the new state starts fresh: SetAiRandom rolls
        // again, and IsAiTimeZero holds until the next deadline begins. m_cdTime and m_sheetTime
        // are left alone, so they run on across a change of state.
        Float("m_aiTime") = 0;
        Float("m_aiRandom") = 0;
        Float("m_aniTime") = 0;
        Int("m_aiState") = m_status;
        return Status::Success;
    }

    int m_status = 0;
};

// Only the number goes back. Unlike SetAiState, this keeps m_aiTime, m_aiRandom and m_aniTime, so
// a deadline or draw of the state being left still counts after the return.
void SetAiRevertState(UnitTask& task) {
    task.Int("m_aiState") = task.Int("m_lastAiState");
}

/// Tests an integer variable against a field, whose name differs from task to task.
class IsInt : public UnitTask {
public:
    explicit IsInt(const char* variable) : m_variable(variable) {}

    // Ties one task name to one variable and one field name. IsAiState, IsActStete and
    // IsAttactIndex all come from this class and differ just in these strings.
    static void Register(const char* name, const char* variable, const char* field) {
        TaskType<IsInt>(engine::RegisterTask<IsInt>(name, variable)).Field(field, &IsInt::m_value);
    }

private:
    Status OnTick() override { return SucceedIf(Int(m_variable) == m_value); }

    // Kept as a bare pointer, so the text must outlive the task; the callers pass string literals,
    // which last as long as the program.
    const char* m_variable;
    int m_value = 0;
};

class SetActState : public UnitTask {
public:
    static void Describe(TaskType<SetActState>& type) { type.Field("m_ActStatus", &SetActState::m_ActStatus); }

private:
    Status OnTick() override {
        Int("m_ActType") = static_cast<int>(m_ActStatus);
        return Status::Success;
    }

    GameDefine::AIActType m_ActStatus = GameDefine::AIActType::Act_None;
};

class SetActorStatus : public UnitTask {
public:
    static void Describe(TaskType<SetActorStatus>& type) { type.Field("m_status", &SetActorStatus::m_status); }

private:
    Status OnTick() override {
        Unit().SetState(m_status);
        return Status::Success;
    }

    EnemyModel::E_ENEMY_STATE m_status = EnemyModel::E_ENEMY_STATE::Invincible;
};

// ---- Deadlines

/// Lasts `m_aiTime`, or a random time between two columns of `enemyAI` when they are named.
class SetAiTimeBegin : public UnitTask {
public:
    static void Describe(TaskType<SetAiTimeBegin>& type) {
        type.Field("m_aiTime", &SetAiTimeBegin::m_aiTime);
        type.Field("m_lowtime", &SetAiTimeBegin::m_lowtime);
        type.Field("m_uppertime", &SetAiTimeBegin::m_uppertime);
    }

private:
    // Fails while m_aiTime is still running, so a tree may tick this repeatedly without pushing
    // the deadline back. The test comes first, and && then skips Duration, so no random number is
    // spent on a refused start.
    Status OnTick() override { return SucceedIf(!IsTiming("m_aiTime") && Begin("m_aiTime", Duration())); }

    float Duration() const {
        // m_lowtime alone decides: with it empty, m_uppertime is ignored and the fixed m_aiTime
        // applies. With both naming columns that hold 2 and 5, the result is drawn between 2 and 5
        // seconds.
        if (m_lowtime.empty()) return m_aiTime;
        return engine::Random::Range(Unit().GetAiFloatValue(m_lowtime), Unit().GetAiFloatValue(m_uppertime));
    }

    float m_aiTime = 0;
    std::string m_lowtime;
    std::string m_uppertime;
};

class SetAniTimeBegin : public UnitTask {
public:
    static void Describe(TaskType<SetAniTimeBegin>& type) { type.Field("m_aniTime", &SetAniTimeBegin::m_aniTime); }

private:
    Status OnTick() override { return SucceedIf(Begin("m_aniTime", m_aniTime)); }

    float m_aniTime = 0;
};

// The gap between shots is the inverse of the fire rate: 4 shots a second give 0.25. It shares
// m_aniTime with SetAniTimeBegin, so IsAniTimeOver serves both and the two can't run side by side.
bool SetAttackTimeBegin(UnitTask& task) {
    return task.Begin("m_aniTime", 1 / task.Unit().m_weaponData.Weapon_fire_rate());
}

// A pause already running is kept and makes the step fail. Otherwise the draw between the unit's
// limits is forced into 1 to 30 seconds: a draw of 0.4 becomes 1, and 45 becomes 30.
bool SetCdTimeBegin(UnitTask& task) {
    constexpr float kShortest = 1;
    constexpr float kLongest = 30;
    if (task.IsTiming("m_cdTime")) return false;
    const float pause = engine::Random::Range(task.Unit().gap_lowerlimit, task.Unit().gap_upperlimit);
    return task.Begin("m_cdTime", std::clamp(pause, kShortest, kLongest));
}

/// Starts a deadline as long as a parameter of the current skill.
class BeginSkillTime : public UnitTask {
public:
    explicit BeginSkillTime(const char* deadline) : m_deadline(deadline) {}
    static void Describe(TaskType<BeginSkillTime>& type) { type.Field("m_param", &BeginSkillTime::m_param); }

private:
    Status OnTick() override { return SucceedIf(Begin(m_deadline, Skill(m_param))); }

    const char* m_deadline;
    std::string m_param;
};

// The other half of the begin tasks. The name given at registration must match the one that the
// begin task writes, or the two would use different variables.
class IsDeadlineOver : public UnitTask {
public:
    explicit IsDeadlineOver(const char* deadline) : m_deadline(deadline) {}

private:
    Status OnTick() override { return SucceedIf(End(m_deadline)); }

    const char* m_deadline;
};

/// Succeeds from `before` seconds ahead of a deadline, and leaves it set.
class IsAiTimeOverBefore : public UnitTask {
public:
    static void Describe(TaskType<IsAiTimeOverBefore>& type) {
        type.Field("before", &IsAiTimeOverBefore::before);
        type.Field("m_times", &IsAiTimeOverBefore::m_times);
    }

private:
    void OnSetUp() override {
        if (m_times.empty()) m_times = "m_aiTime";
    }
    // The variable holds a point in time, not a length: with a deadline at 50 and before at 2,
    // this succeeds once the clock passes 48. IsTiming has to be asked too, since an unset
    // deadline of 0 would otherwise count as long past.
    Status OnTick() override { return SucceedIf(IsTiming(m_times) && engine::Time::Now() > Float(m_times) - before); }

    float before = 0;
    std::string m_times;
};

bool IsAiTimeZero(UnitTask& task) {
    return task.Float("m_aiTime") == 0;
}

class TimeCountBegin : public UnitTask {
public:
    static void Describe(TaskType<TimeCountBegin>& type) {
        type.Field("m_TotalCountTime", &TimeCountBegin::m_TotalCountTime);
    }

private:
    Status OnTick() override { return SucceedIf(Begin("m_TimeCount", *m_TotalCountTime)); }

    engine::Bound<float> m_TotalCountTime;
};

class IsTimeCountEnd : public UnitTask {
public:
    static void Describe(TaskType<IsTimeCountEnd>& type) {
        type.Field("m_TotalCountTime", &IsTimeCountEnd::m_TotalCountTime);
    }

private:
    // Writes the field as a point on the clock, not as a length added to the current time.
    // TimeCountBegin replaces it later.
    void OnSetUp() override { Float("m_TimeCount") = m_TotalCountTime; }
    Status OnTick() override {
        if (engine::Time::Now() < Float("m_TimeCount")) return Status::Failure;
        // From here on the clock is no longer below m_TimeCount, so later ticks succeed too, until
        // TimeCountBegin sets a new deadline.
        Float("m_TimeCount") = 0;
        return Status::Success;
    }

    float m_TotalCountTime = 0;  ///< The deadline that the tree starts with.
};

// ---- Dice

/// Draws once per state: `SetAiState` and a hit clear the draw.
void SetAiRandom(UnitTask& task) {
    float& draw = task.Float("m_aiRandom");
    if (draw == 0) draw = engine::Random::Range(0.f, 1.f);
}

class IsAiRandom : public UnitTask {
public:
    static void Describe(TaskType<IsAiRandom>& type) { type.Field("m_aiRandom", &IsAiRandom::m_aiRandom); }

private:
    // Several of these tasks share one draw, so their chances are not independent. A draw of 0.3
    // fails against 0.2 and passes against 0.5 in the same state; before SetAiRandom has run, the
    // value 0 passes any chance above 0.
    Status OnTick() override { return SucceedIf(Float("m_aiRandom") < Unit().GetAiFloatValue(m_aiRandom)); }

    std::string m_aiRandom;  ///< The column of `enemyAI` that holds the chance.
};

class SetAttactIndex : public UnitTask {
public:
    static void Describe(TaskType<SetAttactIndex>& type) { type.Field("m_index", &SetAttactIndex::m_index); }

private:
    Status OnTick() override {
        // The draw also lands in m_index, so a value set by the tree is overwritten at the first
        // tick. IsAttactIndex tests the m_attactId written here.
        Int("m_attactId") = m_index = engine::Random::Range(1, 3);
        return Status::Success;
    }

    int m_index = 0;
};

// ---- Questions and latches

bool IsAiNeedChange(UnitTask& task) {
    return task.Int("m_currentBulletCount") < task.Unit().m_weaponData.Weapon_magazine_size();
}

bool IsAiAlwaysAim(UnitTask& task) {
    return task.Unit().enemy_type != EnemyModel::SNIPE;
}

bool IsAiLoaded(UnitTask& task) {
    return task.Unit().Loaded();
}

/// Whether the player is still at the cover that the unit went for.
bool IsCanAttack(UnitTask& task) {
    const CoversManager* covers = CoversManager::Instance();
    return covers && task.Int("m_nextTargetIndex") == covers->curIndex;
}

bool IsPlayerShoot(UnitTask&) {
    return PlayerDataManager::GetInstance().m_IsPlayerShoot;
}

/// Succeeds once in a life.
bool SetAcAlert(UnitTask& task) {
    // std::exchange hands back the old value while storing true: the first call sees false and
    // succeeds, and later calls see true and fail.
    return !std::exchange(task.Var<bool>("m_alert"), true);
}

void AcAlert(UnitTask& task) {
    task.Unit().PlayAlert();
}

class IsNewWave : public UnitTask {
    // Taking the current wave as known keeps a unit from reporting the wave it was set up in.
    void OnSetUp() override { Int("m_wave") = EnemyBornManager::LastWave(); }
    Status OnTick() override {
        // Waves missed between ticks merge into one success: with 2 stored and LastWave at 4, this
        // succeeds once and stores 4.
        if (Int("m_wave") >= EnemyBornManager::LastWave()) return Status::Failure;
        Int("m_wave") = EnemyBornManager::LastWave();
        return Status::Success;
    }
};

/// Succeeds once in a life, while the unit's point is a slot of its first cover.
bool IsFirstArrived(UnitTask& task) {
    constexpr int kSlotsPerCover = 3;
    const int index = IndexOf(task.Var<SharedVec3List>("m_allTarget"), task.Point("m_nextTarget"));
    // The order matters: the latch stands last, so an index outside 0 to 2 fails without using up
    // the single success.
    return index >= 0 && index < kSlotsPerCover && !std::exchange(task.Var<bool>("m_firstArrive"), true);
}

/// Copies a cell of `enemyAI`, or of the skill that such a cell names, into a variable.
class GetValueFromSheet : public UnitTask {
public:
    enum class SheetName { None, EnemyAI, Skill, Max };

    static void Describe(TaskType<GetValueFromSheet>& type) {
        type.Choice("m_sheetName", &GetValueFromSheet::m_sheetName, {"None", "EnemyAI", "Skill"});
        type.Field("m_param1", &GetValueFromSheet::m_param1);
        type.Field("m_param2", &GetValueFromSheet::m_param2);
        type.Field("m_sharedValue", &GetValueFromSheet::m_sharedValue);
    }

private:
    Status OnTick() override {
        if (m_sheetName != SheetName::EnemyAI && m_sheetName != SheetName::Skill) return Status::Failure;
        *m_sharedValue = m_sheetName == SheetName::EnemyAI ? GetValueFromEnemyAi() : GetValueFromSkill();
        return Status::Success;
    }
    float GetValueFromEnemyAi() const { return Unit().GetAiFloatValue(m_param1); }
    // Two lookups: the enemyAI cell m_param1 holds the name of a skill, and m_param2 picks the
    // value within that skill. With EnemyAI as the sheet, m_param2 is unused.
    float GetValueFromSkill() const { return Unit().GetSkillFloatValue(Unit().GetAiStrValue(m_param1), m_param2); }

    SheetName m_sheetName = SheetName::None;
    std::string m_param1;
    std::string m_param2;
    engine::Bound<float> m_sharedValue;
};

}  // namespace

// Trees refer to tasks by these strings, so their spelling must stay as it is even when a class or
// function is renamed.
void RegisterStateTasks() {
    using engine::RegisterTask;

    RegisterTask<SetAiState>("SetAiState");
    RegisterStep("SetAiRevertState", SetAiRevertState);
    IsInt::Register("IsAiState", "m_aiState", "m_status");
    RegisterTask<SetActState>("SetActState");
    IsInt::Register("IsActStete", "m_ActType", "m_ActStatus");
    RegisterTask<SetActorStatus>("SetActorStatus");

    RegisterTask<SetAiTimeBegin>("SetAiTimeBegin");
    RegisterTask<SetAniTimeBegin>("SetAniTimeBegin");
    RegisterStep("SetAttackTimeBegin", SetAttackTimeBegin);
    RegisterStep("SetCdTimeBegin", SetCdTimeBegin);
    RegisterTask<BeginSkillTime>("SetSheetTimeBegain", "m_sheetTime");
    RegisterTask<BeginSkillTime>("SetFlyTimeBegin", "m_flyTim");
    RegisterTask<TimeCountBegin>("TimeCountBegin");
    RegisterTask<IsDeadlineOver>("IsAiTimeOver", "m_aiTime");
    RegisterTask<IsDeadlineOver>("IsAniTimeOver", "m_aniTime");
    RegisterTask<IsDeadlineOver>("IsCdTimeOver", "m_cdTime");
    RegisterTask<IsDeadlineOver>("IsSheetTimeOver", "m_sheetTime");
    RegisterTask<IsDeadlineOver>("IsFlyTimeEnd", "m_flyTim");
    RegisterTask<IsTimeCountEnd>("IsTimeCountEnd");
    RegisterTask<IsAiTimeOverBefore>("IsAiTimeOverBefore");
    RegisterStep("IsAiTimeZero", IsAiTimeZero);
    // Has no class of its own: the name maps to the plain UnitTask.
    RegisterTask<UnitTask>("AcAimTime");

    RegisterStep("SetAiRandom", SetAiRandom);
    RegisterTask<IsAiRandom>("IsAiRandom");
    RegisterTask<SetAttactIndex>("SetAttactIndex");
    IsInt::Register("IsAttactIndex", "m_attactId", "m_index");

    RegisterStep("IsAiNeedChange", IsAiNeedChange);
    RegisterStep("IsAiAlwaysAim", IsAiAlwaysAim);
    RegisterStep("IsAiLoaded", IsAiLoaded);
    RegisterStep("IsCanAttack", IsCanAttack);
    RegisterStep("IsPlayerShoot", IsPlayerShoot);
    RegisterStep("SetAcAlert", SetAcAlert);
    RegisterStep("AcAlert", AcAlert);
    RegisterTask<IsNewWave>("IsNewWave");
    RegisterStep("IsFirstArrived", IsFirstArrived);
    RegisterTask<GetValueFromSheet>("GetValueFromSheet");
}

}  // namespace game
