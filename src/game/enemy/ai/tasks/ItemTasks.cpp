// Using the unit's item: grenades, rockets, shells and healing. All of them are aimed at "m_rpg_target".

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/Logger.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/weapons/ShrapnelGun.h"
#include "game/player/items/Grenades.h"
#include "game/player/items/RPGGun.h"
#include "game/player/role/Markers.h"

namespace game {
namespace {

using engine::Node;
using engine::TaskType;

constexpr const char* kNoLauncher = "get RPG Component failed!!";

// Null for a unit without a right hand. `AcThrowGrend` gives up in that case; the launcher steps
// pass the null on.
Node* HandOf(const UnitTask& task) {
    return task.Unit().m_rhand ? task.Unit().m_rhand->GetNode() : nullptr;
}

/// Keeps where the target is now: 1 its head, 2 its body, any other number its feet.
class SetAiRpgTarget : public UnitTask {
public:
    static void Describe(TaskType<SetAiRpgTarget>& type) { type.Field("m_head", &SetAiRpgTarget::m_head); }

private:
    Status OnTick() override {
        const Node* target = GameModeManager::Instance().GetEnemyTarget(m_head);
        // Keeps a position and not the node, so a shot fired later goes to where the target was at
        // this tick. When there is no target, the step fails and the old point stays.
        if (target) Point("m_rpg_target") = target->Position();
        return SucceedIf(target);
    }

    int m_head = GameModeManager::Body;  ///< A `GameModeManager::AimPoint`.
};

bool IsHaveItemId(UnitTask& task) {
    return task.Unit().GetItemValue() > 0;
}

class IsHaveItem : public UnitTask {
public:
    // The item is fixed at registration, which lets one class serve both "IsHaveRpg" and
    // "IsHaveLifeAdd".
    explicit IsHaveItem(int item) : m_item(item) {}

private:
    Status OnTick() override { return SucceedIf(Unit().GetItemValue() == m_item); }

    int m_item;
};

bool AcThrowGrend(UnitTask& task) {
    Node* hand = HandOf(task);
    Node* node =
        hand ? ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYGRENADE, hand->Position()) : nullptr;
    // Without a hand or a grenade nothing is thrown, and the alert would warn of nothing (docs/decisions.md).
    if (!node) return false;

    Grenades& grenade = *node->Require<Grenades>();
    // The grenade gets its hand, damage type and item data before the throw below makes use of
    // them.
    grenade.initGrenades(hand, DamageType::EnemyExplosion, task.Unit().m_itemData);
    engine::EventBus::Send(EventName::GRENDALERT);
    task.Unit().m_animator->CrossFade("DownMask.fire_grenade_right4", 0.1f);
    // The zero point stands for "no target kept", and no throw is ordered towards it.
    if (task.Point("m_rpg_target") != engine::kZero) grenade.ThrowGrenades(task.Point("m_rpg_target"));
    return true;
}

// ---- Rockets

/// Loads the launcher of a rocketeer, a drone or the cowboy.
class AcCreateRpg : public UnitTask {
public:
    static void Describe(TaskType<AcCreateRpg>& type) {
        type.Field("m_param", &AcCreateRpg::m_param);
        type.Field("m_hangName", &AcCreateRpg::m_hangName);
    }

private:
    Status OnTick() override {
        RPGGun* launcher = Unit().m_rpgGun;
        // A unit without a launcher succeeds too, so the tree can run this step for any unit.
        if (!launcher) return Status::Success;
        // These two load from the hand and the cowboy from a named point on his body. Other types
        // are left alone and still succeed.
        if (Unit().enemy_type == EnemyModel::RPG || Unit().enemy_type == EnemyModel::UAV) {
            launcher->initRPG(HandOf(*this), DamageType::EnemyExplosion, Unit().m_itemData);
        } else if (Unit().enemy_type == EnemyModel::COWBOY) {
            LoadAtHangPoint(*launcher);
        }
        return Status::Success;
    }

    void LoadAtHangPoint(RPGGun& launcher) const {
        Node* hangPoint = FindHangPoint(*GetNode(), m_hangName);
        // Without the named point the launcher stays unloaded and the step succeeds all the same.
        if (!hangPoint) return;
        launcher.initRPG(hangPoint, DamageType::EnemyExplosion, Unit().m_itemData);
        launcher.ResetRPGGunPos();
        launcher.ResetProjectPos();
        // The speed comes from the skill's column named by `m_param`, so the tree can choose
        // another column without a change here.
        launcher.SetflySpeed(Skill(m_param));
    }

