// The tasks of a tree whose node carries a `Cannon`.

#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/turret/Cannon.h"

namespace game {
namespace {

using engine::TaskType;
using GameDefine::CannonState;

// Requires a Cannon on the task's node, where IsCheckedTarget uses Get and can answer no.
Cannon& CannonOf(const UnitTask& task) {
    return *task.GetNode()->Require<Cannon>();
}

bool IsCheckedTarget(UnitTask& task) {
    return task.GetNode()->Get<Cannon>() != nullptr;
}

bool AICannonInit(UnitTask& task) {
    return CannonOf(task).Loaded();
}

/// Succeeds when there is any enemy at all, in the firing area or not.
bool AcScan(UnitTask& task) {
    // Without a target the step fails before the state changes, so a cannon that finds nothing
    // keeps the state it had.
    if (!CannonOf(task).GetScanTarget()) return false;
    CannonOf(task).ChangeCannonState(CannonState::S_Scan);
    return true;
}

class AcCannonAct : public UnitTask {
public:
    // Sets the state for a tree that leaves m_actType out, which lets one class serve three names:
    // AcCannonAct starts from S_None, AcCannonAim from S_Aim and AcCannonFire from S_Fire.
    explicit AcCannonAct(CannonState state) : m_actType(state) {}
    static void Describe(TaskType<AcCannonAct>& type) { type.Field("m_actType", &AcCannonAct::m_actType); }

private:
    Status OnTick() override {
        CannonOf(*this).ChangeCannonState(m_actType);
        return Status::Success;
    }

    CannonState m_actType;
};

/// Lasts `m_aiTime`; or, when `m_lowtime` is set to anything, the seconds in the item's column `m_uppertime`.
class SetCannonAiTimeBegin : public UnitTask {
public:
    static void Describe(TaskType<SetCannonAiTimeBegin>& type) {
        type.Field("m_aiTime", &SetCannonAiTimeBegin::m_aiTime);
        type.Field("m_lowtime", &SetCannonAiTimeBegin::m_lowtime);
        type.Field("m_uppertime", &SetCannonAiTimeBegin::m_uppertime);
    }

private:
    Status OnTick() override {
        // m_lowtime is just a switch here; its text is not looked up. With m_aiTime at 3 and
        // m_lowtime empty, the deadline is 3 seconds off.
        return SucceedIf(Begin("m_aiTime", m_lowtime.empty() ? m_aiTime : CannonOf(*this).getValueByName(m_uppertime)));
    }

    float m_aiTime = 0;
    std::string m_lowtime;
    std::string m_uppertime;
};

bool SetCannonAttackTimeBegin(UnitTask& task) {
    return task.Begin("m_aniTime", 1 / CannonOf(task).m_weaponData.Weapon_fire_rate());
}

// Takes the shot_gap value as it stands, without the random range and the 1 to 30 limits of
// SetCdTimeBegin.
bool SetCannonCdTimeBegin(UnitTask& task) {
    return task.Begin("m_cdTime", CannonOf(task).getValueByName("shot_gap"));
}

}  // namespace

// The begin steps write m_aiTime, m_aniTime and m_cdTime, the same names as the unit tasks, so
// IsAiTimeOver, IsAniTimeOver and IsCdTimeOver also serve a cannon's deadlines.
void RegisterTurretTasks() {
    RegisterStep("IsCheckedTarget", IsCheckedTarget);
    RegisterStep("AICannonInit", AICannonInit);
    RegisterStep("AcScan", AcScan);
    engine::RegisterTask<AcCannonAct>("AcCannonAct", CannonState::S_None);
    engine::RegisterTask<AcCannonAct>("AcCannonAim", CannonState::S_Aim);
    engine::RegisterTask<AcCannonAct>("AcCannonFire", CannonState::S_Fire);
    engine::RegisterTask<SetCannonAiTimeBegin>("SetCannonAiTimeBegin");
    RegisterStep("SetCannonAttackTimeBegin", SetCannonAttackTimeBegin);
    RegisterStep("SetCannonCdTimeBegin", SetCannonCdTimeBegin);
}

}  // namespace game
