/*
 * Works out a hero's stats from the tables, the level and the equipment. A full load through
 * initAllData builds the pieces, then LoadHeroData reads the base and level rows and finishes with
 * the equipment sums and the totals, which need all that came before. Later, HeroAddExp repeats
 * just the level row and the totals, and UpgradeEquip the equipment sums and the totals.
 */
#include "game/profile/gear/HeroData.h"

#include <algorithm>

#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

constexpr std::size_t kEquipSlots = std::tuple_size_v<GameDefine::EquipIds>;

/// A missing or negative cell counts as 0.
float AtLeastZero(const CSVReader& table, int id, const char* column) {
    return std::max(table.getFloatById(id, column), 0.f);
}

/// Exactly -1 is a missing cell; other negative values, such as a shorter reload, count.
float Sum(const std::vector<EquipData>& pieces, float EquipData::*bonus) {
    float sum = 0;
    for (const EquipData& piece : pieces) {
        if (piece.*bonus != -1) sum += piece.*bonus;
    }
    return sum;
}

}  // namespace

HeroData::HeroData() : HeroData(hero::Instance().getInt(0, "hero_ID"), 1) {}

HeroData::HeroData(int heroID, int level, std::span<const int> equip)
    : HeroData(heroID, level, wpn_up::Instance().getInt(0, "wpn_all_ID"), equip) {}

HeroData::HeroData(int heroID, int level, int weaponID, std::span<const int> equip) {
    initAllData(heroID, level, weaponID, equip);
}

void HeroData::initAllData(int heroID, int level, int weaponID, std::span<const int> equip) {
    // The view is read into m_equipsData at once, so the caller's ids need not outlive the call.
    // The first() below needs at least this many ids, hence the fallback; further ids are ignored.
    if (equip.size() < kEquipSlots) equip = PlayerDataManager::GetInstance().P_playerData.m_equipID;
    // Without this a second load would add the new pieces to the old ones and count both.
    m_equipsData.clear();
    for (int allID : equip.first(kEquipSlots)) m_equipsData.emplace_back(allID);
    hero_cur_weaponID = weaponID;
    LoadHeroData(heroID, level);
}

void HeroData::LoadHeroData(int heroID, int level) {
    const CSVReader& table = hero::Instance();
    hero_model = table.getFloatById(heroID, "hero_model");
    hero_name = table.getById(heroID, "hero_name");
    hero_BaseHP = table.getIntById(heroID, "hero_HP");
    hero_Basespeed = table.getFloatById(heroID, "hero_speed");
    hero_Basecrit = table.getFloatById(heroID, "hero_crit");
    hero_Basewpn = table.getFloatById(heroID, "hero_wpn");
    hero_Basedef = table.getFloatById(heroID, "hero_def");
    // Hero 3 at level 12 has the row 3012.
    LoadHeroUpData(heroID * 1000 + level);
    LoadDefenseData();
    InitEquipData();
    InitTotalData();
}

void HeroData::LoadHeroUpData(int heroAllID) {
    const CSVReader& table = hero_up::Instance();
    hero_all_ID = heroAllID;
    hero_ID = table.getIntById(heroAllID, "hero_ID");
    hero_cur_level = table.getIntById(heroAllID, "hero_LV");
    // Not raised to 0 like the additions: a negative value marks the top level, and HeroAddExp and
    // CanLevelUp test for it.
    hero_MaxEXP = table.getFloatById(heroAllID, "hero_MaxEXP");
    hero_TotalEXP = table.getFloatById(heroAllID, "hero_TotalEXP");
    hero_HP_add = std::max(table.getIntById(heroAllID, "hero_HP_add"), 0);
    hero_speed_add = AtLeastZero(table, heroAllID, "hero_speed_add");
    hero_crit_add = AtLeastZero(table, heroAllID, "hero_crit_add");
    hero_wpn_add = AtLeastZero(table, heroAllID, "hero_wpn_add");
    hero_def_add = AtLeastZero(table, heroAllID, "hero_def_add");
    hero_Energy_max = AtLeastZero(table, heroAllID, "hero_renew_max");
}

