/*
 * Fills a gun's record from its row of wpnConfig and resets the totals that the getters cache. The
 * two steps are separate: ReadGunRow leaves the totals as they are, so a record that is loaded
 * again needs ForgetTotals before its getters follow the new row.
 */
#include "game/profile/gear/GunStats.h"

#include "game/data/Tables.h"

namespace game {

void GunStats::ReadGunRow(int gunID) {
    const CSVReader& table = wpnConfig::Instance();
    const auto whole = [&](const char* column) { return table.getIntById(gunID, column); };
    const auto text = [&](const char* column) { return table.getById(gunID, column); };
    const auto number = [&](const char* column) { return table.getFloatById(gunID, column); };

    wpn_type = whole("wpn_type");
    type_name = text("type_name");
    wpn_name = text("wpn_name");
    wpn_model = text("wpn_model");
    wpn_texture = text("wpn_texture");
    highest_star = whole("highest_star");
    highest_level = whole("highest_level");
    combat = number("wpn_combat");
    fire_power = number("fire_power");
    penetrate = number("penetrate");
    crit = number("crit");
    fire_rate = number("fire_rate");
    magazine_size = number("magazine_size");
    reload_speed = number("reload_speed");
    accuracy = number("accuracy");
    recoil = number("recoil");
    crit_damage = number("crit_damage");
    headshot_damage = number("headshot_damage");
    wpn_penetrate = number("wpn_penetrate");
    bullet_nub = number("bullet_nub");
    accuracy_angle = number("accuracy_angle");
    stability_angle = number("stability_angle");
    max_value = number("max_value");
    up_value = number("up_value");
    down_value = number("down_value");
    shake_value = number("shake_value");
    back_speed = number("back_speed");
    sound_reload = text("sound_reload");
    sound_fire = text("sound_fire");
    FireEffect = text("fire_effect");
    aim_fov = number("aim_fov");
    aim_angle = number("aim_angle");
    para_1 = number("para_1");
    para_2 = number("para_2");
    is_ballistic = whole("is_ballistic");
    spark_type = number("spark_type");
    spark_rate = number("spark_rate");
    // The key must match the table's column letter for letter; a name without a column reads as
    // -1.
    increase_spped = number("increase_spped");
    decrease_speed = number("decrease_speed");
}

void GunStats::ForgetTotals() {
    // A 0 makes Total add up again at the next reading. With a fire power of 50 and an addition of
    // 5 it caches 55; raising the addition to 10 still reads 55 until this runs, then 60.
    m_combat_Total = m_fire_power_Total = m_penetrate_Total = m_crit_Total = m_fire_rate_Total = 0;
    m_magazine_size_Total = m_reload_speed_Total = m_accuracy_Total = m_recoil_Total = 0;
}

}  // namespace game
