#pragma once

#include <string>

namespace game {

/// A gun's stats: its row of `wpnConfig` (base stats, names, model, sounds, recoil, spread and aim), what is added
/// to them, and the totals of the two. The records of the player's guns and of everyone else's are built on it, so
/// that the table has one reader.
struct GunStats {
    /// Fills every field of the row from the row of `gunID`. A missing row or cell reads as -1, or "-1" for a text.
    void ReadGunRow(int gunID);
    /// Has every total worked out again on its next reading, as after a load.
    void ForgetTotals();

    // Base value plus addition. The combat total is each record's own: see `WeaponData` and `HeroWeaponData`.
    float Weapon_fire_power() const { return Total(m_fire_power_Total, fire_power, fire_power_add); }
    float Weapon_penetrate() const { return Total(m_penetrate_Total, penetrate, penetrate_add); }
    float Weapon_crit() const { return Total(m_crit_Total, crit, crit_add); }
    float Weapon_fire_rate() const { return Total(m_fire_rate_Total, fire_rate, fire_rate_add); }
    float Weapon_magazine_size() const { return Total(m_magazine_size_Total, magazine_size, magazine_size_add); }
    float Weapon_reload_speed() const { return Total(m_reload_speed_Total, reload_speed, reload_speed_add); }
    float Weapon_accuracy() const { return Total(m_accuracy_Total, accuracy, accuracy_add); }
    float Weapon_recoil() const { return Total(m_recoil_Total, recoil, recoil_add); }
    float Crit_damage() const { return crit_damage; }

    // What is added to the base: the row of a level, or the gun's parts.
    float combat_add = 0;
    float fire_power_add = 0;
    float penetrate_add = 0;
    float crit_add = 0;
    float fire_rate_add = 0;
    float magazine_size_add = 0;
    float reload_speed_add = 0;
    float accuracy_add = 0;
    float recoil_add = 0;

    // Worked out on reading while 0 or less; a total set above 0 stands until the next load.
    mutable float m_combat_Total = 0;
    mutable float m_fire_power_Total = 0;
    mutable float m_penetrate_Total = 0;
    mutable float m_crit_Total = 0;
    mutable float m_fire_rate_Total = 0;
    mutable float m_magazine_size_Total = 0;
    mutable float m_reload_speed_Total = 0;
    mutable float m_accuracy_Total = 0;
    mutable float m_recoil_Total = 0;

    // The row of `wpnConfig`.

    int wpn_type = 0;  ///< A `GameDefine::EN_WPN_TYPE`.
    std::string type_name;
    std::string wpn_name;
    std::string wpn_model;
    std::string wpn_texture;
    int highest_star = 0;
    int highest_level = 0;
    float combat = 0;
    float fire_power = 0;
    float penetrate = 0;
    float crit = 0;       ///< The chance, 0 to 1.
    float fire_rate = 0;  ///< Shots a second.
    float magazine_size = 0;
    float reload_speed = 0;  ///< Seconds.
    float accuracy = 0;      ///< 0 to 1.
    float recoil = 0;
    float crit_damage = 0;      ///< The factor of a critical hit.
    float headshot_damage = 0;  ///< The factor of a hit on the head.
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
    std::string FireEffect;  ///< The muzzle flash, under "effect/"; an enemy's shooter may replace it.
    float aim_fov = 0;
    float aim_angle = 0;   ///< How fast a drag turns the aiming view.
    float para_1 = 0;      ///< How much the crosshair's spread adds to the scatter.
    float para_2 = 0;      ///< How far the crosshair can spread.
    int is_ballistic = 0;  ///< Not 0: each shot draws a line along the aim.
    float spark_type = 0;  ///< The flash and tracer: 1 plain, 2 blue, 3 flame.
    float spark_rate = 0;  ///< Rounds per tracer.
    float increase_spped = 0;
    float decrease_speed = 0;

protected:
    static float Total(float& total, float base, float bonus) { return total > 0 ? total : total = base + bonus; }
};

}  // namespace game
