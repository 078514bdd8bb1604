/*
 * Maps table names to their `Instance` functions, so building the map fetches no table and a
 * lookup calls just the one asked for.
 */
#include "game/data/ConfigManager.h"

#include <map>

#include "engine/base/Log.h"
#include "game/data/Tables.h"

namespace game::ConfigManager {
namespace {

#define PARAPET_LIST_TABLE(table) {table::NAME, &table::Instance},
const std::map<std::string_view, CSVReader& (*)()> kTables = {PARAPET_TABLES(PARAPET_LIST_TABLE)};
#undef PARAPET_LIST_TABLE

}  // namespace

CSVReader& GetCsvData(std::string_view csvfile) {
    if (const auto found = kTables.find(csvfile); found != kTables.end()) return found->second();
    engine::LogError("there is no table " + std::string(csvfile));
    // Unknown names share this table; it is static because the caller gets a reference.
    static CSVReader none;
    return none;
}

std::vector<std::string_view> TableNames() {
    std::vector<std::string_view> names;
    for (const auto& [tableName, instance] : kTables) names.push_back(tableName);
    return names;
}

}  // namespace game::ConfigManager
