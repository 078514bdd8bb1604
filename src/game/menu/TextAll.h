#pragma once

#include <array>

/// Fixed texts of the equipment screen.
namespace game::TextAll {

/// The label of each slot's extra attribute.
inline constexpr std::array<const char*, 5> EQUIP_OTHER_NAME = {
    "Crit rate:", "Reloading:", "Item cooling:", "Moving speed:", "Item bonus:"};
inline constexpr const char* EQIP_MAX = "MAX";
inline constexpr const char* EQIP_LEVELUP = "Equipment upgrade";
inline constexpr const char* EQIP_LEVELUPCCONSUME = "Consumption:";

}  // namespace game::TextAll
