// A boss's entrance, and the shield king's shield, axe and leap.

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/services/Tweens.h"
#include "game/battle/effects/EffectOnBoss.h"
#include "game/battle/effects/PlayEffectView.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/BossBar.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/ai/Places.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/weapons/AxeControl.h"
#include "game/enemy/weapons/Blows.h"
#include "game/player/items/RPGGun.h"
#include "game/player/role/Markers.h"

namespace game {
namespace {

using engine::Node;
using engine::TaskType;
using engine::Vec3;

// ---- Entrance

class SetBossInit : public UnitTask {
public:
    static void Describe(TaskType<SetBossInit>& type) { type.Field("m_delay", &SetBossInit::m_delay); }

private:
    // Sets off the whole entrance in one tick and succeeds at once, without waiting out the
    // seconds that the banner shows.
    Status OnTick() override {
        EnemyModel& boss = Unit();
        BossBar::Fill(boss);
        AudioMusicManager::Play3DEffectByID("BOSS_warning", boss.m_Audio);
        boss.m_animator->SetEnabled(true);
        engine::EventBus::Send(EventName::CROUCH, true);
        BossBar::ShowBanner(m_delay);
        // The cowboy's rockets seem to come from his own gun.
        if (boss.enemy_type == EnemyModel::COWBOY && boss.m_rpgGun)
            boss.m_rpgGun->GetNode()->Child(0)->SetActive(false);
        return Status::Success;
    }

    float m_delay = 1.5f;  ///< Seconds that the banner shows.
};

// The agent is readied on every attempt, but the bar and the animator wait until the unit is
// loaded. Failing until then lets the tree try this step again.
bool KingInit(UnitTask& task) {
    EnemyModel& king = task.Unit();
    ReadyAgent(king);
    if (!king.Loaded()) return false;
    BossBar::Fill(king);
    king.m_animator->SetEnabled(true);
    return true;
}

/// Skips any variable that the tree does not declare.
template <class T>
void Reset(const UnitTask& task, std::initializer_list<const char*> names, T value) {
    for (const char* name : names) task.Tree().Set(name, value);
}

void ResetKingData(UnitTask& task) {
    // The last argument decides the type that is written: 0 for int, 0.f for float, false for
    // bool. A name therefore has to stay in the list that matches the type of its variable, here
    // and in the two resets below.
    Reset(task, {"m_aiState", "m_guidspecial"}, 0);
    Reset(task, {"m_aiTime", "m_TimeCount", "m_inviccbleTime", "m_axeTime", "m_flyTim", "m_sheetTime"}, 0.f);
    // The zero point means "none", so AcThrowAxe throws nothing until "m_target" is set again.
    Reset(task, {"m_target", "m_to", "m_from"}, engine::kZero);
    Reset(task, {"m_camRot"}, engine::kNoRotation);
}

void ResetCowBoyData(UnitTask& task) {
    Reset(task, {"m_aiState", "m_currentBulletCount"}, 0);
    Reset(task, {"m_aiTime", "m_TimeCount", "m_aniTime", "m_sheetTime", "m_flyTim"}, 0.f);
    Reset(task, {"m_nextTarget", "m_lastTarget", "m_rpg_target"}, engine::kZero);
}

void ResetBossShooterData(UnitTask& task) {
    Reset(task, {"m_aiState", "m_currentBulletCount", "m_ActType", "m_ActTimes", "m_EnterState"}, 0);
    Reset(task,
          {"m_actionRandom", "m_changeRandom", "m_lastOtherTime", "m_TimeCount", "m_r_aim", "m_ActRandParam",
           "m_RandomAction", "m_RandomMin", "m_RandomMax", "m_AimTime", "m_TimeCountParam"},
          0.f);
    Reset(task, {"m_nextTarget", "m_lastTarget", "m_preTarget", "m_rpg_target"}, engine::kZero);
    Reset(task, {"m_AttackMove"}, false);
}

// MoveToTarget calls this on each tick of the flight, so the check keeps it from starting the
// crossfade anew once the boss is in the leap state.
void TakeLeapPose(const EnemyModel& boss) {
    constexpr const char* kLeap = "Base Layer.jump2";
    if (!boss.m_animator->IsInState(kLeap)) boss.m_animator->CrossFadeByShare(kLeap, 0.1f);
}

/// One step of a straight, quickening flight to the boss's first place. Fails until he has landed.
class MoveToTarget : public UnitTask {
public:
    static void Describe(TaskType<MoveToTarget>& type) {
        type.Field("m_speed", &MoveToTarget::m_speed);
        type.Field("m_aspeed", &MoveToTarget::m_aspeed);
    }

private:
    Status OnTick() override {
        constexpr float kCloseEnough = 0.1f;
        if (!Unit().Loaded()) return Status::Failure;
        const Node* place = FirstPlace(Unit());
        const Vec3 from = GetNode()->Position();
        // Also stores the goal in "m_target" for other tasks. Without a place the goal is where
        // the boss stands, so the distance is 0 and he lands on the spot in the first tick.
        const Vec3 to = Point("m_target") = place ? place->Position() : from;

        const float seconds = engine::Time::Delta();
        // The way covered under constant acceleration: the speed at the start of the tick plus
        // half of what the tick adds. With a speed of 4, a gain of 10 and a tick of 0.1 seconds,
        // this is (4 + 0.5) * 0.1 = 0.45 metres, and the speed then rises to 5.
        const float step = (m_speed + m_aspeed * seconds / 2) * seconds;
        // Looks at what would remain after this step. With 0.5 metres to go and a step of 0.45,
        // the remaining 0.05 is close enough, and Land puts him exactly on the place.
        if (engine::Distance(from, to) - step <= kCloseEnough) {
            // The exchange returns the old value, so the sound and the dust come with the first
            // arrival only. Later ticks of the same task just succeed.
            if (!std::exchange(m_arrived, true)) Land(to);
            return Status::Success;
        }
        TakeLeapPose(Unit());
        m_speed += m_aspeed * seconds;
        GetNode()->SetPosition(engine::MoveTowards(from, to, step));
        return Status::Failure;
    }

