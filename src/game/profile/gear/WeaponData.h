#pragma once

#include <string>

#include "engine/base/Math.h"
#include "game/data/CSVReader.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace engine {
class Node;
}

namespace game {

/// The gun of an enemy, turret or ally at one level: a row of `wpn_up` and its row of `wpnConfig`.
class WeaponData {
public:
    /// Takes gun id * 1000 + level; "-1" leaves the record as it is.
    void LoadDataById(const RowId& allID);
    static std::string GetAllId(int gunID, int level);

    /// Hangs the gun's laser lines under `slot`: a fan of nine for kind 1, one for kind 2.
    void CreateLaser(engine::Node* source, engine::Node* slot) const;
    /// `rotation` with pitch and yaw scattered by the gun's accuracy.
    static engine::Quat GetRandomRotation(const WeaponData& wd, const engine::Quat& rotation);

    // Base plus level, unless the matching `weapon_` field overrules it.
    float Weapon_all_combat() const { return combat + combat_add; }
    float Weapon_fire_power() const { return Total(weapon_fire_power, fire_power + fire_power_add); }
    float Weapon_crit() const { return Total(weapon_crit, crit + crit_add); }
    float Weapon_magazine_size() const { return Total(weapon_magazine_size, magazine_size + magazine_size_add); }
    float Weapon_penetrate() const { return Total(weapon_penetrate, penetrate + penetrate_add); }
    float Weapon_fire_rate() const { return Total(weapon_fire_rate, fire_rate + fire_rate_add); }
    float Weapon_reload_speed() const { return Total(weapon_reload_speed, reload_speed + reload_speed_add); }
    float Weapon_accuracy() const { return Total(weapon_accuracy, accuracy + accuracy_add); }
    float Weapon_recoil() const { return Total(weapon_recoil, recoil + recoil_add); }
    float Crit_damage() const { return crit_damage; }

    // A value above 0 overrules the total until the next load.
    float weapon_fire_power = 0;
    float weapon_crit = 0;
    float weapon_magazine_size = 0;
    float weapon_penetrate = 0;
    float weapon_fire_rate = 0;
    float weapon_reload_speed = 0;
    float weapon_accuracy = 0;
    float weapon_recoil = 0;

    // The row of `wpn_up`.
    std::string wpn_all_ID;
    int wpn_ID = 0;
    int wpn_lv = 0;
    float wpn_money = 0;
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
    int wpn_type = 0;
    std::string type_name;
    std::string wpn_name;
    int highest_star = 0;
    int highest_level = 0;
    std::string wpn_model;
    std::string wpn_texture;
    float combat = 0;
    float fire_power = 0;
    float crit = 0;          ///< The chance, 0 to 1.
    float fire_rate = 0;     ///< Shots a second.
    float reload_speed = 0;  ///< Seconds.
    float crit_damage = 0;
    float headshot_damage = 0;
    float penetrate = 0;
    float magazine_size = 0;
    float recoil = 0;
    float accuracy = 0;        ///< 0 to 1.
    float accuracy_angle = 0;  ///< Degrees of scatter at accuracy 0.
    float stability_angle = 0;
    float max_value = 0;
    float up_value = 0;
    float down_value = 0;
    float shake_value = 0;
    float back_speed = 0;
    std::string sound_reload;
    std::string sound_fire;
    std::string FireEffect;  ///< The muzzle flash, under "effect/".
    float aim_fov = 0;
    float aim_angle = 0;
    float para_1 = 0;
    float para_2 = 0;
    int is_ballistic = 0;
    float spark_type = 0;
    float spark_rate = 0;
    float increase_spped = 0;
    float decrease_speed = 0;

    float Wpn_penetrate = 0;
    bool m_IsLoadSpecialBullet = false;
    SpecialBulletItem BulletItem;

private:
    static float Total(float overruled, float sum) { return overruled > 0 ? overruled : sum; }

    void LoadLevelRow();
    void LoadGunRow();
};

}  // namespace game
