// Storms, venom, fire bombs, bursting and heavy blows.

#include "engine/base/Strings.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/weapons/Blows.h"
#include "game/enemy/weapons/FireBomb.h"
#include "game/enemy/weapons/PathHandle.h"
#include "game/enemy/weapons/StormSkill.h"
#include "game/enemy/weapons/ZombieBomb.h"

namespace game {
namespace {

using engine::Node;
using engine::TaskType;

// May return null, which both callers test before they set the effect up.
Node* SpawnAtHead(const UnitTask& task, std::string_view key) {
    return ResoucesLoading::Instance().Instantiate(key, task.Unit().m_hitPoint->GetNode()->Position());
}

bool AcPlayStormSkill(UnitTask& task) {
    // The target is only tested for, not handed on: without one no storm is taken from the pool,
    // and the step fails.
    Node* storm =
        GameModeManager::Instance().GetEnemyTarget(GameModeManager::Whole) ? SpawnAtHead(task, "Storm") : nullptr;
    if (!storm) return false;
    // InitSkill takes these by position, so the order of the columns matters. The unit goes along
    // as a plain pointer.
    storm->Require<StormSkill>()->InitSkill(task.Skill("param_2"), task.Skill("param_3"), task.Skill("param_4"),
                                            task.Skill("param_5"), task.Skill("param_6"), &task.Unit());
    return true;
}

bool AcSprayVenom(UnitTask& task) {
    constexpr float kSpeed = 30;
    const Node* target = task.Var<engine::Handle<Node>>("m_aimTarget");
    // Looks for the target first, so that a failed step leaves no venom behind in the scene.
    Node* venom = target ? SpawnAtHead(task, ResoucesLoading::SPRAYVENOM) : nullptr;
    if (!venom) return false;

    // Captures the component's pointer by value, because the callback is handed to the event's
    // receiver and must not refer to this function's locals.
    const auto burst = [landing = venom->Require<CreateZombieBomb>()](std::any info) { landing->CreateBomb(info); };
    // Addressed to this venom alone. The flight's end and the bomb's place are both read from the
    // target now, so they agree even if the target moves on during the flight.
    engine::EventBus::SendTo(venom, EventName::DOPATHHANDLE, PathHandleinfo{target->Position(), kSpeed}, burst,
                             CreateZombieBomb::BombInfo{task.Unit().enemyAI_ID, target->Position()});
    return true;
}

/// Puts a fire bomb in the unit's hand. The current skill names its item and its flight time.
class AcCreateFireBomb : public UnitTask {
public:
    static void Describe(TaskType<AcCreateFireBomb>& type) {
        type.Field("m_itemParam", &AcCreateFireBomb::m_itemParam);
        type.Field("m_param", &AcCreateFireBomb::m_param);
        type.Field("m_hangName", &AcCreateFireBomb::m_hangName);
    }

private:
    Status OnTick() override {
        // Comes before the removal below, so a unit without this hang point fails with its present
        // bomb untouched.
        Node* hand = FindHangPoint(*GetNode(), m_hangName);
        if (!hand) return Status::Failure;
        ResoucesLoading& pool = ResoucesLoading::Instance();
        // Gives back a bomb that was made but not thrown; otherwise the assignment below would
        // lose the only reference held here.
        pool.Remove(Unit().m_FireBomb);
        Unit().m_FireBomb = pool.Instantiate(ResoucesLoading::ENEMYFIREBOMB, hand->Position(),
                                             engine::LookRotation(GetNode()->Forward()));
        // The slot is null after a failed spawn, and AcFireFireBomb then does nothing.
        if (!Unit().m_FireBomb) return Status::Failure;
        // GetOrAdd accepts a node that already has the component, so the bomb has to be
        // initialised afresh each time it is made.
        Unit().m_FireBomb->GetOrAdd<FireBomb>()->initFireBomb(hand, DamageType::EnemyFireGround, LoadItem(),
                                                              Skill(m_param));
        return Status::Success;
    }

    // Scales a newly made item, so the unit's power is applied once for each bomb and does not
    // build up. With item_power 1.5, damage of 10 to 20 becomes 15 to 30.
    std::shared_ptr<ItemUseData> LoadItem() const {
        auto item = std::make_shared<ItemUseData>();
        // Skill values are numbers while items are looked up by text, hence the conversion.
        item->LoadDataById(engine::ToText(Skill(m_itemParam)));
        item->Item_damage_lower *= Unit().item_power;
        item->Item_damage_upper *= Unit().item_power;
        return item;
    }

