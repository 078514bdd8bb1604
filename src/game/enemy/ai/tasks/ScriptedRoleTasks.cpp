// The tasks of a tree whose node carries a `BaseEnemy` and a `PathManager`.

#include "engine/navigation/NavAgent.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/scripted/BaseEnemy.h"
#include "game/player/role/RoleBehave.h"

namespace game {
namespace {

using engine::TaskType;

constexpr float kNear = 1.5f;

// Dereferences the component unchecked, so the node must carry a `BaseEnemy`. RoleBaseAction tests
// for one before PlayAction; the step functions below count on it.
BaseEnemy& Body(const UnitTask& task) {
    return *task.GetNode()->Require<BaseEnemy>();
}

const PathManager& Way(const UnitTask& task) {
    return *task.GetNode()->Require<PathManager>();
}

void SwitchAgent(const UnitTask& task, bool on) {
    task.GetNode()->Require<engine::NavAgent>()->SetEnabled(on);
}

/// Succeeds without acting when there is no body.
class RoleBaseAction : public UnitTask {
    Status OnTick() override {
        if (GetNode()->Get<BaseEnemy>()) PlayAction();
        return Status::Success;
    }

    virtual void PlayAction() = 0;
};

/// Lists a point behind each way point, unless there is a list already.
class RoleInit : public RoleBaseAction {
public:
    static void Describe(TaskType<RoleInit>& type) { type.Field("m_back_distance", &RoleInit::m_back_distance); }

private:
    void PlayAction() override {
        SharedVec3List& path = Var<SharedVec3List>("m_allTarget");
        // A second run leaves "m_lastTarget" alone as well as the list.
        if (!path.empty()) return;
        // Steps back against the way point's facing: a place at z = 10 that faces along +z gives z
        // = 8.5 at the default distance.
        for (const engine::Node* place : PathManager::FindWayPoints()) {
            path.push_back(place->Position() - place->Forward() * m_back_distance);
        }
        // Without way points the list is still empty, and back() would have no element to return.
        if (!path.empty()) Point("m_lastTarget") = path.back();
    }

    float m_back_distance = 1.5f;
};

class SetRoleMoveTarget : public RoleBaseAction {
    // Raises the index before the lookup, so from 0 the first run asks for point 1, and "WayIndex"
    // afterwards names the point being walked to. IsRoleArrived tests the point stored here.
    void PlayAction() override { Point("m_nextTarget") = Way(*this).GetMovePoint(++Int("WayIndex")); }
};

class RoleActByType : public RoleBaseAction {
public:
    static void Describe(TaskType<RoleActByType>& type) { type.Field("m_Acttype", &RoleActByType::m_Acttype); }

private:
    void PlayAction() override { Body(*this).RoleActbyType(m_Acttype); }

    GameDefine::RoleActionType m_Acttype{};
};

// Turns the agent on again after IsRoleArrived or IsRoleDead has turned it off. Unlike the role
// actions it makes no check for a body.
class SetNavMeshAgent : public UnitTask {
public:
    static void Describe(TaskType<SetNavMeshAgent>& type) {
        type.Field("IsEnableAgent", &SetNavMeshAgent::IsEnableAgent);
    }

private:
    Status OnTick() override {
        SwitchAgent(*this, IsEnableAgent);
        return Status::Success;
    }

    bool IsEnableAgent = false;
};

bool IsInShootRange(UnitTask& task) {
    return Body(task).GetTargetDis() < kNear;
}

// On arrival it also clears m_IsShoot, but leaves the agent running, which IsRoleArrived does not.
bool IsLastTarget(UnitTask& task) {
    if (!Body(task).CheckIsArrived(Way(task).GetlastPoint())) return false;
    Body(task).m_IsShoot = false;
    return true;
}

// A condition with side effects: arrival turns the agent off and clears m_IsArrived. Until then it
// returns before either step.
bool IsRoleArrived(UnitTask& task) {
    if (!Body(task).CheckIsArrived(task.Point("m_nextTarget"))) return false;
    SwitchAgent(task, false);
    Body(task).m_IsArrived = false;
    return true;
}

bool IsRoleDead(UnitTask& task) {
    // Reads and clears the flag in one step, so each raising of m_IsDead is answered with true
    // once.
    if (!std::exchange(Body(task).m_IsDead, false)) return false;
    SwitchAgent(task, false);
    return true;
}

// Takes the distance from `RoleBehave`, where IsInShootRange takes it from the body.
bool IsRoleRun(UnitTask& task) {
    return task.GetNode()->Require<RoleBehave>()->GetTargetDis() > kNear;
}

/// Succeeds while "m_TimeCount" is clear, and sets it.
bool IsTimeOver(UnitTask& task) {
    if (task.IsTiming("m_TimeCount")) return false;
    // Reached only when no count is running, so repeated calls do not prolong one.
    task.Float("m_TimeCount") = 2;
    return true;
}

}  // namespace

void RegisterScriptedRoleTasks() {
    engine::RegisterTask<RoleInit>("RoleInit");
    engine::RegisterTask<SetRoleMoveTarget>("SetRoleMoveTarget");
    engine::RegisterTask<RoleActByType>("RoleActByType");
    engine::RegisterTask<SetNavMeshAgent>("SetNavMeshAgent");
    RegisterStep("IsInShootRange", IsInShootRange);
    RegisterStep("IsLastTarget", IsLastTarget);
    RegisterStep("IsRoleArrived", IsRoleArrived);
    RegisterStep("IsRoleDead", IsRoleDead);
    RegisterStep("IsRoleRun", IsRoleRun);
    RegisterStep("IsTimeOver", IsTimeOver);
}

}  // namespace game
