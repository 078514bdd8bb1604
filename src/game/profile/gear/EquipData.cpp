/*
 * Builds the stats of one piece of equipment from two tables. LoadUpData reads the level's row of
 * equip_up, which names the piece, then the piece's row of equip, and adds them up last, since the
 * sums need both. EquipUpGrade runs the same chain for another level and writes the new id to the
 * profile.
 */
#include "game/profile/gear/EquipData.h"

#include <algorithm>

#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

EquipData::EquipData() : EquipData(equip_up::Instance().getInt(0, "equip_all_ID")) {}

void EquipData::LoadUpData(int allID) {
    const auto cell = [allID](const char* column) { return equip_up::Instance().getFloatById(allID, column); };
    equipUp_equip_all_ID = allID;
    m_equip_curlevel = static_cast<int>(cell("equip_LV"));
    equipUp_equip_combat_add = cell("equip_combat_add");
    equipUp_hero_HP_add = cell("hero_HP_add");
    equipUp_hero_def_add = cell("hero_def_add");
    equipUp_hero_crit_add = cell("hero_crit_add");
    equipUp_hero_reload_speed_add = cell("hero_reload_speed_add");
    equipUp_hero_item_cool_add = cell("hero_item_cool_add");
    equipUp_hero_speed_add = cell("hero_speed_add");
    equipUp_hero_item_power_add = cell("hero_item_power_add");
    LoadDataByID(static_cast<int>(cell("equip_ID")));
    InitAllData();
}

void EquipData::LoadDataByID(int equipID) {
    const CSVReader& table = equip::Instance();
    const auto cell = [&](const char* column) { return table.getFloatById(equipID, column); };
    equip_ID = equipID;
    equip_type = table.getIntById(equipID, "equip_type");
    equip_name = table.getById(equipID, "equip_name");
    equip_pic = table.getById(equipID, "equip_pic");
    equip_combat = cell("equip_combat");
    hero_Base_HP_add = cell("hero_HP_add");
    hero_Base_def_add = cell("hero_def_add");
    hero_Base_crit_add = cell("hero_crit_add");
    hero_Base_reload_speed_add = cell("hero_reload_speed_add");
    hero_Base_item_cool_add = cell("hero_item_cool_add");
    hero_Base_speed_add = cell("hero_speed_add");
    hero_Base_item_power_add = cell("hero_item_power_add");
    hero_Base_wpn_add = cell("hero_wpn_add");
}

void EquipData::InitAllData() {
    hero_HP_add = hero_Base_HP_add + equipUp_hero_HP_add;
    hero_def_add = hero_Base_def_add + equipUp_hero_def_add;
    hero_crit_add = hero_Base_crit_add + equipUp_hero_crit_add;
    hero_reload_speed_add = hero_Base_reload_speed_add + equipUp_hero_reload_speed_add;
    hero_item_cool_add = hero_Base_item_cool_add + equipUp_hero_item_cool_add;
    hero_speed_add = hero_Base_speed_add + equipUp_hero_speed_add;
    hero_item_power_add = hero_Base_item_power_add + equipUp_hero_item_power_add;
    hero_wpn_add = hero_Base_wpn_add;
    // On entry equip_combat holds the base and afterwards the sum, so this must follow a fresh
    // LoadDataByID: 100 with a level bonus of 20 becomes 120, and a second run would make it 140.
    // A missing base, read as -1, counts as 0.
    equip_combat = std::max(equip_combat, 0.f) + equipUp_equip_combat_add;
}

void EquipData::EquipUpGrade(int addLevel) {
    // Piece 201 at level 5, raised by 1, gives 201006.
    const int allID = equip_ID * 1000 + m_equip_curlevel + addLevel;
    if (!equip_up::Instance().Has(allID)) return;
    LoadUpData(allID);
    GameDefine::P_RoleData& role = PlayerDataManager::GetInstance().P_playerData;
    // Slots count from piece 201, so 203 sits in slot 2; at() throws for an id outside the array.
    // The role is a reference, so this changes the profile itself before it is saved.
    role.m_equipID.at(equip_ID - FIRST_ID) = allID;
    SaveManager::Instance().SavePlayerData(role);
}

}  // namespace game