    // Has no default, unlike the two below: the tree must name the column.
    std::string m_itemParam;
    std::string m_param = "param_4";
    std::string m_hangName = "Bip001 R Hand";
};

void AcFireFireBomb(UnitTask& task) {
    const engine::Vec3 target = task.Point("m_rpg_target");
    // The zero vector stands for "no target", so the exact origin cannot be aimed at. Either exit
    // leaves the bomb in the hand for a later try.
    if (target == engine::kZero || !task.Unit().m_FireBomb) return;
    // Empties the slot before the throw. A second call then finds nothing to throw, and the next
    // AcCreateFireBomb does not remove a bomb that is in flight.
    std::exchange(task.Unit().m_FireBomb, nullptr)->GetOrAdd<FireBomb>()->ThrowFireBomb(target);
}

// Fills an item by hand from the skill's columns instead of loading an item row. The caller must
// have ruled out "-1" as the skill.
void Burst(const EnemyModel& zombie, const std::string& skill) {
    auto blast = std::make_shared<ItemUseData>();
    blast->Item_ID = skill;
    blast->Item_type = static_cast<int>(GameDefine::EN_ITEM_TYPE::E_ZOMBIEBOMB);
    blast->Item_range = zombie.GetSkillFloatValue(skill, "param_1");
    // Both bounds are equal, so the damage has no spread.
    blast->Item_damage_lower = blast->Item_damage_upper = zombie.GetSkillFloatValue(skill, "param_2");
    blast->Shot_time = zombie.GetSkillFloatValue(skill, "param_4");
    blast->Shot_gap = zombie.GetSkillFloatValue(skill, "param_5");
    ZombieBomb::SetOff(zombie.GetNode()->Position(), std::move(blast));
}

/// A zombie without the skill dies all the same, only without a blast; left alive it could not be killed
/// (docs/decisions.md).
void AcZombieExplosion(UnitTask& task) {
    constexpr int kSelfDestruction = 13;
    EnemyModel& zombie = task.Unit();
    // Keeps a zombie that is already dead from bursting and being taken away a second time.
    if (zombie.IsDead()) return;
    const std::string skill = ZombieBomb::FindSkill(zombie.enemyAI_ID, kSelfDestruction);
    // The blast goes first because it reads the zombie's position and skill values, which should
    // be taken before the zombie disappears.
    if (skill != "-1") Burst(zombie, skill);
    zombie.SelfDead();
    zombie.Disappear();
    zombie.SetLoaded(false);
}

/// Strikes straight ahead after a delay, with the reach and damage that its variables hold by then, if the unit is
/// still in the fight (docs/decisions.md).
class SetRangeDamage : public UnitTask {
public:
    static void Describe(TaskType<SetRangeDamage>& type) {
        type.Field("m_beShakeCam", &SetRangeDamage::m_beShakeCam);
        type.Field("m_delay", &SetRangeDamage::m_delay);
        type.Field("m_sharedRadius", &SetRangeDamage::m_sharedRadius);
        type.Field("m_sharedDamage", &SetRangeDamage::m_sharedDamage);
    }

private:
    // Succeeds as soon as the blow is scheduled, so the result says nothing about a hit. The
    // callback uses this task's fields, and the task must still exist when the delay ends.
    Status OnTick() override {
        WhileAlive("RangeDamage", m_delay, [this] {
            // The order of the operands matters: the strike comes first and happens whatever
            // m_beShakeCam says. The other way round, switching the shake off would switch off the
            // damage too. A miss shakes nothing.
            if (StrikeRole(Unit(), *m_sharedRadius, *m_sharedDamage) && m_beShakeCam) ShakeCameraFrom(*GetNode());
        });
        return Status::Success;
    }

    bool m_beShakeCam = true;
    float m_delay = 0;
    engine::Bound<float> m_sharedRadius;
    engine::Bound<float> m_sharedDamage;
};

}  // namespace

// A tree that throws fire bombs needs AcCreateFireBomb to succeed before AcFireFireBomb, since the
// two meet only through the unit's m_FireBomb.
void RegisterSpecialAttackTasks() {
    RegisterStep("AcPlayStormSkill", AcPlayStormSkill);
    RegisterStep("AcSprayVenom", AcSprayVenom);
    engine::RegisterTask<AcCreateFireBomb>("AcCreateFireBomb");
    RegisterStep("AcFireFireBomb", AcFireFireBomb);
    RegisterStep("AcZombieExplosion", AcZombieExplosion);
    engine::RegisterTask<SetRangeDamage>("SetRangeDamage");
}

}  // namespace game
