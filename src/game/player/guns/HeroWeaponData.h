#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

namespace game {

class HeroData;
class SpecialBulletItem;

/// The battle stats of one of the player's guns: its row of `wpnConfig` plus the bonuses of its seven parts.
class HeroWeaponData {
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
    float Crit_damage() const { return crit_damage; }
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

    // The row of `wpnConfig`.
    int wpn_type = 0;  ///< A `GameDefine::EN_WPN_TYPE`.
    std::string type_name;
    std::string wpn_name;
    std::string wpn_model;
    std::string wpn_texture;
    float combat = 0;
    float fire_power = 0;
    float penetrate = 0;
    float crit = 0;
    float fire_rate = 0;  ///< Shots a second.
    float magazine_size = 0;
    float reload_speed = 0;  ///< Seconds.
    float accuracy = 0;      ///< 0..1.
    float recoil = 0;
    float crit_damage = 0;
    float headshot_damage = 0;
    float wpn_penetrate = 0;
    float bullet_nub = 0;
    float accuracy_angle = 0;   ///< Degrees of scatter at accuracy 0.
    float stability_angle = 0;  ///< Degrees of a sniper's sway.
    float max_value = 0;        ///< Times `recoil`: the degrees by which a burst can lift the view.
    float up_value = 0;         ///< The strongest kick, in degrees.
    float down_value = 0;       ///< The weakest.
    float shake_value = 0;      ///< The widest sideways kick.
    float back_speed = 0;       ///< Hundreds of degrees a second back to rest.
    std::string sound_reload;
    std::string sound_fire;
    float aim_fov = 0;
    float aim_angle = 0;   ///< How fast a drag turns the aiming view.
    float para_1 = 0;      ///< How much the crosshair's spread adds to the scatter.
    float para_2 = 0;      ///< How far the crosshair can spread.
    int is_ballistic = 0;  ///< Not 0: each shot draws a line along the aim.
    float spark_type = 0;  ///< The flash and tracer: 1 plain, 2 blue, 3 flame.
    float spark_rate = 0;  ///< Rounds per tracer.
    float increase_spped = 0;
    float decrease_speed = 0;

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
    void ReadConfigRow();
    void ReadPartBonuses(int partLevel);

    std::shared_ptr<SpecialBulletItem> m_bulletItem;
};

}  // namespace game
