#pragma once

#include <string>

namespace game {

/// One piece of equipment at one level: its `equip` row, its `equip_up` row and their sums.
class EquipData {
public:
    static constexpr int FIRST_ID = 201;  ///< The piece of slot 0; the other slots follow.

    /// The first row of `equip_up`.
    EquipData();
    /// `allID` is equipment id * 1000 + level.
    explicit EquipData(int allID) { LoadUpData(allID); }

    void LoadUpData(int allID);
    /// Raises the piece and stores it in the profile. Changes nothing when the table has no such level, which would
    /// leave the piece without values and the profile with an id that no row has.
    void EquipUpGrade(int addLevel);

    int equip_ID = 0;
    int equip_type = 0;
    std::string equip_name;
    std::string equip_pic;
    float equip_combat = 0;  ///< Base plus level.
    int m_equip_curlevel = 0;

    float hero_Base_HP_add = 0;
    float hero_Base_def_add = 0;
    float hero_Base_crit_add = 0;
    float hero_Base_reload_speed_add = 0;
    float hero_Base_item_cool_add = 0;
    float hero_Base_speed_add = 0;
    float hero_Base_item_power_add = 0;
    float hero_Base_wpn_add = 0;

    int equipUp_equip_all_ID = 0;
    float equipUp_equip_combat_add = 0;
    float equipUp_hero_HP_add = 0;
    float equipUp_hero_def_add = 0;
    float equipUp_hero_crit_add = 0;
    float equipUp_hero_reload_speed_add = 0;
    float equipUp_hero_item_cool_add = 0;
    float equipUp_hero_speed_add = 0;
    float equipUp_hero_item_power_add = 0;

    // Base plus level.
    float hero_HP_add = 0;
    float hero_def_add = 0;
    float hero_crit_add = 0;
    float hero_reload_speed_add = 0;
    float hero_item_cool_add = 0;
    float hero_speed_add = 0;
    float hero_item_power_add = 0;
    float hero_wpn_add = 0;

private:
    void LoadDataByID(int equipID);
    void InitAllData();
};

}  // namespace game