void HeroData::LoadDefenseData() {
    hero_cur_def_head = AtLeastZero(defense::Instance(), 1, "def_head");
    hero_cur_def_body = AtLeastZero(defense::Instance(), 1, "def_body");
    hero_cur_def_limbs = AtLeastZero(defense::Instance(), 1, "def_limbs");
}

void HeroData::InitEquipData() {
    hero_Equip_HP = Sum(m_equipsData, &EquipData::hero_HP_add);
    hero_Equip_def = Sum(m_equipsData, &EquipData::hero_def_add);
    hero_Equip_crit = Sum(m_equipsData, &EquipData::hero_crit_add);
    hero_Equip_reload_speed = Sum(m_equipsData, &EquipData::hero_reload_speed_add);
    hero_Equip_item_cool = Sum(m_equipsData, &EquipData::hero_item_cool_add);
    hero_Equip_speed = Sum(m_equipsData, &EquipData::hero_speed_add);
    hero_Equip_item_power = Sum(m_equipsData, &EquipData::hero_item_power_add);
    hero_Equip_wpn = Sum(m_equipsData, &EquipData::hero_wpn_add);
    hero_Equip_combat_add = Sum(m_equipsData, &EquipData::equipUp_equip_combat_add);
}

void HeroData::InitTotalData() {
    // Totals are assigned afresh from their parts, so repeated runs do not pile up, but changes
    // that a battle buff made to them are lost.
    hero_cur_HP = hero_BaseHP + hero_HP_add;
    hero_cur_speed = hero_Basespeed + hero_speed_add;
    hero_cur_crit = hero_Basecrit + hero_crit_add;
    hero_cur_wpn = hero_Basewpn + hero_wpn_add;
    hero_cur_def = hero_Basedef + hero_def_add;

    // The fraction is cut off: 100 plus 12.7 gives 112.
    hero_total_HP = static_cast<int>(static_cast<float>(hero_cur_HP) + hero_Equip_HP);
    hero_total_MaxHP = hero_total_HP;
    hero_total_speed = hero_cur_speed + hero_Equip_speed;
    hero_total_crit = hero_cur_crit + hero_Equip_crit;
    hero_total_wpn = hero_cur_wpn + hero_Equip_wpn;
    hero_total_def = hero_cur_def + hero_Equip_def;
    hero_total_item_cool = hero_Equip_item_cool;
    hero_total_reload_speed = hero_Equip_reload_speed;
    hero_total_item_power = hero_Equip_item_power;
    hero_total_ExpAdd = 1;
}

bool HeroData::HeroAddExp(float amount) {
    if (hero_MaxEXP < 0) return false;
    if (amount < 0) {
        Logger::LogWarning("Max level !");
        return false;
    }
    // Drops the fraction of the amount. The points are kept even when the result is false because
    // no level was gained.
    hero_cur_EXP += static_cast<int>(amount);
    if (!CanLevelUp()) return false;
    while (CanLevelUp()) {
        // Subtracts before loading, since the next row replaces hero_MaxEXP. With 100 needed at
        // level 1, 150 at level 2 and 200 at level 3, 270 points end at level 3 with 20 left.
        hero_cur_EXP = static_cast<int>(static_cast<float>(hero_cur_EXP) - hero_MaxEXP);
        LoadHeroUpData(hero_all_ID + 1);
    }
    InitTotalData();
    return true;
}

// Not past the last row of the table (docs/decisions.md).
bool HeroData::CanLevelUp() const {
    // The sign test matters because 0 points would already reach a need of -1, and the row test
    // because a missing row would read as -1, id and level included.
    return hero_MaxEXP >= 0 && static_cast<float>(hero_cur_EXP) >= hero_MaxEXP &&
           hero_up::Instance().Has(hero_all_ID + 1);
}

void HeroData::UpgradeEquip(int slot, int levels) {
    // Throws for a slot outside the vector, and leaves the piece as it is when the table has no
    // such level. The sums are renewed before the totals, which read them.
    m_equipsData.at(slot).EquipUpGrade(levels);
    InitEquipData();
    InitTotalData();
}

}  // namespace game
