#include "game/menu/equipment/EquipUIData.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"

namespace game {
namespace {

using Record = EquipUIData::ST_EQUIPINFO;

constexpr int kFirstEquipment = 201;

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

Record ReadLevel(int id, int level) {
    const CSVReader& table = equip_up::Instance();
    const int row = id * 1000 + level;
    Record record = ReadStats(table, row);
    record.m_level = table.getIntById(row, "equip_LV");
    record.m_power = table.getIntById(row, "equip_combat_add");
    record.m_need_gold = table.getIntById(row, "equip_gold");
    record.m_need_diamond = table.getIntById(row, "equip_diamond");
    record.m_success = table.getFloatById(row, "equip_success");
    record.m_costID = table.getById(row, "cost_ID");

    const CSVReader& costs = cost::Instance();
    record.m_request_count = costs.getIntById(record.m_costID, "cost_type");
    for (int n = 1; n <= record.m_request_count; ++n) {
        record.m_request_maters.push_back({costs.getIntById(record.m_costID, "obj_ID_" + std::to_string(n)),
                                           costs.getIntById(record.m_costID, "obj_nub_" + std::to_string(n))});
    }
    return record;
}

int TopLevel(int id) {
    const CSVReader& table = equip_up::Instance();
    int top = 1;
    for (int row = 0; row < table.num(); ++row) {
        if (table.getInt(row, "equip_ID") == id) top = std::max(top, table.getInt(row, "equip_LV"));
    }
    return top;
}

}  // namespace

EquipUIData::EquipUIData(int slot) : m_mainData(ReadBase(kFirstEquipment + slot)) {
    m_maxData = ReadLevel(m_mainData.m_id, TopLevel(m_mainData.m_id));
    SetLevel(PlayerDataManager::GetInstance().P_playerData.m_equipID.at(slot) % 100);
}

void EquipUIData::SetLevel(int level) {
    m_mainData.m_level = level;
    m_isMax = level >= m_maxData.m_level;
    m_nowData = m_isMax ? m_maxData : ReadLevel(m_mainData.m_id, level);
    m_nextData = m_isMax ? m_maxData : ReadLevel(m_mainData.m_id, level + 1);
}

bool EquipUIData::HasMaterials() const {
    return std::ranges::all_of(m_nowData.m_request_maters, [](const ST_EQUIPREQUESTINFO& material) {
        return ItemManager::instance().getItemNumById(material.m_id) >= material.m_count;
    });
}

bool EquipUIData::CheckUpgradeCondition() const {
    return !m_isMax && PlayerDataManager::GetInstance().MoneyEnough(m_nowData.m_need_gold) && HasMaterials();
}

bool EquipUIData::CanSuccess() const {
    return engine::Random::Range(0.f, 1.f) <= m_nowData.m_success;
}

}  // namespace game
