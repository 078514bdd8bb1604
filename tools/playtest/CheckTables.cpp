#include "playtest/CheckTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "engine/platform/Resources.h"
#include "game/data/ConfigManager.h"
#include "game/data/TableRules.h"
#include "playtest/CheckRules.h"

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
    LogEach(game::TableRules::Problems(pool));
    LogEach(CheckColumns(pool));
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

/// The activity list is read beside two tables: `active` by the list's positions, and `active_mission` by each
/// activity's mode, a chapter of tasks for each of the activity's reward groups.
void CheckActivities() {
    const auto text = Resources::Read(Resources::kDocument, "activities");
    const auto document = text ? engine::Value::TryParse(*text) : std::nullopt;
    // A list that cannot be read is named where the documents are checked.
    if (!document || !document->IsArray()) return;
    const CSVReader& groups = game::ConfigManager::GetCsvData("active");
    const CSVReader& tasks = game::ConfigManager::GetCsvData("active_mission");
    const int activities = static_cast<int>(document->Size());
    if (groups.num() < activities) {
        engine::LogError(fmt::format("tables/active.csv has {} rows, where activities.json lists {} activities",
                                     groups.num(), activities));
    }
    for (int position = 0; position < std::min(activities, groups.num()); ++position) {
        const engine::Value& activity = document->At(position);
        const int rewards = engine::ParseInt(groups.get(position, "reward_nub")).value_or(0);
        const engine::Value* mode = activity.Find("Mode");
        if (!mode || !mode->IsNumber()) continue;
        std::vector<int> missing;
        for (int chapter = 1; chapter <= rewards; ++chapter) {
            bool found = false;
            for (int row = 0; row < tasks.num() && !found; ++row) {
                found = tasks.get(row, "active_mode") == std::to_string(mode->AsInt()) &&
                        tasks.get(row, "active_days") == std::to_string(chapter);
            }
            if (!found) missing.push_back(chapter);
        }
        if (missing.empty()) continue;
        engine::LogError(fmt::format(
            "tables/active_mission.csv has no task of mode {} for chapter {}{}, which element {} of activities.json "
            "pays for",
            mode->AsInt(), missing.front(), missing.size() > 1 ? fmt::format(" (nor {} more)", missing.size() - 1) : "",
            position + 1));
    }
}

/// A field of a tree's task that names a row of a table.
struct NamedRow {
    std::string_view task;
    std::string_view field;
    std::string_view table;
    std::string_view what;
};

constexpr NamedRow kNamedRows[] = {
    {"ShowEffect", "m_effectID", "effectConfig", "effect"},
    {"AcCameraAct", "m_ActionID", "CameraConfig", "camera shot"},
    {"SetAxeTimeBegin", "m_skillId", "boss_skill", "skill"},
};

/// The rows that the trees' tasks name: the effects that they show, the camera's shots, a skill's speed. A field that
/// the tree fills from a variable ("@name") names no row here.
void CheckRowsOf(const std::string& tree, const engine::Value& node) {
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const engine::Value& item = node.Items()[i];
        for (const NamedRow& named : kNamedRows) {
            if (!node.IsObject() || node.Keys()[i] != named.task || !item.IsObject()) continue;
            const engine::Value* field = item.Find(named.field);
            std::optional<int> id;
            if (field && field->IsNumber()) id = field->AsInt();
            if (field && field->IsText()) id = engine::ParseInt(field->AsText());
            if (!id || game::ConfigManager::GetCsvData(named.table).Has(*id)) continue;
            engine::LogError(
                fmt::format("trees/{}.json: there is no {} {} in tables/{}.csv", tree, named.what, *id, named.table));
        }
        CheckRowsOf(tree, item);
    }
}

void CheckTreeRows() {
    for (const std::string& tree : Resources::List(Resources::kTree)) {
        try {
            if (const auto document = Resources::ReadJson(Resources::kTree, tree)) CheckRowsOf(tree, *document);
        } catch (const engine::Error&) {
            // A tree that cannot be read is named where the trees are loaded.
        }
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
        LogEach(CheckColumns(*table));
        LogEach(CheckReferences(*table, broken));
    }
    for (const char* build : {"BUILD_CONFIG", "GAME_CONFIG"}) {
        const CSVReader table(build);
        LogEach(game::TableRules::Problems(table));
        LogEach(CheckColumns(table));
    }
    CheckPool();
    CheckActivities();
    CheckTreeRows();
    return static_cast<int>(names.size());
}

}  // namespace playtest