    void Land(const Vec3& place) const {
        AudioMusicManager::PlayEffectByID("BOSS_dw_pound", Unit().m_Audio);
        // The effects component is optional; a boss without it lands without dust.
        if (auto* effects = GetNode()->Get<EffectOnBoss>()) effects->PlayEffect("dust", 2);
        GetNode()->SetPosition(place);
    }

    // Metres a second. The tree supplies the starting value, and the flight itself then raises it
    // tick by tick.
    float m_speed = 0;
    float m_aspeed = 0;  ///< Metres a second gained each second.
    bool m_arrived = false;
};

// ---- Shield

/// 1 makes the other enemies invincible after a second, and 0 ends that at once. So does the king's death
/// (docs/decisions.md).
class SetKingShildStatu : public UnitTask {
public:
    static void Describe(TaskType<SetKingShildStatu>& type) {
        type.Field("m_sKingStatu", &SetKingShildStatu::m_sKingStatu);
    }

private:
    static constexpr const char* kRaise = "RaiseKingShield";

    // Numbers other than 0 and 1 change nothing, and the task still succeeds.
    Status OnTick() override {
        if (m_sKingStatu == 0) Lower();
        if (m_sKingStatu == 1) RaiseSoon();
        return Status::Success;
    }

    void RaiseSoon() {
        AudioMusicManager::PlayEffectByID("BOSS_dw_defense_2", Unit().m_Audio, 0.5f);
        // Scheduled under a name so that Lower can cancel it within the second. The king may leave
        // the fight while it waits, so he is checked again before the others become invincible.
        Unit().CallLater(kRaise, 1, [&king = Unit()] {
            if (!king.Loaded()) return;
            AudioMusicManager::Play3DEffectByID("BOSS_dw_defense_1", king.m_Audio);
            Apply(1);
        });
        // Drops the listener of an earlier raise first, so that raising the shield repeatedly does
        // not pile up calls of Lower.
        UnlistenOn(GetNode(), EventName::ENEMYDEAD);
        ListenOn(GetNode(), EventName::ENEMYDEAD, &SetKingShildStatu::Lower);
    }

    // Cancelling has to go with the reset: a raise still waiting out its second would otherwise
    // make the others invincible again after the shield is down.
    void Lower() {
        Unit().CancelCalls(kRaise);
        Apply(0);
    }

