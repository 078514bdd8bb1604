#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
}

namespace game {

class Cannon;
class EnemyModel;
class LaserOwer;
class MuzzleFlashOwer;
class WeaponData;

/// The gun of an enemy or a turret. The muzzle, with its flash and laser holders, must be below its node.
class Shooter : public engine::Component {
public:
    static void Describe(engine::ComponentType<Shooter>& type);

    /// Hangs the flash and laser holders on a hand whose barrel is its down axis, and returns their parent.
    static engine::Node* CreateMuzzle(engine::Node& hand);

    /// Arms the gun for its owner, whose weapon record it reads from then on.
    void SetWeaponData(EnemyModel& owner);
    void SetWeaponData(Cannon& owner);
    void Fire();

    // Each takes the number of the shot, or -1 to hide.
    void ShowEffect(int attackCount);
    void ShowLaser(int show);
    void ShowFireEffect(int show);

    virtual void PlayFireSound();

    float ProjectileSpawnDelay = 0;  ///< Seconds; arming lowers it to fit between two shots.
    int ProjectileCount = 1;
    float ProjectileSpread = 0;  ///< Degrees; turns the bullet's mark, not its flight.
    float SoundFireDelay = 0;

protected:
    virtual void SpawnProjectiles();
    virtual void ShowInstantBulletPrefab();

private:
    void Arm(WeaponData& weapon);
    engine::Node* CreateAtMuzzle(const std::string& path) const;

    engine::Handle<EnemyModel> m_enemy;
    engine::Handle<Cannon> m_cannon;
    const WeaponData* m_weaponData = nullptr;  ///< The owner's.
    engine::Handle<MuzzleFlashOwer> m_flash;
    engine::Handle<LaserOwer> m_laser;
    engine::Handle<engine::SoundSource> m_Audio;
    engine::Handle<engine::Node> m_MuzzleFlash;
    engine::Handle<engine::Node> m_line;
    int m_attackCount = -1;
};

}  // namespace game
