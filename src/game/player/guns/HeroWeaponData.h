#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "game/profile/gear/GunStats.h"

namespace engine {
class Node;
}

namespace game {

class HeroData;
class SpecialBulletItem;

/// The battle stats of one of the player's guns: its row of `wpnConfig` plus the bonuses of its seven parts.
class HeroWeaponData : public GunStats {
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

    /// Base plus the parts' bonus, kept from the first reading until the next load; setting it stores the total.
    float Weapon_all_combat() const { return Total(m_combat_Total, combat, combat_add); }
    void Weapon_all_combat(float value) { m_combat_Total = value; }

    /// Null until a gun has been loaded.
    SpecialBulletItem* BulletItem() const { return m_bulletItem.get(); }

    int wpn_all_ID = 0;  ///< The id as it was given.
    int wpn_ID = 0;

    bool m_IsLoadSpecialBullet = false;  ///< Loading another gun leaves it alone.

private:
    void Load(const std::string& weaponID, int partLevel);
    void ReadPartBonuses(int partLevel);

    std::shared_ptr<SpecialBulletItem> m_bulletItem;
};

}  // namespace game
