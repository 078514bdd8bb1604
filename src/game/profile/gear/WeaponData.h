#pragma once

#include <string>

#include "engine/base/Math.h"
#include "game/data/CSVReader.h"
#include "game/profile/gear/GunConfig.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace engine {
class Node;
}

namespace game {

/// The gun of an enemy, turret or ally at one level: a row of `wpn_up` and its row of `wpnConfig`.
class WeaponData : public GunConfig {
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

    bool m_IsLoadSpecialBullet = false;
    SpecialBulletItem BulletItem;

private:
    static float Total(float overruled, float sum) { return overruled > 0 ? overruled : sum; }

    void LoadLevelRow();
};

}  // namespace game