    static void Apply(int state) {
        if (EnemyBornManager* spawner = EnemyBornManager::Instance()) spawner->SetActiveEnemyStatu(state);
    }

    int m_sKingStatu = 0;
};

/// Whether more others stand than a parameter of the current skill asks for.
class IsShieldOk : public UnitTask {
public:
    static void Describe(TaskType<IsShieldOk>& type) { type.Field("m_param", &IsShieldOk::m_param); }

private:
    Status OnTick() override {
        const EnemyBornManager* spawner = EnemyBornManager::Instance();
        // The king counts among the active enemies, so one is taken off. With a parameter of 2,
        // four active enemies pass, as 3 > 2, and three do not.
        return SucceedIf(spawner && spawner->GetAvtiveEnemyCount() - 1 > Skill(m_param));
    }

    std::string m_param;
};

/// Strikes straight ahead after a delay. In the first level, the last such strike ends the battle.
/// Only while the king is still in the fight (docs/decisions.md).
class SetShieldDown : public UnitTask {
public:
    static void Describe(TaskType<SetShieldDown>& type) { type.Field("m_delay", &SetShieldDown::m_delay); }

private:
    Status OnTick() override {
        // Reach and damage are read now and carried along, so a change of the current skill during
        // the delay does not alter this blow. The task itself succeeds without waiting for it.
        WhileAlive("ShieldStrike", m_delay,
                   [this, reach = Skill("param_5"), damage = Skill("param_6")] { Strike(reach, damage); });
        return Status::Success;
    }

    void Strike(float reach, float damage) const {
        constexpr int kPartingBlow = 2;
        const bool hit = StrikeRole(Unit(), reach, damage);
        // Does not depend on the hit: the event goes out even when the blow misses, while the
        // camera shakes only for a blow that lands.
        if (Int(GameDefine::GUIDSPECIAL) == kPartingBlow) {
            // The escape counts as played once the level's ending has stored it, with the win.
            engine::EventBus::Send(EventName::LEVEL1_GUID_OVER);
        }
        if (hit) ShakeCameraFrom(*GetNode());
    }

    float m_delay = 0;
};

// ---- Axe

/// Starts "m_axeTime": the time to the target at the speed in a column of one fixed skill.
class SetAxeTimeBegin : public UnitTask {
public:
    static void Describe(TaskType<SetAxeTimeBegin>& type) {
        type.Field("m_head", &SetAxeTimeBegin::m_head);
        type.Field("m_skillId", &SetAxeTimeBegin::m_skillId);
        type.Field("m_param", &SetAxeTimeBegin::m_param);
    }

private:
    Status OnTick() override {
        const Node* target = GameModeManager::Instance().GetEnemyTarget(m_head);
        const float speed = Unit().GetSkillFloatValue(m_skillId, m_param);
        // The speed is a divisor below, so a cell of 0 or less fails the task, as a missing target
        // does.
        if (!target || speed <= 0) return Status::Failure;
        // Fails as well while "m_axeTime" is still set, because Begin leaves a running deadline
        // alone. At a distance of 12 metres and a speed of 8, the deadline lies 1.5 seconds ahead.
        return SucceedIf(Begin("m_axeTime", engine::Distance(GetNode()->Position(), target->Position()) / speed));
    }

