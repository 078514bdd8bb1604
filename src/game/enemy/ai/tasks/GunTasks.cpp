// Aiming, firing, reloading and flinching.

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/battle/effects/MuzzleFlashOwer.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/ai/UnitTask.h"
#include "game/enemy/ai/tasks/Tasks.h"
#include "game/enemy/weapons/Shooter.h"

namespace game {
namespace {

using engine::TaskType;
using engine::Vec3;

// Seconds.
constexpr float kQuickFade = 0.1f;
// The slower fade is for reloads and relaxed poses; aiming, flinching and the clearing of a layer
// use the quick one.
constexpr float kSlowFade = 0.5f;

void Fade(const UnitTask& task, std::string_view state, float seconds) {
    task.Unit().m_animator->CrossFade(state, seconds);
}

// ---- Aiming

/// Turns the body as if it aimed from the head, and the muzzle exactly.
void AimAt(const UnitTask& task, const Vec3& target) {
    const EnemyModel& unit = task.Unit();
    engine::Node& root = *task.GetNode();
    // The body is turned by a root at its feet, so the target is lowered by the head's height
    // above that root. With the head at 1.6 and the target at 1.5, the root looks at -0.1, and the
    // line from the feet runs parallel to the one from the head.
    const float headHeight = std::abs(unit.m_hitPoint->GetNode()->Position().y - root.Position().y);
    root.LookAt(target - engine::kUp * headHeight);
    // This return skips the muzzle flash as well, so a unit that has a laser must also have a
    // muzzle flash.
    if (!unit.m_laserOwner) return;
    // Only the laser gets the sideways miss, which is measured along the world's right and not the
    // unit's.
    unit.m_laserOwner->GetNode()->LookAt(target - engine::kRight * task.Float("m_r_aim"));
    unit.m_MuzzleFlashOwer->GetNode()->LookAt(target);
}

/// At "m_aimTarget", which is the battle's target's head unless the tree has set another.
bool AcAimOther(UnitTask& task) {
    // A reference into the tree's variables: a head found here is stored, and later ticks go on
    // using it until the handle is empty again.
    auto& target = task.Var<engine::Handle<engine::Node>>("m_aimTarget");
    if (!target) target = GameModeManager::Instance().GetEnemyTarget(GameModeManager::Head);
    if (target) AimAt(task, target->Position());
    return target != nullptr;
}

void AcAimRpgTarget(UnitTask& task) {
    // The zero point stands for "no target kept yet"; the unit then stays turned as it is.
    if (task.Point("m_rpg_target") != engine::kZero) AimAt(task, task.Point("m_rpg_target"));
}

// Drawn when a pose is taken and not at each aim, so the laser keeps a steady miss while `AimAt`
// follows the target.
void DrawAimOffset(const UnitTask& task) {
    constexpr float kWidest = 0.3f;
    task.Float("m_r_aim") = engine::Random::Range(-kWidest, kWidest);
}

void TakeAimPose(const UnitTask& task, std::string_view state) {
    // Emptying both mask layers ends a reload or a flinch that would otherwise go on playing over
    // the new pose.
    for (std::string_view each : {state, {"DownMask.Empty0"}, {"DownMask2.Empty0"}}) Fade(task, each, kQuickFade);
}

/// Stands or crouches. To `fire`, a unit behind a cover always stands.
class AcPlayAim : public UnitTask {
public:
    static void Describe(TaskType<AcPlayAim>& type) { type.Field("fire", &AcPlayAim::fire); }

private:
    Status OnTick() override {
        DrawAimOffset(*this);
        // To fire, the chance is rolled only in the open: with a `shot_crouch` of 0.3, a roll of
        // 0.2 crouches and one of 0.5 stands. Without `fire` the place does not matter and
        // `aim_crouch` decides alone.
        const bool crouch = fire ? IsInTheOpen() && Roll(Unit().shot_crouch) : Roll(Unit().aim_crouch);
        // Mind the sense: 1 means crouching and 0 standing. `AcChangeBullet` reads it to choose
        // the reload that fits the pose.
        Int("m_stand") = crouch ? 1 : 0;
        TakeAimPose(*this, crouch ? "Base Layer.CrouchAimed" : "Base Layer.StandingAimed");
        return Status::Success;
    }

    bool IsInTheOpen() const {
        // Finds the record that `SetAiAllTarget` stored under this very point. A point without a
        // record does not count as open, so there the unit stands to fire.
        const Blindage* place = Var<SharedDicVec3>("m_allTargetDic").Find(Point("m_nextTarget"));
        return place && place->layer == Layers::Empty;
    }
    static bool Roll(float chance) { return engine::Random::Range(0.f, 1.f) < chance; }

