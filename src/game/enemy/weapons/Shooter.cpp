/*
 * Fires the gun of an enemy or a turret. SetWeaponData has to come first: it records the owner,
 * finds the muzzle's holders and hangs a flash and a tracer there. Fire then plays the sound and
 * spawns the bullets, each at once or after its own delay. A bullet is sent its owner and the shot
 * number last given to the effect methods. The owner's weapon record is held by plain pointer, so
 * it must outlive its use here.
 */
#include "game/enemy/weapons/Shooter.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/battle/effects/MuzzleFlashOwer.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/turret/Cannon.h"

namespace game {

using engine::Node;

void Shooter::Describe(engine::ComponentType<Shooter>& type) {
    type.Field("ProjectileSpawnDelay", &Shooter::ProjectileSpawnDelay);
    type.Field("ProjectileCount", &Shooter::ProjectileCount);
    type.Field("ProjectileSpread", &Shooter::ProjectileSpread);
    type.Field("SoundFireDelay", &Shooter::SoundFireDelay);
}

Node* Shooter::CreateMuzzle(Node& hand) {
    Node* muzzle = engine::Instantiate("effect/ef_gunfire", &hand);
    // The quarter turn points the muzzle's forward down the hand's barrel. A null effect is passed
    // on to the caller.
    if (muzzle) muzzle->SetLocalPose({0, -0.679f, 0.09f}, engine::Euler(90, 0, 0));
    return muzzle;
}

void Shooter::SetWeaponData(EnemyModel& owner) {
    m_enemy = &owner;
    Arm(owner.m_weaponData);
}

void Shooter::SetWeaponData(Cannon& owner) {
    m_cannon = &owner;
    Arm(owner.m_weaponData);
}

void Shooter::Arm(WeaponData& weapon) {
    m_weaponData = &weapon;
    if (weapon.Weapon_fire_rate() > 0) {
        // At 5 shots a second the delay may be at most 1 / 5 - 0.1 = 0.1 s; a shorter one is kept.
        // A rate of zero is left out, as it would divide by zero.
        ProjectileSpawnDelay = std::min(ProjectileSpawnDelay, 1 / weapon.Weapon_fire_rate() - 0.1f);
    }
    m_Audio = GetNode()->GetInParents<engine::SoundSource>();
    m_laser = GetNode()->GetInChildren<LaserOwer>(engine::Search::IncludeInactive);
    m_flash = GetNode()->GetInChildren<MuzzleFlashOwer>(engine::Search::IncludeInactive);
    // Flash and tracer both hang from this holder, so without it there is nothing more to set up,
    // and Fire will do nothing.
    if (!m_flash) return;

    // Made once: arming again keeps the flash and tracer that are already there instead of adding
    // more.
    if (!m_MuzzleFlash) {
        if (weapon.FireEffect.empty() || weapon.FireEffect == "-1")
            weapon.FireEffect = ResoucesLoading::EF_DIREN_GONGJI;
        if ((m_MuzzleFlash = CreateAtMuzzle("effect/" + weapon.FireEffect))) {
            m_MuzzleFlash->SetName(GetNode()->Name() + "MuzzleFlash");
            m_flash->SetMuzzleFlash();
        }
    }
    if (!m_line) m_line = CreateAtMuzzle("effect/BulletLine");
    if (m_MuzzleFlash) m_MuzzleFlash->SetActive(false);
    // An active tracer counts as still in flight, so it must start hidden or
    // ShowInstantBulletPrefab would refuse to show it.
    if (m_line) m_line->SetActive(false);
}

Node* Shooter::CreateAtMuzzle(const std::string& path) const {
    return engine::Instantiate(path, m_flash->GetNode());
}

void Shooter::Fire() {
    if (!m_weaponData || !m_flash) return;
    const auto after = [this](const char* name, float delay, void (Shooter::*step)()) {
        // A delay of zero runs the step inside Fire itself, without waiting for the scheduler.
        if (delay == 0) return (this->*step)();
        engine::Scheduler::After(this, name, delay, [this, step] { (this->*step)(); });
    };
    after("PlayFireSound", SoundFireDelay, &Shooter::PlayFireSound);
    after("SpawnProjectiles", ProjectileSpawnDelay, &Shooter::SpawnProjectiles);
}

void Shooter::PlayFireSound() {
    if (m_weaponData) AudioMusicManager::Play3DEffectByID(m_weaponData->sound_fire, m_Audio);
}

void Shooter::SpawnProjectiles() {
    const Node& muzzle = *m_flash->GetNode();
    const char* key = m_enemy ? ResoucesLoading::ENEMY_BULLET : ResoucesLoading::PLAYER_BULLET;
    // The type inside the `any` differs with the owner, `EnemyModel*` or `Cannon*`, and a receiver
    // must cast to exactly that one.
    const std::any source = m_enemy ? std::any(m_enemy.Get()) : std::any(m_cannon.Get());
    for (int count = 0; count < ProjectileCount; ++count) {
        // Drawn anew for each bullet, so those of one shot can spread.
        const engine::Quat direction = WeaponData::GetRandomRotation(*m_weaponData, muzzle.Rotation());
        Node* bullet = ResoucesLoading::Instance().Instantiate(key, muzzle.Position(), direction);
        // If the pool yields no bullet, the rest of the shot is dropped.
        if (!bullet) return;
        // The bullet hits during the send; turning it afterwards only varies its mark.
        engine::EventBus::SendTo(bullet, EventName::CREATE_BULLET, source, m_attackCount);
        bullet->Rotate(engine::AngleAxis(engine::Random::Range(0, 360), engine::kForward));
        bullet->Rotate(engine::AngleAxis(engine::Random::Range(-ProjectileSpread, ProjectileSpread), engine::kUp));
        // One tracer stands for the whole shot, and it is shown only once a bullet has been made.
        if (count == 0) ShowInstantBulletPrefab();
    }
}

/// The tracer; a gun has one, and waits for it to land. It runs along the muzzle's line to the point where that line
/// meets what stops an enemy's bullet (docs/decisions.md).
void Shooter::ShowInstantBulletPrefab() {
    constexpr float kRange = 600;
    if (!m_line || m_line->IsActiveSelf()) return;
    const Node& muzzle = *m_flash->GetNode();
    // Put back on the muzzle each time, so that every run starts there wherever the last one
    // ended.
    m_line->SetLocalPose(engine::kZero, engine::kNoRotation);
    m_line->SetActive(true);

    const std::uint32_t blockers = m_enemy ? Layers::Mask::EnemyBlockers : Layers::Mask::BulletBlockers;
    const auto hit = engine::Physics::CastRay(muzzle.Position(), muzzle.Forward(), kRange, blockers);
    if (hit) engine::EventBus::SendTo(m_line, EventName::PROJECTEND, hit->point);
}

void Shooter::ShowEffect(int attackCount) {
    ShowFireEffect(attackCount);
    ShowLaser(attackCount);
}

void Shooter::ShowLaser(int show) {
    // Later bullets carry this number too, so hiding the laser with -1 also changes what they are
    // sent.
    m_attackCount = show;
    if (m_laser) m_laser->Shoot(show);
}

void Shooter::ShowFireEffect(int show) {
    m_attackCount = show;
    if (m_flash) m_flash->Shoot(show);
}

}  // namespace game
