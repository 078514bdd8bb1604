/*
 * Pairs a launcher with the shell that it fires. ShrapnelGun takes a shell from the pool, carries
 * it, and speaks to it only by the events CREATE_RPG and RPG_FIRE, in that order. Shrapnel answers
 * them: it leaves the gun with a random kink, flies ahead each frame, homes in for a limited time
 * and explodes. Once fired, the shell no longer belongs to the gun and gives itself back to the
 * pool.
 */
#include "game/enemy/weapons/ShrapnelGun.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/player/items/RPGProjectile.h"

namespace game {

using engine::Node;
using engine::Vec3;
namespace EventBus = engine::EventBus;

void ShrapnelGun::Init() {
    GetNode()->SetLocalPose(engine::kZero, engine::Euler(90, 90, 0));
}

void ShrapnelGun::InitShrapnelGun(Node* righthand, DamageType type, std::shared_ptr<ItemUseData> item) {
    if (righthand) {
        GetNode()->SetParent(righthand);
        GetNode()->SetLocalScale(Vec3{0.8f});
    } else {
        Logger::LogWarning("_righthand is null");
    }
    // With any other damage type the gun is only put in the hand, and no shell is loaded.
    if (type != DamageType::EnemyExplosion && type != DamageType::PlayerExplosion) return;

    ResoucesLoading& pool = ResoucesLoading::Instance();
    // A shell that was loaded but not fired goes back first, or loading again would lose track of
    // it.
    pool.Remove(m_ShrapnelProjectile);
    m_ShrapnelProjectile = pool.Instantiate(type == DamageType::EnemyExplosion ? ResoucesLoading::SHRAPNEL_ENEMY
                                                                               : ResoucesLoading::RPG_PRO);
    if (!m_ShrapnelProjectile) return;
    m_ShrapnelProjectile->SetParent(GetNode());
    m_ShrapnelProjectile->SetLocalPose({-0.085f, 0, 0.5f}, engine::kNoRotation);
    // Sent after the shell is in place, because Shrapnel::SetData takes the position at that
    // moment as the start from which the flight is measured.
    EventBus::SendTo(m_ShrapnelProjectile, EventName::CREATE_RPG, type, std::move(item));
}

void ShrapnelGun::FireShrapnel(Vec3 target) {
    // A zero vector means the sight point, so the world's origin itself cannot be given as a
    // target.
    if (target == engine::kZero) target = EventBus::Ask(EventName::GETSIGHTPOINT);
    // Emptying the handle makes a second call without reloading do nothing, and keeps
    // ShrapnelDestoryByCustom from taking back a shell in flight.
    if (const Node* shell = std::exchange(m_ShrapnelProjectile, nullptr)) {
        // The flame copies the shell's pose, so it must be placed before RPG_FIRE turns and moves
        // the shell.
        ShowFlame(*shell);
        EventBus::SendTo(shell, EventName::RPG_FIRE, target);
    }
}

void ShrapnelGun::ShrapnelDestoryByCustom() {
    ResoucesLoading::Instance().Remove(std::exchange(m_ShrapnelProjectile, nullptr));
    HideFlame();
    GetNode()->SetActive(false);
}

/// Borrowed for each shot, since the end of a battle takes back everything that the pool has lent
/// (docs/decisions.md).
void ShrapnelGun::ShowFlame(const Node& shell) {
    constexpr float kSeconds = 0.2f;
    // Also cancels the pending call of the last shot. Otherwise a second shot 0.1 s after the
    // first would lose its flame after 0.1 s instead of 0.2.
    HideFlame();
    m_fireEf =
        ResoucesLoading::Instance().Instantiate(ResoucesLoading::ROCKET_FIREEF, shell.Position(), shell.Rotation());
    CallLater("HideFlame", kSeconds, &ShrapnelGun::HideFlame);
}

void ShrapnelGun::HideFlame() {
    CancelCalls("HideFlame");
    ResoucesLoading::Instance().Remove(std::exchange(m_fireEf, nullptr));
}

void Shrapnel::OnCreate() {
    m_RPGTail = GetNode()->GetInChildren<RPGTail>(engine::Search::IncludeInactive);
    ListenOn(GetNode(), EventName::CREATE_RPG, &Shrapnel::SetData);
    ListenOn(GetNode(), EventName::RPG_FIRE, &Shrapnel::FireShrapnel);
}

void Shrapnel::SetData(DamageType type, std::shared_ptr<ItemUseData> item) {
    m_damageType = type;
    m_itemData = std::move(item);
    // A pooled shell may have flown before, so the flight flag and the homing time start afresh.
    m_IsFire = false;
    m_AimTimeCount = 0;
    m_pos = GetNode()->Position();
    m_RPGTail->SetActivity(false);
}

void Shrapnel::FireShrapnel(Vec3 target) {
    Node& node = *GetNode();
    ResoucesLoading::Instance().RestParent(&node);
    AudioMusicManager::PlayEffectByID("fight_rocket", node.Get<engine::SoundSource>());
    m_target = target;
    m_IsFire = true;

    // The kink's axes are the shell's right and up directions as the world sees them, taken as axes of the shell's
    // own frame. So a shell facing along world forward dips, one facing back rises and one facing sideways only
    // rolls: where the kink leads depends on which way the enemy faces the player. On the battlefields the enemies
    // face back along world forward, so their shells rise before they home in.
    node.LookAt(target);
    // The axis is read just before each turn, so in the two-part kinks the second axis already
    // includes the first turn.
    const auto turn = [&node](float degrees, const Vec3& axis) { node.Rotate(engine::AngleAxis(degrees, axis)); };
    switch (engine::Random::Range(1, 4)) {
        case 1:
            turn(40, node.Right());
            break;
        case 2:
            turn(10, node.Up());
            turn(30, node.Right());
            break;
        default:
            turn(-10, node.Up());
            turn(30, node.Right());
            break;
    }
    node.Translate(engine::kForward * 0.5f);
    m_RPGTail->SetActivity(true);
}

void Shrapnel::OnFrame() {
    constexpr float kSpeed = 10;
    if (!m_IsFire) return;
    Node& node = *GetNode();
    node.Translate(engine::kForward * kSpeed * engine::Time::Delta());

    // The straight distance from the start, not the length of the path flown.
    const float flown = engine::Distance(node.Position(), m_pos);
    if (flown > m_ChangeDis) HomeIn();
    // Three things end the flight: too great a distance, an obstacle close ahead, or coming within
    // a metre of the point given at firing. HomeIn may have just turned the shell, so the obstacle
    // test looks along the new heading.
    if (flown > m_CheckDistence || IsAtObstacle() || engine::Distance(node.Position(), m_target) < 1) DoExplosion();
}

void Shrapnel::HomeIn() {
    // Homing time adds up over the whole flight; once m_AimTime is used up, the shell keeps its
    // last heading. Until then it follows the target's present position, not m_target.
    if (m_AimTimeCount >= m_AimTime) return;
    m_AimTimeCount += engine::Time::Delta();
    const Node* target = GameModeManager::Instance().GetEnemyTarget(GameModeManager::Body);
    GetNode()->LookAt(target ? target->Position() : engine::kZero);
}

bool Shrapnel::IsAtObstacle() const {
    using engine::Physics;
    constexpr float kLookAhead = 5;
    const Vec3 position = GetNode()->Position();
    const Vec3 heading = GetNode()->Forward();

    std::optional<engine::CastHit> hit;
    // An enemy's shell is stopped by what blocks enemies. Any other looks first for an enemy with
    // a wide sphere, and casts the ray only if that finds none.
    if (m_damageType == DamageType::EnemyExplosion) {
        hit = Physics::CastRay(position, heading, kLookAhead, Layers::Mask::EnemyBlockers);
    } else {
        hit = Physics::CastSphere(position, 1.2f, heading, 0.1f, Layers::Bit(Layers::Enemy));
        if (!hit) hit = Physics::CastRay(position, heading, kLookAhead, Layers::Mask::PlayerBlockers);
    }
    // The ray sees 5 m ahead, but only a hit nearer than 1 m counts. At 10 m a second and 60
    // frames a second the shell moves about 0.17 m a frame, which leaves some six frames to notice
    // an obstacle.
    return hit && engine::Distance(hit->point, position) < 1;
}

void Shrapnel::DoExplosion() {
    // Cleared first, so that the shell does not fly on or explode again after it returns to the
    // pool. The blast is sent before Remove, while the node is still where it struck.
    m_IsFire = false;
    EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
    EventBus::Send(EventName::GRENADERBOOM);
    ResoucesLoading::Instance().Remove(GetNode());
}

}  // namespace game