    std::string m_param = "param_5";  ///< The skill's column that holds the cowboy's rocket's speed.
    std::string m_hangName = "rocketfirepoint";
};

// Quiet when there is no launcher, while `FireRPG` logs it. The point is passed on unchecked, so
// `SetAiRpgTarget` should have run before.
void AcRocketFire(UnitTask& task) {
    if (RPGGun* launcher = task.Unit().m_rpgGun) launcher->FireRPG(task.Point("m_rpg_target"));
}

// Logs a missing launcher and returns null, so a caller can look up, report and test in a single
// `if`. It serves rocket and shell launchers alike.
template <class Launcher>
Launcher* OrLog(const engine::Handle<Launcher>& launcher, const char* error) {
    if (!launcher) Logger::LogError(error);
    return launcher;
}

/// Takes out the launcher of a unit that does not always show it.
void InitRPG(UnitTask& task) {
    if (RPGGun* launcher = OrLog(task.Unit().m_rpgGun, kNoLauncher)) {
        // The launcher is switched on before it is set up, because such a unit may have been
        // carrying it hidden.
        launcher->GetNode()->SetActive(true);
        launcher->initRPG(HandOf(task), DamageType::EnemyExplosion, task.Unit().m_itemData);
    }
}

void FireRPG(UnitTask& task) {
    if (OrLog(task.Unit().m_rpgGun, kNoLauncher)) AcRocketFire(task);
}

void DestoryRPG(UnitTask& task) {
    if (RPGGun* launcher = OrLog(task.Unit().m_rpgGun, kNoLauncher)) launcher->RPGDestoryByCustom();
}

// ---- Shells

void AcCreateShrapnelGun(UnitTask& task) {
    // Has to come first: `m_shrapnelGun` is read only after this call has had its chance to set
    // it.
    task.Unit().initShrapnelGun();
    if (ShrapnelGun* launcher = OrLog(task.Unit().m_shrapnelGun, kNoLauncher)) {
        launcher->GetNode()->SetActive(true);
        launcher->InitShrapnelGun(HandOf(task), DamageType::EnemyExplosion, task.Unit().m_itemData);
    }
}

void AcFireShrapnel(UnitTask& task) {
    if (ShrapnelGun* launcher = OrLog(task.Unit().m_shrapnelGun, kNoLauncher)) {
        launcher->FireShrapnel(task.Point("m_rpg_target"));
    }
}

void AcDestoryShrapnel(UnitTask& task) {
    if (ShrapnelGun* launcher = OrLog(task.Unit().m_shrapnelGun, "get Shrapnel Component failed!!")) {
        launcher->ShrapnelDestoryByCustom();
    }
}

// ---- Healing

/// Heals each wounded enemy in reach, the healer included, once for every one of its colliders.
class AcCureEnemys : public UnitTask {
public:
    static void Describe(TaskType<AcCureEnemys>& type) { type.Field("m_radius", &AcCureEnemys::m_radius); }

protected:
    Status OnTick() override {
        // Read without a check, so the unit must have item data before this task runs.
        const ItemUseData& item = *Unit().m_itemData;
        bool healed = false;
        // The search yields colliders and not units, so a patient with three colliders in reach
        // comes up three times, with a new draw each time.
        for (const auto& collider :
             engine::Physics::Overlap(GetNode()->Position(), m_radius, Layers::Bit(Layers::Enemy))) {
            const EnemyModel* patient = collider->GetNode()->GetInParents<EnemyModel>();
            // The dead are not revived and the unhurt are passed over: of units at 0, 40 and 100
            // out of 100, only the one at 40 is healed.
            if (!patient || patient->Enemy_CurrentHp() <= 0 || patient->Enemy_CurrentHp() >= patient->enemy_HP)
                continue;
            const float share = engine::Random::Range(item.Item_damage_lower, item.Item_damage_upper);
            // Only an event is sent here; raising the health is left to whoever listens on the
            // patient's node.
            engine::EventBus::SendTo(patient->GetNode(), EventName::ADDENEMYHP, share);
            healed = true;
        }
        // Fails when nobody in reach was wounded, so the tree can turn to something else.
        return SucceedIf(healed);
    }

private:
    float m_radius = 100;
};

/// Heals with a medkit; with a rocket it merely succeeds.
class AcUseItem : public AcCureEnemys {
public:
    // Takes over the parent's fields, so "m_radius" can be set under this name as well.
    static void Describe(TaskType<AcUseItem>& type) { type.Inherit<AcCureEnemys>(); }

private:
    Status OnTick() override {
        const int item = Unit().GetItemValue();
        // A medkit runs the parent's healing and takes its result, a rocket succeeds without doing
        // anything, and any other item, or none, fails.
        return item == GameDefine::IntCURE_ID ? AcCureEnemys::OnTick() : SucceedIf(item == GameDefine::IntRPG_ID);
    }
};

}  // namespace

void RegisterItemTasks() {
    using engine::RegisterTask;

    RegisterTask<SetAiRpgTarget>("SetAiRpgTarget");
    RegisterStep("IsHaveItemId", IsHaveItemId);
    // The second argument reaches the constructor as the item to compare with.
    RegisterTask<IsHaveItem>("IsHaveRpg", GameDefine::IntRPG_ID);
    RegisterTask<IsHaveItem>("IsHaveLifeAdd", GameDefine::IntCURE_ID);
    RegisterStep("AcThrowGrend", AcThrowGrend);

    RegisterTask<AcCreateRpg>("AcCreateRpg");
    RegisterStep("AcRocketFire", AcRocketFire);
    RegisterStep("InitRPG", InitRPG);
    RegisterStep("FireRPG", FireRPG);
    RegisterStep("DestoryRPG", DestoryRPG);

    RegisterStep("AcCreateShrapnelGun", AcCreateShrapnelGun);
    RegisterStep("AcFireShrapnel", AcFireShrapnel);
    RegisterStep("AcDestoryShrapnel", AcDestoryShrapnel);

    RegisterTask<AcCureEnemys>("AcCureEnemys");
    RegisterTask<AcUseItem>("AcUseItem");
}

}  // namespace game