    bool fire = false;
};

// Leaves "m_stand" alone, so a reload after this pose follows the last `AcPlayAim`.
void AcPlayRpgAim(UnitTask& task) {
    DrawAimOffset(task);
    TakeAimPose(task, "Base Layer.RpgAimed");
}

// ---- Firing

int MagazineSize(const UnitTask& task) {
    return static_cast<int>(task.Unit().m_weaponData.Weapon_magazine_size());
}

/// Fires even from an empty magazine; the tree decides when to reload.
void AcAttackOther(UnitTask& task) {
    // Passes the number of rounds already spent, so it has to come before the count drops. With a
    // magazine of 30, the first shot passes 0 and the second 1.
    if (Shooter* gun = task.Unit().m_shooter) gun->ShowEffect(MagazineSize(task) - task.Int("m_currentBulletCount"));
    task.Unit().Attack();
    --task.Int("m_currentBulletCount");
}

/// Only the sound and the motion; `AcChangeOver` fills the magazine.
void AcChangeBullet(UnitTask& task) {
    AudioMusicManager::Play3DEffectByID(task.Unit().m_weaponData.sound_reload, task.Unit().m_Audio);
    Fade(task, task.Int("m_stand") != 0 ? "DownMask2.CrouchReload" : "DownMask2.StandReload", kSlowFade);
}

void AcChangeOver(UnitTask& task) {
    task.Int("m_currentBulletCount") = MagazineSize(task);
}

/// Hides the laser and the muzzle flash unless told to show them.
class AcShowLaser : public UnitTask {
public:
    static void Describe(TaskType<AcShowLaser>& type) {
        type.Field("m_IsShowLaser", &AcShowLaser::m_IsShowLaser);
        type.Field("m_IsShowEffect", &AcShowLaser::m_IsShowEffect);
    }

private:
    Status OnTick() override {
        if (Shooter* gun = Unit().m_shooter) {
            // The gun is told 1 for on and -1 for off, never 0. Both flags are sent on every tick,
            // so a flag that the tree leaves unset switches its effect off.
            gun->ShowLaser(m_IsShowLaser ? 1 : -1);
            gun->ShowFireEffect(m_IsShowEffect ? 1 : -1);
        }
        return Status::Success;
    }

    bool m_IsShowLaser = false;
    bool m_IsShowEffect = false;
};

void AcHandAttack(UnitTask& task) {
    EnemyModel* unit = &task.Unit();
    // The payload is an `EnemyModel*` inside a `std::any`, so a listener must cast to exactly that
    // pointer type. This event goes to the unit's own node, the next one to everybody.
    engine::EventBus::SendTo(task.GetNode(), EventName::HAND_ATTACK, std::any(unit));
    engine::EventBus::Send(EventName::SHOW_ZOMBIE_ATTACK, unit, task.Int("m_attactId"));
}

// ---- Poses

/// Flinches for as long as "m_aiTime" runs: briefly after a plain hit, longer after any other.
void AcPlayHit(UnitTask& task) {
    // An "m_hit" of 0 gives the light flinch and 0.4 seconds; 1 or more gives the heavy one and
    // 1.1 seconds.
    const bool light = task.Int("m_hit") < 1;
    Fade(task, light ? "DownMask2.light5" : "DownMask2.heavy6", kQuickFade);
    // A moment on the game's clock, not a length of time: the wait is over once the clock has
    // passed it.
    task.Float("m_aiTime") = engine::Time::Now() + (light ? 0.4f : 1.1f);
}

// The mask layer empties faster than the body fades, so that the arms are free before the new pose
// has settled.
void Relax(const UnitTask& task, std::string_view state) {
    Fade(task, state, kSlowFade);
    Fade(task, "DownMask.Empty0", kQuickFade);
}

void AcPlayIdle(UnitTask& task) {
    Relax(task, "Base Layer.Idle");
}

void AcPlayMachiIdle(UnitTask& task) {
    Relax(task, "Base Layer.stand_jiqiang");
}

void AcPlayMachiWalk(UnitTask& task) {
    constexpr float kWalkingShare = 0.25f;
    Relax(task, "Base Layer.Walk");
    // An `enemy_speed` of 4 walks at 1. The slower speed lasts until another step sets it, as
    // `MoveToPoint` does.
    task.Unit().m_navMeshAgent->SetSpeed(task.Unit().enemy_speed * kWalkingShare);
    // Only switches the agent on; the destination has to come from another step.
    task.Unit().m_navMeshAgent->SetEnabled(true);
}

/// Waves the squad on, with one of two gestures or none, for as long as "m_aiTime" runs.
void AcPlaySummon(UnitTask& task) {
    // Whole draws leave out the upper bound, so this is 0 to 99: 30 in 100 for the first gesture,
    // 30 for the second and 40 for none.
    const int roll = engine::Random::Range(0, 100);
    const bool first = roll < 30;
    float seconds = 0;
    if (roll < 60) {
        task.Unit().m_animator->CrossFadeByShare(first ? "DownMask2.gesture_summon01" : "DownMask2.gesture_summon02",
                                                 0.5f);
        seconds = first ? 1 : 1.7f;
    }
    // Without a gesture this is the present moment, so the tree has nothing to wait for.
    task.Float("m_aiTime") = engine::Time::Now() + seconds;
}

}  // namespace

// The strings are the names that the tasks are registered under. A function may be renamed freely,
// but a changed string is a changed task name.
void RegisterGunTasks() {
    RegisterStep("AcAimOther", AcAimOther);
    RegisterStep("AcAimRpgTarget", AcAimRpgTarget);
    engine::RegisterTask<AcPlayAim>("AcPlayAim");
    RegisterStep("AcPlayRpgAim", AcPlayRpgAim);

    RegisterStep("AcAttackOther", AcAttackOther);
    RegisterStep("AcChangeBullet", AcChangeBullet);
    RegisterStep("AcChangeOver", AcChangeOver);
    // The same function under a second name: setting up the weapon comes down to filling its
    // magazine.
    RegisterStep("SetWeaponProperty", AcChangeOver);
    engine::RegisterTask<AcShowLaser>("AcShowLaser");
    // Bound to the plain base class, so the name is registered but adds no behaviour of its own.
    engine::RegisterTask<UnitTask>("AcShowWeapon");
    RegisterStep("AcHandAttack", AcHandAttack);

    RegisterStep("AcPlayHit", AcPlayHit);
    RegisterStep("AcPlayIdle", AcPlayIdle);
    RegisterStep("AcPlayMachiIdle", AcPlayMachiIdle);
    RegisterStep("AcPlayMachiWalk", AcPlayMachiWalk);
    RegisterStep("AcPlaySummon", AcPlaySummon);
}

}  // namespace game