    int m_head = GameModeManager::Head;  ///< A `GameModeManager::AimPoint`.
    std::string m_skillId;
    std::string m_param;
};

void AcThrowAxe(UnitTask& task) {
    const EnemyModel& king = task.Unit();
    king.m_animator->CrossFadeByShare("Base Layer.atk", 0.1f);
    // The swing has already started above, so without a target the king still moves his arm but no
    // axe appears.
    if (task.Point("m_target") == engine::kZero) return;

    Node* axe = ResoucesLoading::Instance().Instantiate(ResoucesLoading::AXE_KINGSHIELD_BOSS,
                                                        king.m_rhand->GetNode()->Position(),
                                                        engine::LookRotation(task.GetNode()->Forward()));
    if (!axe) return;
    // An axe that already carries the control keeps it, so it does not end up with two.
    axe->GetOrAdd<AxeControl>()->ThrowAxe(task.Point("m_target"), task.Skill("param_6"), task.Skill("param_5"),
                                          task.Skill("param_4"));
}

// Fails until the deadline from SetAxeTimeBegin has passed, then forgets the target, so that
// AcThrowAxe needs a new one. If no deadline was set, End counts it as passed and the target is
// cleared at once.
bool SetAxeEnd(UnitTask& task) {
    if (!task.End("m_axeTime")) return false;
    task.Point("m_target") = engine::kZero;
    return true;
}

// ---- Leap

/// Marks the role's place, and keeps a point before him in "m_to" and the boss's own in "m_from".
class SetCrackWarn : public UnitTask {
public:
    static void Describe(TaskType<SetCrackWarn>& type) {
        type.Field("m_effId", &SetCrackWarn::m_effId);
        type.Field("m_delay", &SetCrackWarn::m_delay);
    }

private:
    Status OnTick() override {
        Node* role = GameModeManager::Instance().GetEnemyTargetRoot();
        if (!role) return Status::Failure;
        PlayEffectView::Play(m_effId, m_delay, *role, engine::kNoRotation);
        // Both points are fixed at this moment. The role can move on while the mark shows, and
        // JumpToTarget still heads for the place stored here.
        Point("m_to") = role->Position() + role->Forward() * Skill("param_4");
        Point("m_from") = GetNode()->Position();
        return Status::Success;
    }

    std::string m_effId;
    float m_delay = 0;  ///< Seconds that the mark shows.
};

// Leaps between the two points that SetCrackWarn stored, so that task has to run first. A tween
// does the moving; the task only starts it and succeeds in the same tick, while the boss is still
// in the air.
class JumpToTarget : public UnitTask {
public:
    static void Describe(TaskType<JumpToTarget>& type) {
        type.Field("m_bToTar", &JumpToTarget::m_bToTar);
        type.Field("m_high", &JumpToTarget::m_high);
    }

private:
    Status OnTick() override {
        const Vec3 from = GetNode()->Position();
        const Vec3 to = Point(m_bToTar ? "m_to" : "m_from");
        Vec3 apex = engine::Lerp(from, to, 0.5f);
        // Measured from the height of the start, not from the midpoint between start and goal. A
        // leap of 10 metres with m_high at 0.3 puts the middle point 3 metres above where the boss
        // stands.
        apex.y = from.y + engine::Distance(from, to) * m_high;

        TakeLeapPose(Unit());
        // Ends any tween still running on the node, which would otherwise compete with the new
        // path for its position.
        engine::Tweens::Kill(*GetNode());
        engine::Tweens::Path(*GetNode(), {apex, to}, Skill("param_3")).Eased(engine::Ease::Linear);
        return Status::Success;
    }

    // A leap there and back takes two of these tasks, one with true and then one with false.
    // "m_from" is not written here, so it still holds the starting place for the way back.
    bool m_bToTar = false;  ///< To "m_to", or else back to "m_from".
    float m_high = 0;       ///< The height, as a share of the distance.
};

}  // namespace

// Binds each name to its task. Tasks with fields or memory are classes and go through
// RegisterTask, while plain functions go through RegisterStep. The strings are what a tree refers
// to, so renaming a class is harmless, but changing its string breaks the link.
void RegisterBossTasks() {
    using engine::RegisterTask;

    RegisterTask<SetBossInit>("SetBossInit");
    RegisterStep("KingInit", KingInit);
    RegisterStep("ResetKingData", ResetKingData);
    RegisterStep("ResetCowBoyData", ResetCowBoyData);
    RegisterStep("ResetBossShooterData", ResetBossShooterData);
    RegisterTask<MoveToTarget>("MoveToTarget");

    RegisterTask<SetKingShildStatu>("SetKingShildStatu");
    RegisterTask<IsShieldOk>("IsShieldOk");
    RegisterTask<SetShieldDown>("SetShieldDown");

    RegisterTask<SetAxeTimeBegin>("SetAxeTimeBegin");
    RegisterStep("AcThrowAxe", AcThrowAxe);
    RegisterStep("SetAxeEnd", SetAxeEnd);
    RegisterTask<SetCrackWarn>("SetCrackWarn");
    RegisterTask<JumpToTarget>("JumpToTarget");
}

}  // namespace game
