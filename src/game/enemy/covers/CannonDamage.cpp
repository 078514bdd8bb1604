/*
 * Takes bullet hits on a turret's barrier piece: the side of the cover decides which bullet type
 * counts, the shooter's weapon gives the amount, and the piece then either breaks or plays a
 * delayed hit sound.
 */
#include "game/enemy/covers/CannonDamage.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/gear/HeroData.h"

namespace game {
namespace {

template <class Gun>
float AmountOf(const Gun& gun, float bonus) {
    const float critical = gun.Weapon_crit() > engine::Random::Range(0.f, 1.f) ? gun.Crit_damage() : 1;
    // The floor of 1 applies before the critical factor, and the random part is added after it.
    // Fire power 20 with a bonus of 0.5 gives 30; a critical of 2 makes it 60, plus the draw.
    return critical * std::max(gun.Weapon_fire_power() * (1 + bonus), 1.f) + engine::Random::Range(0, 5);
}

}  // namespace

void CannonDamage::Damage(const std::shared_ptr<DamageInfo>& damage) {
    if (damage->m_type != (IsPlayersCover() ? DamageType::EnemyBullet : DamageType::PlayerBullet)) return;
    if (IsPlayersCover()) {
        // static_cast checks nothing: this relies on an enemy bullet having an EnemyModel as its
        // source, and the other branch on a PlayerData.
        m_currentHp -= AmountOf(static_cast<EnemyModel*>(damage->m_attackSource.Get())->m_weaponData, 0);
    } else {
        const auto* role = static_cast<PlayerData*>(damage->m_attackSource.Get());
        m_currentHp -= AmountOf(*role->WeaponData(), role->HeroData1()->hero_total_wpn);
    }

    if (m_currentHp <= 0) {
        Break();
    } else {
        engine::Scheduler::After(this, "PlayHitSound", 0.25f, [this] { PlayHitSound(); });
    }
}

void CannonDamage::PlayHitSound() const {
    AudioMusicManager::Play3DEffectByID("hit_cover" + std::to_string(engine::Random::Range(1, 3)), m_audio);
    if (m_audio) m_audio->SetVolume(1);
}

}  // namespace game
