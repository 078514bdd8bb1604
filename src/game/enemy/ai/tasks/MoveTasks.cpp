// Sending a unit to "m_nextTarget", and telling when it is there. A move succeeds at once and goes on by itself.

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/services/Tweens.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"

namespace game {
namespace {

using engine::TaskType;

// Shared by walkers, who measure along their path, and flyers, who measure in a straight line.
constexpr float kArrivalDistance = 0.5f;

/// A unit without any point stays where it is, rather than head for the origin (docs/decisions.md).
engine::Vec3 Destination(const UnitTask& task) {
    const engine::Vec3 point = task.Point("m_nextTarget");
    // The zero point stands for "no point chosen". The unit's own position takes its place, which
    // makes the move one of no length.
    return point == engine::kZero ? task.GetNode()->Position() : point;
}

void MoveToPoint(UnitTask& task) {
    engine::NavAgent& agent = *task.Unit().m_navMeshAgent;
    // Sets the full speed again, undoing an earlier `AcMoveSpeed` or `AcPlayMachiWalk`.
    agent.SetSpeed(task.Unit().enemy_speed);
    // `AcStop` may have switched the agent off, so it is switched on before it gets its
    // destination.
    agent.SetEnabled(true);
    agent.SetDestination(Destination(task));
}

void AcMove(UnitTask& task) {
    // Two layers change together: the legs begin to run, and the mask is emptied so that no
    // earlier gesture plays on over them.
    task.Unit().m_animator->CrossFadeByShare("Base Layer.Run", 0.1f);
    task.Unit().m_animator->CrossFadeByShare("DownMask.Empty0", 0.1f);
    MoveToPoint(task);
}

void AcStop(UnitTask& task) {
    // A stopped unit no longer counts as arrived, because `IsArriveDestination` asks for an
    // enabled agent.
    task.Unit().m_navMeshAgent->SetEnabled(false);
}

class MoveToPointByType : public UnitTask {
public:
    enum MoveType { T_Flash, T_Move };

    static void Describe(TaskType<MoveToPointByType>& type) {
        // The names stand in the order of the enum's values; a new value needs its name in the
        // same place.
        type.Choice("m_moveType", &MoveToPointByType::m_moveType, {"T_Flash", "T_Move"});
    }

private:
    Status OnTick() override {
        if (m_moveType == T_Move) {
            MoveToPoint(*this);
        } else {
            // The agent is stopped before the jump, so that it does not go on walking to its old
            // destination. It stays off until a later move switches it on.
            AcStop(*this);
            GetNode()->SetPosition(Destination(*this));
        }
        return Status::Success;
    }

    MoveType m_moveType = T_Flash;
};

class AcMoveSpeed : public UnitTask {
public:
    static void Describe(TaskType<AcMoveSpeed>& type) { type.Field("AgentSpeed", &AcMoveSpeed::AgentSpeed); }

private:
    Status OnTick() override {
        // Zero means "leave the speed as it is". Run this after `MoveToPoint`, which would
        // otherwise put `enemy_speed` back.
        if (AgentSpeed != 0) GetNode()->Require<engine::NavAgent>()->SetSpeed(AgentSpeed);
        return Status::Success;
    }

    float AgentSpeed = 0;
};

/// Takes the pose of `m_target`, or without one stands unturned at `m_targetPos`.
class AcSetPosition : public UnitTask {
public:
    static void Describe(TaskType<AcSetPosition>& type) {
        type.Field("m_target", &AcSetPosition::m_target);
        type.Field("m_targetPos", &AcSetPosition::m_targetPos);
    }

private:
    Status OnTick() override {
        const engine::Node* target = *m_target;
        GetNode()->SetPosition(target ? target->Position() : *m_targetPos);
        GetNode()->SetRotation(target ? target->Rotation() : engine::kNoRotation);
        return Status::Success;
    }

