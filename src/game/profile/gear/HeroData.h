#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "game/profile/gear/EquipData.h"

namespace game {

/// The hero's stats: the base values, the additions of the level and the bonuses of five pieces of equipment.
/// Totals are worked out by loading, levelling and upgrading; in between a battle buff may change them.
///
/// Wherever `equip` has fewer than five level ids, the profile's equipment is used.
class HeroData {
public:
    /// The first hero of the table, at level 1.
    HeroData();
    HeroData(int heroID, int level, std::span<const int> equip = {});
    HeroData(int heroID, int level, int weaponID, std::span<const int> equip);

    void initAllData() { LoadHeroData(); }
    void initAllData(int heroID, int level, int weaponID, std::span<const int> equip = {});
    void LoadHeroData() { LoadHeroData(hero_ID); }
    void LoadHeroData(int heroID) { LoadHeroData(heroID, hero_cur_level); }
    void LoadHeroData(int heroID, int level);
    void InitEquipData();
    void InitTotalData();

    int GetHeroMaxHP() const { return hero_total_HP; }
    /// The experience that takes the hero to the next level, at least a point: a stored total beyond the level's
    /// would otherwise leave a payment a level at a time never ending.
    float ExpToNextLevel() const { return std::max(hero_MaxEXP - static_cast<float>(hero_cur_EXP), 1.f); }
    /// True when at least one level was gained.
    bool HeroAddExp(float amount);
    /// Raises the piece in `slot` (0 to 4) and stores it in the profile.
    void UpgradeEquip(int slot, int levels);

    // The row of `hero`.
    int hero_ID = 0;
    float hero_model = 0;
    std::string hero_name;
    int hero_BaseHP = 0;
    float hero_Basespeed = 0;
    float hero_Basecrit = 0;
    float hero_Basewpn = 0;
    float hero_Basedef = 0;

    // The row of `hero_up`.
    int hero_all_ID = 0;
    float hero_MaxEXP = 0;  ///< Needed to leave the level; negative at the top.
    float hero_TotalEXP = 0;
    int hero_HP_add = 0;
    float hero_speed_add = 0;
    float hero_crit_add = 0;
    float hero_wpn_add = 0;
    float hero_def_add = 0;
    float hero_Energy_max = 0;  ///< Added to the energy's refill limit.

    // Base plus level.
    int hero_cur_level = 0;
    int hero_cur_EXP = 0;
    int hero_cur_HP = 0;
    float hero_cur_speed = 0;
    float hero_cur_crit = 0;
    float hero_cur_wpn = 0;
    float hero_cur_def = 0;
    int hero_cur_weaponID = 0;

    // The share of the defence that each body zone enjoys.
    float hero_cur_def_head = 0;
    float hero_cur_def_body = 0;
    float hero_cur_def_limbs = 0;

    // Sums over the equipment.
    float hero_Equip_HP = 0;
    float hero_Equip_speed = 0;
    float hero_Equip_crit = 0;
    float hero_Equip_wpn = 0;
    float hero_Equip_def = 0;
    float hero_Equip_item_cool = 0;
    float hero_Equip_reload_speed = 0;
    float hero_Equip_item_power = 0;
    float hero_Equip_combat_add = 0;

    // Base, level and equipment together.
    int hero_total_HP = 0;
    int hero_total_MaxHP = 0;
    float hero_total_speed = 0;
    float hero_total_crit = 0;
    float hero_total_wpn = 0;
    float hero_total_def = 0;
    float hero_total_item_cool = 0;
    float hero_total_reload_speed = 0;
    float hero_total_item_power = 0;
    float hero_total_ExpAdd = 1;

    std::vector<EquipData> m_equipsData;

private:
    void LoadHeroUpData(int heroAllID);
    void LoadDefenseData();
    bool CanLevelUp() const;
};

}  // namespace game
