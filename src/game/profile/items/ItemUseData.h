#pragma once

#include <string>

#include "game/data/CSVReader.h"

namespace game {

/// A row of `item_use`: a grenade, rocket, medkit, buff, or the attack of an enemy, turret or prop. Its users share
/// it through `std::shared_ptr`.
class ItemUseData {
public:
    /// "-1" leaves the record as it is.
    void LoadDataById(const RowId& itemId);

    std::string Item_ID;
    int Item_type = 0;  ///< A `GameDefine::EN_ITEM_TYPE`.
    std::string Item_name;
    float Item_range = 0;  ///< Metres.
    /// The amount is drawn between the two: damage, HP healed, or for the medkit a share of the maximum HP.
    float Item_damage_lower = 0;
    float Item_damage_upper = 0;
    float Item_cool = 0;
    float Item_HP = 0;    ///< Of a prop or turret built on the item.
    float AddFactor = 1;  ///< Multiplies the effect; 1 after every load.
    float Shot_gap = 0;   ///< Seconds between the hits of a lasting effect.
    float Shot_time = 0;  ///< Seconds that it lasts.
};

}  // namespace game
