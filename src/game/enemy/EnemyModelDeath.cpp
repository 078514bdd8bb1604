// How a unit's life ends.

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/camera/Camera.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/EffectOnBoss.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/BehaviorUtil.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/enemy/weapons/ShrapnelGun.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/RPGGun.h"
#include "game/player/role/PlayerData.h"

namespace game {

using engine::Vec3;
namespace EventBus = engine::EventBus;

namespace {

using enum BattleUtil::HitKind;

constexpr DropItem kKillItem{5001, 1};
constexpr DropItem kHeadItem{5002, 1};

// Decides who is credited: a partner's bullets and oil explosions count as the player's kills.
bool IsFromPlayersSide(DamageType type) {
    return type == DamageType::PlayerBullet || type == DamageType::PlayerExplosion ||
           type == DamageType::OilExplosion || type == DamageType::PartnerBullet;
}

// The layer test leaves out parts on "People", so a civilian's body part there never counts as a
// head.
bool StruckTheHead(const DamageInfo& damage) {
    const engine::Node* part = damage.m_hit && damage.m_hit->hit ? damage.m_hit->hit->GetNode() : nullptr;
    return part && part->Get<HitPoint>() && part->Layer() == Layers::Enemy;
}

/// Away from the camera, harder for a better hit and for a sniper rifle.
Vec3 BulletImpulse(int iscrit, const Vec3& hitPosition) {
    constexpr int kSniperRifle = static_cast<int>(GameDefine::EN_WPN_TYPE::E_SNIPE);
    const PlayerData* player = EventBus::Ask(EventName::GETPLAYERDATA);
    const bool heavy = player && player->WeaponData() && player->WeaponData()->wpn_type == kSniperRifle;
    // A head shot with a sniper rifle pushes with 8 * 2.5 = 20 and lifts with 4 * 1.5 = 6; the
    // weakest hit with another gun gives 5 and 2.
    const float push = (iscrit == HeadShot ? 8 : iscrit == CriticalHit ? 6 : 5) * (heavy ? 2.5f : 1);
    const float lift = (iscrit == HeadShot ? 4 : iscrit == CriticalHit ? 3 : 2) * (heavy ? 1.5f : 1);

    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 away = camera ? engine::Normalized(hitPosition - camera->GetNode()->Position()) : engine::kForward;
    // The vertical part of the direction is dropped in favour of the fixed lift, so a shot from
    // above still throws the body upwards.
    return {away.x * push, lift, away.z * push};
}

}  // namespace

void EnemyModel::Dead(int iscrit, const std::shared_ptr<DamageInfo>& damage) {
    if (m_dead) return;
    HideMarks();
    if (enemy_type == ZOMBIE_BOMB) {
        // A bomb zombie does not die here: its tree is told through the variable, m_dead stays
        // false, and neither ragdoll nor death event follows from this call.
        m_behaviorTree->Set("m_aiState", AiState::kBombZombieKilled);
        return;
    }

    // Must precede ThrowBody, since it makes the bodies non-kinematic, and a kinematic body does
    // not respond to forces.
    BasicDead();
    ThrowBody(iscrit, *damage);
    if (IsFromPlayersSide(damage->m_type)) {
        PlayerKilledHand(iscrit, *damage);
    } else if (damage->m_type != DamageType::AllExplosion && !IsCivilian()) {
        // No one's kill, but the wave must go on (docs/decisions.md). After the planted bomb it must not: that would
        // be a victory.
        EventBus::Send(EventName::ENEMYDEAD, this);
    }
}

// The exchange lets the first caller through and turns later ones away until SetData clears the
// flag.
void EnemyModel::BasicDead() {
    if (std::exchange(m_dead, true)) return;
    Stop();
    HideMarks();
    PlayDeadVoice();
    // The shorter delay lets GUIDE_FINISH go out before DelaySendDeadGuide starts the next
    // tutorial code.
    engine::Scheduler::After(this, "SendGuidEvent", 0.1f, [this] { SendGuidEvent(); });
    engine::Scheduler::After(this, "DelaySendDeadGuide", 0.15f, [this] { DelaySendDeadGuide(); });
    // Every kind, not the drone alone (docs/decisions.md): a body in mid-leap falls where it is struck.
    engine::Tweens::Kill(*GetNode());
    SetRagdoll(true);
    // Gives back the point that the unit held or was heading for, so it no longer stays claimed.
    RemoveOne(ClaimedSlots(), m_nextTarget);
    if (enemy_type == UAV) ExplodeDrone();
    DisappearLater();
    // Reaches the unit's own node only. The general ENEMYDEAD comes from Dead, PlayerKilledHand or
    // SelfDead, so calling BasicDead alone does not send it.
    EventBus::SendTo(GetNode(), EventName::ENEMYDEAD, this);
    BehaviorUtil::DeadHand(*this);
}

void EnemyModel::SelfDead() {
    if (m_dead) return;
    // Goes out before BasicDead, so a listener called from here still sees IsDead() as false; in
    // Dead the order is the other way round. No kill is counted and nothing is dropped.
    EventBus::Send(EventName::ENEMYDEAD, this);
    BasicDead();
}

void EnemyModel::RemoveSelf() {
    DisappearLater();
}

void EnemyModel::DisappearLater() {
    constexpr float kSeconds = 4;
    CallLater("Disappear", kSeconds, &EnemyModel::Disappear);
}

void EnemyModel::Disappear() {
    // Kinematic again first, so that physics does not carry the limp parts away from the parking
    // place.
    SetRagdoll(false);
    m_animator->GetNode()->SetActive(false);
    GetNode()->SetPosition(kParked);
}

void EnemyModel::Retire() {
    // Comes first, so that no delayed Disappear from an earlier death can reach the next life.
    CancelAllCalls();
    engine::Tweens::Kill(*GetNode());
    Stop();
    // Repeats part of Stop on purpose: for a bomb zombie, Stop returns before these two steps.
    m_loaded = false;
    m_animator->SetEnabled(false);
    m_behaviorTree->SetEnabled(false);
    HideMarks();
    DropHeldProjectiles();
    Disappear();
}

void EnemyModel::HideMarks() {
    if (m_namep) m_namep->SetActive(false);
    if (m_firealert) m_firealert->SetActive(false);
    if (m_shooter) m_shooter->ShowLaser(-1);
    ActiveEffect(false);
    if (auto* effects = GetNode()->Get<EffectOnBoss>()) {
        for (const char* id : {"dust", "shield", "warn"}) effects->SetEff(id, false);
    }
}

void EnemyModel::DropHeldProjectiles() {
    if (m_rpgGun) m_rpgGun->RemoveProjectile();
    if (m_shrapnelGun) m_shrapnelGun->ShrapnelDestoryByCustom();
    // The exchange empties the handle before Remove runs, so the same bomb cannot be returned
    // twice.
    if (m_FireBomb) ResoucesLoading::Instance().Remove(std::exchange(m_FireBomb, nullptr));
}

void EnemyModel::SetRagdoll(bool limp) {
    // Kinematic bodies follow the animation; limp ones are left to physics.
    for (engine::RigidBody* body : m_rigibodys) body->SetKinematic(!limp);
}

void EnemyModel::ThrowBody(int iscrit, const DamageInfo& damage) {
    constexpr float kBlastForce = 1000;
    constexpr float kBlastRadius = 10;
    constexpr float kBlastLift = 3;
    for (const BodyPoint* part : m_bodyPoint) {
        auto* body = part->GetNode()->Get<engine::RigidBody>();
        // In this test PlainHit goes with blasts, and the kinds below it with bullets. The push is
        // applied to every body part that has a rigid body; if the blast's item or the hit record
        // is missing, the unit simply collapses.
        if (body && iscrit == PlainHit && damage.m_attackItem) {
            body->ApplyBlast(kBlastForce, damage.m_attackItem->Position(), kBlastRadius, kBlastLift);
        } else if (body && iscrit < PlainHit && damage.m_hit) {
            body->ApplyImpulse(BulletImpulse(iscrit, damage.m_hit->hit_pos));
        }
    }
}

void EnemyModel::PlayDeadVoice() {
    constexpr float kSlowMotion = 0.5f;
    // Below half speed the voice is left out altogether.
    if (engine::Time::Scale() < kSlowMotion) return;
    const std::string take = std::to_string(engine::Random::Range(1, 3));
    // Model "2" is tested before the type, so it takes precedence over the boss voice. A take of 2
    // gives "player_die2" for an ordinary unit.
    const std::string voice = enemy_model == "2"         ? "player_femaledie" + take
                              : enemy_type == KINGSHIELD ? "BOSS_dw_die"
                                                         : "player_die" + take;
    AudioMusicManager::Play3DEffectByID(voice, m_Audio);
}

void EnemyModel::SendGuidEvent() {
    constexpr int kEnemyKilled = 7;
    EventBus::Send(EventName::GUIDE_FINISH, kEnemyKilled);
}

void EnemyModel::DelaySendDeadGuide() {
    // Text that is not a number counts as -1, meaning no tutorial. Both actions below may happen
    // for one death.
    const int code = engine::ParseInt(m_killed).value_or(-1);
    if (code != -1) EventBus::Send(EventName::GUIDE_START, code);
    if (m_guideKilled != -1) GuideManager::Instance().skipNext();
}

void EnemyModel::ExplodeDrone() {
    if (m_ef_expolsion) {
        // Left in the world where the drone blew up; the wreck is parked a while later.
        m_ef_expolsion->SetParent(nullptr);
        m_ef_expolsion->SetActive(true);
    }
    m_animator->GetNode()->SetActive(false);
}

void EnemyModel::PlayerKilledHand(int iscrit, const DamageInfo& damage) {
    // Only for display: any explosion of the player's shows as a head shot, while an oil explosion
    // needs a struck head.
    const bool headShot = damage.m_type == DamageType::PlayerExplosion || StruckTheHead(damage);
    EventBus::Send(EventName::ENEMYDEAD_SHOW, this, headShot ? 1 : 0);
    EventBus::Send(EventName::ENEMYDEAD, this);
    GameStatistics::addKillEnemyCount(1);
    EventBus::Send(EventName::DROPITEM, m_eDropItem);
    // The drop follows a different rule. A player's explosion of kind PlainHit earns kHeadItem,
    // but an oil explosion or a critical hit earns kKillItem. Either comes on top of the unit's
    // own m_eDropItem.
    const bool marksman = (iscrit == HeadShot || iscrit == PlainHit) && damage.m_type != DamageType::OilExplosion;
    EventBus::Send(EventName::DROPITEM, marksman ? kHeadItem : kKillItem);
}

}  // namespace game
