/*
 * Gathers what the tables and the profile say about one equipment slot. The constructor reads the
 * base row, indexes the piece's level rows, loads the top level and then lets SetLevel pick the
 * present and next rows. The result is a snapshot: after the profile changes, a new one must be
 * built. The checks for materials and gold, however, ask for the player's holdings at each call.
 */
#include "game/menu/equipment/EquipUIData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"

namespace game {
namespace {

using Record = EquipUIData::ST_EQUIPINFO;

constexpr int kFirstEquipment = 201;
const std::string kNoRow = "-1";

// Reads the columns that `equip` and `equip_up` share; ReadBase and ReadLevel add those of their
// own table.
Record ReadStats(const CSVReader& table, const RowId& row) {
    Record record;
    record.m_id = table.getIntById(row, "equip_ID");
    record.m_hp = table.getIntById(row, "hero_HP_add");
    record.m_defense = table.getFloatById(row, "hero_def_add");
    record.m_crit = table.getFloatById(row, "hero_crit_add");
    record.m_reloadSpeed = table.getFloatById(row, "hero_reload_speed_add");
    record.m_cool = table.getFloatById(row, "hero_item_cool_add");
    record.m_heroSpeed = table.getFloatById(row, "hero_speed_add");
    record.m_itemPower = table.getFloatById(row, "hero_item_power_add");
    return record;
}

Record ReadBase(int id) {
    const CSVReader& table = equip::Instance();
    Record base = ReadStats(table, id);
    base.m_power = table.getIntById(id, "equip_combat");
    base.m_type = table.getIntById(id, "equip_type");
    base.m_name = table.getById(id, "equip_name");
    base.m_hero_wpn = table.getFloatById(id, "hero_wpn_add");
    return base;
}

/// The level row at that position of `equip_up`; -1, none, reads as a missing row does.
Record ReadLevel(int row) {
    const CSVReader& table = equip_up::Instance();
    // A position is turned into the row's id through the first column, because the other reads go
    // by id.
    const std::string& id = row < 0 ? kNoRow : table.get(row, table.Keys().front());
    Record record = ReadStats(table, id);
    record.m_level = table.getIntById(id, "equip_LV");
    record.m_power = table.getIntById(id, "equip_combat_add");
    record.m_need_gold = table.getIntById(id, "equip_gold");
    record.m_need_diamond = table.getIntById(id, "equip_diamond");
    record.m_success = table.getFloatById(id, "equip_success");
    record.m_costID = table.getById(id, "cost_ID");

    const CSVReader& costs = cost::Instance();
    record.m_request_count = costs.getIntById(record.m_costID, "cost_type");
    // The cost columns are numbered from 1: a count of 2 reads obj_ID_1 and obj_ID_2 with their
    // amounts.
    for (int n = 1; n <= record.m_request_count; ++n) {
        record.m_request_maters.push_back({costs.getIntById(record.m_costID, "obj_ID_" + std::to_string(n)),
                                           costs.getIntById(record.m_costID, "obj_nub_" + std::to_string(n))});
    }
    return record;
}

}  // namespace

EquipUIData::EquipUIData(int slot) : m_mainData(ReadBase(kFirstEquipment + slot)) {
    // The rows are found by what they hold, in file order, whatever their ids: one walk for the record.
    const CSVReader& table = equip_up::Instance();
    for (int row = 0; row < table.num(); ++row) {
        if (table.getInt(row, "equip_ID") != m_mainData.m_id) continue;
        // Keeps the first row of a level and ignores later ones with the same level.
        m_levelRows.try_emplace(table.getInt(row, "equip_LV"), row);
    }
    // Must come before SetLevel, which compares with the top level. The map is sorted by level, so
    // its last entry is the highest.
    m_maxData = ReadLevel(m_levelRows.empty() ? -1 : m_levelRows.rbegin()->second);
    // The last two digits of the stored value are the level: one ending in 07 gives 7.
    SetLevel(PlayerDataManager::GetInstance().P_playerData.m_equipID.at(slot) % 100);
}

void EquipUIData::SetLevel(int level) {
    m_mainData.m_level = level;
    // A level at or above the top uses the top row for both records, so no row beyond it is looked
    // up.
    m_isMax = level >= m_maxData.m_level;
    m_nowData = m_isMax ? m_maxData : ReadLevel(RowOfLevel(level));
    m_nextData = m_isMax ? m_maxData : ReadLevel(RowOfLevel(level + 1));
}

int EquipUIData::RowOfLevel(int level) const {
    const auto found = m_levelRows.find(level);
    if (found != m_levelRows.end()) return found->second;
    engine::LogWarning(
        fmt::format("tables/{}.csv has no row of equipment {} at level {}", equip_up::NAME, m_mainData.m_id, level));
    return -1;
}

// A level that needs no materials passes, since the list is empty.
bool EquipUIData::HasMaterials() const {
    return std::ranges::all_of(m_nowData.m_request_maters, [](const ST_EQUIPREQUESTINFO& material) {
        return ItemManager::instance().getItemNumById(material.m_id) >= material.m_count;
    });
}

bool EquipUIData::CheckUpgradeCondition() const {
    return !m_isMax && PlayerDataManager::GetInstance().MoneyEnough(m_nowData.m_need_gold) && HasMaterials();
}

bool EquipUIData::CanSuccess() const {
    // With a chance of 0.3, draws up to 0.3 succeed. Each call draws anew, so one payment should
    // ask once.
    return engine::Random::Range(0.f, 1.f) <= m_nowData.m_success;
}

}  // namespace game
