// What decides a battle besides killing: hostages, bombs and escapes.

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/BombModel.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/hud/CountDownCtrl.h"
#include "game/hud/CountDownView.h"

namespace game {
namespace {

using engine::Handle;
using engine::Node;

/// Null when the kidnapper's wave row names none, or the battle has no such person.
EnemyModel* HostageOf(const EnemyModel& kidnapper) {
    // Looked up afresh on each call, so that a hostage who has left the battle is not remembered.
    // An id of 0 or less means that there is none.
    const int id = GameModeManager::Instance().GetKidnapId(kidnapper.ID);
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    return id > 0 && spawner ? spawner->GetPeople(std::to_string(id)) : nullptr;
}

// Fails while the unit is not loaded or has no hostage. On success it changes two trees: hers
// learns that she has been taken, and the kidnapper's gets her node as "SurrenderGo".
bool kidnapInit(UnitTask& task) {
    EnemyModel* hostage = task.Unit().Loaded() ? HostageOf(task.Unit()) : nullptr;
    if (!hostage) return false;
    hostage->m_behaviorTree->Set("m_aiState", AiState::kHostageTaken);
    task.Var<Handle<Node>>("SurrenderGo") = hostage->GetNode();
    return true;
}

/// Whether she has stopped running and put her hands up.
bool IsHostageCaught(UnitTask& task) {
    const EnemyModel* hostage = HostageOf(task.Unit());
    return hostage && hostage->m_animator->IsInState("Surrender");
}

/// Makes the place a step behind the hostage the end of the kidnapper's path.
bool KidnapPeople(UnitTask& task) {
    const EnemyModel* hostage = HostageOf(task.Unit());
    if (!hostage) return false;
    const engine::Vec3 behind = hostage->GetNode()->Position() - hostage->GetNode()->Forward();
    task.Point("m_nextTarget") = behind;
    // With both points equal, `IsLastPoint` holds from now on, so reaching her counts as the end
    // of the path.
    task.Point("m_lastTarget") = behind;
    return true;
}

/// A dial that runs until it is out or the unit dies (docs/decisions.md).
class CountdownTask : public UnitTask {
protected:
    // Dials are kept by the name of the unit's node, so a unit has one at a time, and node names
    // must differ between units that count down together. The result may be null, which callers
    // have to check.
    CountDownView* StartDial(const engine::Vec3& position) {
        const std::string name = GetNode()->Name();
        CountDownCtrl::Instance().Close(name);
        // Dropping the old subscription first keeps a repeated start from handling one death
        // twice.
        UnlistenOn(GetNode(), EventName::ENEMYDEAD);
        ListenOn(GetNode(), EventName::ENEMYDEAD, [this, name] {
            UnlistenOn(GetNode(), EventName::ENEMYDEAD);
            CountDownCtrl::Instance().Close(name);
            OnUnitDead();
        });
        return CountDownCtrl::Instance().Create(Unit().item_power, position, name);
    }

    // Called once the dial is closed. A task overrides it when it has left something in the scene
    // to clear up.
    virtual void OnUnitDead() {}
};

// Ticks once and succeeds; the kill itself comes later, from the dial. Without a dial the threat
// still succeeds, but nothing follows it.
class DelayKill : public CountdownTask {
    Status OnTick() override {
        constexpr float kDialHeight = 0.5f;
        m_hostage = HostageOf(Unit());
        // Leaves before any dial is started, so no countdown runs without a victim.
        if (!m_hostage) return Status::Failure;

        GetNode()->LookAt(m_hostage->GetNode()->Position());
        m_hostage->m_behaviorTree->Set("m_aiState", AiState::kHostageThreatened);
        if (CountDownView* dial = StartDial(m_hostage->m_hitPoint->GetNode()->Position() + engine::kUp * kDialHeight)) {
            dial->m_onTimeover.Add(this, [this] { Execute(); });
        }
        return Status::Success;
    }

    void Execute() {
        // He may be dead but for the kill camera, or the battle may be over.
        if (!m_hostage || !Unit().Loaded() || Unit().Enemy_CurrentHp() <= 0) return;
        // The gun supplies only sound and flash. The hostage dies by the direct call below, so a
        // kidnapper without a gun kills her just the same.
        if (Shooter* gun = Unit().m_shooter) {
            gun->PlayFireSound();
            gun->ShowFireEffect(1);
        }
        m_hostage->BasicDead();
    }

    // Kept from the tick for `Execute`, which checks it again because she may be gone by the time
    // the dial runs out.
    Handle<EnemyModel> m_hostage;
};

// Plants the bomb and succeeds at once; the dial then decides. If time runs out first, `Detonate`
// sets it off. If the bomber dies first, `OnUnitDead` hides it.
class PlantBomb : public CountdownTask {
    Status OnTick() override {
        Node* node = engine::Instantiate("actor/common/Bomb");
        if (!node) return Status::Failure;
        // The bomb appears at the first body point, so the unit must have at least one.
        node->SetPosition(Unit().m_bodyPoint.at(0)->GetNode()->Position());
        BombModel* bomb = m_bomb = node->Require<BombModel>();
        bomb->SetModel(&Unit());

        if (CountDownView* dial = StartDial(Unit().m_hitPoint->GetNode()->Position())) {
            // This listener is tied to the bomb, while the one for the explosion is tied to the
            // task, whose state it needs.
            dial->m_onTimeStart.Add(bomb, [bomb] { bomb->OpenFlash(); });
            dial->m_onTimeover.Add(this, [this] { Detonate(); });
        }
        return Status::Success;
    }

    void Detonate() {
        // The handle is empty after a detonation, so a second call does nothing.
        if (!m_bomb || !Unit().Loaded() || Unit().Enemy_CurrentHp() <= 0) return;
        // The blast kills the bomber too, which must not count as defusing it.
        std::exchange(m_bomb, nullptr)->OpenExplode();
    }

    void OnUnitDead() override {
        // Still holding the bomb here means that it has not gone off. `Detonate` empties the
        // handle before the blast, so the bomber's death in that blast leaves the bomb visible.
        if (m_bomb) m_bomb->GetNode()->SetActive(false);
    }

    Handle<BombModel> m_bomb;
};

void EscapeSucess(UnitTask& task) {
    task.Unit().EscapeSucess();
}

void AcGameSucess(UnitTask& task) {
    EnemyModel* unit = &task.Unit();
    // Sent after a delay. The callback keeps a plain pointer to the unit, so it must not run once
    // the unit is gone.
    engine::Scheduler::After(unit, "SendGameSucess", 1,
                             [unit] { engine::EventBus::Send(EventName::GAMESUCESS_MODE, unit); });
}

void AcDestroy(UnitTask& task) {
    task.Unit().RemoveSelf();
}

// Destroys the node directly, whereas `AcDestroy` leaves the removal to the model.
void RemoveObject(UnitTask& task) {
    task.GetNode()->Destroy();
}

}  // namespace

void RegisterHostageTasks() {
    RegisterStep("kidnapInit", kidnapInit);
    RegisterStep("IsHostageCaught", IsHostageCaught);
    RegisterStep("KidnapPeople", KidnapPeople);
    engine::RegisterTask<UnitTask>("SurrenderInit");
    engine::RegisterTask<DelayKill>("DelayKill");
    engine::RegisterTask<PlantBomb>("PlantBomb");
    RegisterStep("EscapeSucess", EscapeSucess);
    RegisterStep("AcGameSucess", AcGameSucess);
    RegisterStep("AcDestroy", AcDestroy);
    RegisterStep("RemoveObject", RemoveObject);
}

}  // namespace game
