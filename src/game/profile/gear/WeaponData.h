#pragma once

#include <string>

#include "engine/base/Math.h"
#include "game/data/CSVReader.h"
#include "game/profile/gear/GunStats.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace engine {
class Node;
}

namespace game {

/// The gun of an enemy, turret or ally at one level: a row of `wpn_up` and its row of `wpnConfig`.
class WeaponData : public GunStats {
public:
    /// Takes gun id * 1000 + level; "-1" leaves the record as it is.
    void LoadDataById(const RowId& allID);
    static std::string GetAllId(int gunID, int level);

    /// Hangs the gun's laser lines under `slot`: a fan of nine for kind 1, one for kind 2.
    void CreateLaser(engine::Node* source, engine::Node* slot) const;
    /// `rotation` with pitch and yaw scattered by the gun's accuracy.
    static engine::Quat GetRandomRotation(const WeaponData& wd, const engine::Quat& rotation);

    /// Worked out on every reading, unlike the other totals, so that a later change of `combat` or `combat_add`
    /// shows; setting it replaces the base `combat`, and the level's addition still counts on top.
    float Weapon_all_combat() const { return combat + combat_add; }
    void Weapon_all_combat(float value) { combat = value; }

    // The row of `wpn_up`, whose additions fill the `_add` fields.
    std::string wpn_all_ID;
    int wpn_ID = 0;
    int wpn_lv = 0;
    float wpn_money = 0;

    bool m_IsLoadSpecialBullet = false;
    SpecialBulletItem BulletItem;

private:
    void LoadLevelRow();
};

}  // namespace game