    engine::Bound<engine::Handle<engine::Node>> m_target;
    // With neither field set, the unit is put at the origin; `Destination` and its rule for the
    // zero point are not used here.
    engine::Bound<engine::Vec3> m_targetPos{engine::kZero};
};

/// Turns as the last place of the unit's path is turned.
bool FixRotation(UnitTask& task) {
    const std::vector<std::string>& numbers = task.Unit().attack_pos;
    // Fails, with the unit unturned, when the path is empty or its last place is not in the scene.
    const engine::Node* place = numbers.empty() ? nullptr : engine::Scene::Find(PlaceName(numbers.back()));
    if (place) task.GetNode()->SetRotation(place->Rotation());
    return place != nullptr;
}

/// Looks from the unit's feet at the role's. Blows travel that line; aiming at his head would send them into the
/// ground.
void AcFaceRole(UnitTask& task) {
    if (const engine::Node* role = GameModeManager::Instance().GetEnemyTargetRoot()) {
        task.GetNode()->LookAt(role->Position());
    }
}

void FlyMoveToPoint(UnitTask& task) {
    constexpr float kFlightSeconds = 5;
    // Ends an earlier flight first; otherwise two tweens would pull the same node to different
    // points.
    engine::Tweens::Kill(*task.GetNode());
    // The time is fixed, so the speed follows from the distance: 10 metres average 2 metres a
    // second, and 50 metres average 10. `enemy_speed` plays no part.
    engine::Tweens::Move(*task.GetNode(), Destination(task), kFlightSeconds).Eased(engine::Ease::InOutQuart);
}

bool IsArriveDestination(UnitTask& task) {
    const engine::NavAgent& agent = *task.GetNode()->Require<engine::NavAgent>();
    // The order matters. Just after a new destination the path is still pending, and a distance
    // read then would not belong to it. A path that is not complete does not count as arrival,
    // however little of it remains.
    return agent.IsEnabled() && !agent.IsPathPending() && agent.IsPathComplete() &&
           agent.RemainingDistance() <= kArrivalDistance;
}

void TellTutorialOfArrival(const EnemyModel& unit) {
    // Text that is not a number becomes -1, which sends nothing, just like a written -1. An
    // `m_arrived` of "7" starts the guide with 7.
    const int code = engine::ParseInt(unit.m_arrived).value_or(-1);
    if (code != -1) engine::EventBus::Send(EventName::GUIDE_START, code);
}

/// Announces the arrival every time that it succeeds.
bool IsAiArrived(UnitTask& task) {
    if (!IsArriveDestination(task)) return false;
    TellTutorialOfArrival(task.Unit());
    if (task.Unit().enemy_type == EnemyModel::PEOPLE) engine::EventBus::Send(EventName::PEOPLE_ARRIVED);
    return true;
}

bool IsFlyAiArrived(UnitTask& task) {
    // A flyer is moved by a tween and not by an agent, so there is no path to ask, only the
    // distance to the point.
    if (engine::Distance(task.GetNode()->Position(), task.Point("m_nextTarget")) > kArrivalDistance) return false;
    TellTutorialOfArrival(task.Unit());
    return true;
}

}  // namespace

void RegisterMoveTasks() {
    using engine::RegisterTask;

    RegisterStep("AcMove", AcMove);
    RegisterStep("MoveToPoint", MoveToPoint);
    // The same move under a second name. Unlike `AcMove` it fades to no run, so the tree has to
    // choose the animation itself.
    RegisterStep("ZombieAcMove", MoveToPoint);
    RegisterTask<MoveToPointByType>("MoveToPointByType");
    RegisterTask<AcMoveSpeed>("AcMoveSpeed");
    RegisterStep("AcStop", AcStop);
    RegisterTask<AcSetPosition>("AcSetPosition");
    RegisterStep("FixRotation", FixRotation);
    RegisterStep("AcFaceRole", AcFaceRole);
    RegisterStep("FlyMoveToPoint", FlyMoveToPoint);

    RegisterStep("IsArriveDestination", IsArriveDestination);
    RegisterStep("IsAiArrived", IsAiArrived);
    RegisterStep("IsFlyAiArrived", IsFlyAiArrived);
}

}  // namespace game
