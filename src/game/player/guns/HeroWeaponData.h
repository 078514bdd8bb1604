#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "game/profile/gear/GunConfig.h"

namespace engine {
class Node;
}

namespace game {

class HeroData;
class SpecialBulletItem;

/// The battle stats of one of the player's guns: its row of `wpnConfig` plus the bonuses of its seven parts.
class HeroWeaponData : public GunConfig {
public:
    /// Takes a gun id, or gun id * 1000 + level. From level 2 on, every part counts as being at that level; otherwise
    /// the parts are as the player has upgraded them. "-1" is no gun.
    void LoadDataById(const std::string& weaponID);
    void LoadDataByIdAndLevel(const std::string& weaponID, int level);
    /// Adds the hero's crit and reload bonuses to the totals. Call it once after each load.
    void PlayerAdd(const HeroData& hero);

    /// Hangs the gun's laser sight, if its kind has one, under `slot`.
    void CreateLaser(engine::Node* source, engine::Node* slot) const;
    /// The direction of one shot, scattered by the gun's inaccuracy and by how far the crosshair has spread.
    static engine::Quat GetRandomRotation(const HeroWeaponData& wd, const engine::Quat& rotation);

    // Base value plus part bonus.
    float Weapon_all_combat() const { return Total(m_combat_Total, combat, combat_add); }
    float Weapon_fire_power() const { return Total(m_fire_power_Total, fire_power, fire_power_add); }
    float Weapon_penetrate() const { return Total(m_penetrate_Total, penetrate, penetrate_add); }
    float Weapon_crit() const { return Total(m_crit_Total, crit, crit_add); }
    float Weapon_fire_rate() const { return Total(m_fire_rate_Total, fire_rate, fire_rate_add); }
    float Weapon_magazine_size() const { return Total(m_magazine_size_Total, magazine_size, magazine_size_add); }
    float Weapon_reload_speed() const { return Total(m_reload_speed_Total, reload_speed, reload_speed_add); }
    float Weapon_accuracy() const { return Total(m_accuracy_Total, accuracy, accuracy_add); }
    float Weapon_recoil() const { return Total(m_recoil_Total, recoil, recoil_add); }
    /// Null until a gun has been loaded.
    SpecialBulletItem* BulletItem() const { return m_bulletItem.get(); }

    int wpn_all_ID = 0;  ///< The id as it was given.
    int wpn_ID = 0;

    // What the parts add.
    float combat_add = 0;
    float fire_power_add = 0;
    float penetrate_add = 0;
    float crit_add = 0;
    float fire_rate_add = 0;
    float magazine_size_add = 0;
    float reload_speed_add = 0;
    float accuracy_add = 0;
    float recoil_add = 0;

    // Worked out on reading while 0 or less.
    mutable float m_combat_Total = 0;
    mutable float m_fire_power_Total = 0;
    mutable float m_penetrate_Total = 0;
    mutable float m_crit_Total = 0;
    mutable float m_fire_rate_Total = 0;
    mutable float m_magazine_size_Total = 0;
    mutable float m_reload_speed_Total = 0;
    mutable float m_accuracy_Total = 0;
    mutable float m_recoil_Total = 0;

    bool m_IsLoadSpecialBullet = false;  ///< Loading another gun leaves it alone.

private:
    static float Total(float& total, float base, float bonus) { return total > 0 ? total : total = base + bonus; }

    void Load(const std::string& weaponID, int partLevel);
    void ReadPartBonuses(int partLevel);

    std::shared_ptr<SpecialBulletItem> m_bulletItem;
};

}  // namespace game
