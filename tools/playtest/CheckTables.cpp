#include "playtest/CheckTables.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/platform/Resources.h"
#include "game/data/ConfigManager.h"
#include "game/data/TableRules.h"

namespace playtest {
namespace {

namespace Resources = engine::Resources;
using game::CSVReader;

void LogEach(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) engine::LogError(problem);
}

/// The pool's own table is read without a table class, and names templates by two of its cells.
void CheckPool() {
    const CSVReader pool("PREFEB_CONFIG");
    LogEach(game::TableRules::CheckCells(pool));
    LogEach(game::TableRules::CheckColumns(pool));
    for (int row = 0; row < pool.num(); ++row) {
        const std::string& name = pool.get(row, "name");
        if (!Resources::Exists(Resources::kTemplate, pool.get(row, "path") + name)) {
            engine::LogError(fmt::format("tables/PREFEB_CONFIG.csv, row {}, column name: there is no \"{}\"", name,
                                         pool.get(row, "path") + name));
        }
    }
    const CSVReader& enemies = game::ConfigManager::GetCsvData("enemy");
    for (int row = 0; row < enemies.num(); ++row) {
        const std::string& model = enemies.get(row, "enemy_model");
        if (model.empty() || model == "-1" || pool.Has("enemy" + model)) continue;
        engine::LogError(fmt::format("tables/enemy.csv, row {}, column enemy_model: there is no \"{}\"",
                                     enemies.get(row, "enemy_ID"), model));
    }
}

}  // namespace

int CheckTables() {
    const std::vector<std::string_view> names = game::ConfigManager::TableNames();
    // Loading tests each table's cells; a broken table that the game needs has said so by stopping it.
    std::vector<const CSVReader*> loaded;
    std::set<std::string, std::less<>> broken;
    for (std::string_view name : names) {
        try {
            loaded.push_back(&game::ConfigManager::GetCsvData(name));
        } catch (const game::TableError&) {
            broken.emplace(name);
        }
    }
    for (const CSVReader* table : loaded) {
        LogEach(game::TableRules::CheckColumns(*table));
        LogEach(game::TableRules::CheckReferences(*table, broken));
    }
    for (const char* build : {"BUILD_CONFIG", "GAME_CONFIG"}) {
        const CSVReader table(build);
        LogEach(game::TableRules::CheckCells(table));
        LogEach(game::TableRules::CheckColumns(table));
    }
    CheckPool();
    return static_cast<int>(names.size());
}

}  // namespace playtest
