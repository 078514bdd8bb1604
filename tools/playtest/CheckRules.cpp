#include "playtest/CheckRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/core/GameDefine.h"
#include "game/data/ConfigManager.h"
#include "game/data/ObjectIds.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyModel.h"
#include "game/profile/PlayerDataManager.h"

namespace playtest {
namespace {

namespace Resources = engine::Resources;
using namespace game;
using namespace game::TableRules;

/// Rows that the code asks for by an id of another table and a level: id x 1000 + level, for each level from 1 to the
/// top (for none, only the first level).
struct LevelledRows {
    std::string_view table;
    std::string_view owners;
    int top;
};

const LevelledRows kLevelled[] = {
    {hero_up::NAME, hero::NAME, PlayerDataManager::kTopLevel},  // each level that experience takes a hero to
    {equip_up::NAME, equip::NAME, 0},                           // a new piece, whose slots name its first level
};

/// The enemy kinds that a battle of the boss rule is fought for: the boss bar shows them, and the death of the first
/// three wins it.
constexpr int kBosses[] = {EnemyModel::KINGSHIELD, EnemyModel::COWBOY, EnemyModel::BOSSSHOOTER,
                           EnemyModel::ZOMBIE_BOSS1};

/// The levels of each of another table's ids that the code asks a levelled table for.
std::vector<std::string> CheckLevels(const CSVReader& table, const std::set<std::string, std::less<>>& broken) {
    std::vector<std::string> problems;
    for (const LevelledRows& levelled : kLevelled) {
        if (levelled.table != table.FileName() || broken.contains(levelled.owners)) continue;
        const CSVReader& owners = ConfigManager::GetCsvData(levelled.owners);
        if (owners.Keys().empty()) continue;
        std::vector<int> missing;
        for (int row = 0; row < owners.num(); ++row) {
            const auto owner = engine::ParseInt(owners.get(row, owners.Keys().front()));
            if (!owner || *owner <= 0 || *owner > kLargest / 1000) continue;
            for (int level = 1; level <= std::max(levelled.top, 1); ++level) {
                if (!table.Has(*owner * 1000 + level)) missing.push_back(*owner * 1000 + level);
            }
        }
        if (!missing.empty()) problems.push_back(NoRows(table, missing));
    }
    return problems;
}

/// A story level of the boss rule is fought for its boss, so its wave table must bring one.
std::optional<std::string> CheckBoss(const CSVReader& waves, const std::set<std::string, std::less<>>& broken) {
    const std::string_view name = waves.FileName();
    if (!IsNumbered(name, "level_") || broken.contains(level::NAME) || broken.contains(enemy::NAME)) return {};
    const int number = engine::ParseInt(name.substr(std::string_view("level_").size())).value_or(0);
    if (level::Instance().getIntById(MayBeAbsent(number), "level_mode") != GameModeManager::BOSS) return {};
    for (int row = 0; row < waves.num(); ++row) {
        const int kind = enemy::Instance().getIntById(MayBeAbsent(waves.get(row, "enemy_ID")), "enemy_type");
        if (std::ranges::find(kBosses, kind) != std::end(kBosses)) return {};
    }
    return fmt::format("tables/{}.csv: level {} is a boss battle, but no row brings a boss", name, number);
}

/// The enemies that an objective of a level counts, by kind; none for one that counts no enemies.
std::optional<std::optional<int>> CountedKind(int objective) {
    switch (objective) {
        case MissionInfo::Combo:
        case MissionInfo::HeadShots:
            return std::optional<int>();
        case MissionInfo::GrenadierHeadShots:
            return EnemyModel::GRENADE;
        case MissionInfo::SniperHeadShots:
            return EnemyModel::SNIPE;
        case MissionInfo::MedicHeadShots:
            return EnemyModel::CURE;
        case MissionInfo::RocketeerHeadShots:
            return EnemyModel::RPG;
        case MissionInfo::GunnerHeadShots:
            return EnemyModel::MACHI;
        default:
            return std::nullopt;
    }
}

/// A story level's objectives that count enemies (a run of kills, head shots of a kind) promise its waves at least
/// that many, each row being one enemy: a star that cannot be earned, and a table that lost rows.
std::vector<std::string> CheckObjectives(const CSVReader& waves, const std::set<std::string, std::less<>>& broken) {
    const std::string_view name = waves.FileName();
    if (!IsNumbered(name, "level_") || broken.contains(level::NAME) || broken.contains(enemy::NAME)) return {};
    const int number = engine::ParseInt(name.substr(std::string_view("level_").size())).value_or(0);
    std::vector<std::string> problems;
    for (int objective = 1; objective <= 3; ++objective) {
        const std::string column = fmt::format("obj_{}_", objective);
        const auto kind = CountedKind(level::Instance().getIntById(MayBeAbsent(number), column + "type"));
        const int asked = level::Instance().getIntById(MayBeAbsent(number), column + "param");
        if (!kind) continue;
        int brought = 0;
        for (int row = 0; row < waves.num(); ++row) {
            const std::string& enemy = waves.get(row, "enemy_ID");
            if (!*kind || enemy::Instance().getIntById(MayBeAbsent(enemy), "enemy_type") == **kind) ++brought;
        }
        if (brought >= asked) continue;
        problems.push_back(
            fmt::format("tables/{}.csv: objective {} of level {} counts {} enemies{}, but the rows bring {}", name,
                        objective, number, asked, *kind ? " of its kind" : "", brought));
    }
    return problems;
}

/// The endless run draws each level's waves from `endless_level_all`, rows "L_1" on.
std::vector<std::string> CheckEndlessWaves(const CSVReader& table, const std::set<std::string, std::less<>>& broken) {
    if (table.FileName() != endless_level::NAME || broken.contains(endless_level_all::NAME)) return {};
    std::vector<int> missing;
    for (int row = 0; row < table.num(); ++row) {
        const auto level = engine::ParseInt(table.get(row, table.Keys().front()));
        if (level && !endless_level_all::Instance().Has(fmt::format("{}_1", *level))) missing.push_back(*level);
    }
    if (missing.empty()) return {};
    return {fmt::format("tables/endless_level_all.csv has no waves for endless level {}{}, which the game asks for",
                        missing.front(),
                        missing.size() > 1 ? fmt::format(" (nor for {} more)", missing.size() - 1) : "")};
}

/// The profile keeps each piece's level as the row id of `equip_up`, piece x 1000 + level, and an upgrade asks for
/// the next level's row by that id. The upgrade screen finds a row of another id by what it holds, so the game reads
/// such a table, but the screen would offer a level that the upgrade never reaches.
std::vector<std::string> CheckEquipmentLevels(const CSVReader& table) {
    if (table.FileName() != equip_up::NAME) return {};
    std::vector<std::string> problems;
    for (int row = 0; row < table.num(); ++row) {
        const auto id = engine::ParseInt(table.get(row, "equip_all_ID"));
        const auto piece = engine::ParseInt(table.get(row, "equip_ID"));
        const auto level = engine::ParseInt(table.get(row, "equip_LV"));
        if (!id || !piece || !level || *id == *piece * 1000 + *level) continue;
        problems.push_back(fmt::format("{}: the id of piece {}'s level {} must be {}",
                                       Where(table, row, "equip_all_ID"), *piece, *level, *piece * 1000 + *level));
    }
    return problems;
}

/// The gift screen buys its packs as packs for real money, and one priced otherwise would be handed over unpaid where
/// the build has no payment layer.
std::vector<std::string> CheckGiftPrices(const CSVReader& table, const std::set<std::string, std::less<>>& broken) {
    if (table.FileName() != gifts::NAME || broken.contains(goods::NAME)) return {};
    std::vector<std::string> problems;
    const CSVReader& packs = goods::Instance();
    for (int row = 0; row < table.num(); ++row) {
        const std::string& pack = table.get(row, "goods_ID");
        if (!packs.Has(pack)) continue;  // Named as a missing row.
        if (packs.getIntById(pack, "unit") == static_cast<int>(GameDefine::EN_UnitType::UnitRMB)) continue;
        problems.push_back(Where(table, row, "goods_ID") + fmt::format(": pack {} is not sold for real money", pack));
    }
    return problems;
}

/// A bag item, or one of the ids that stand for something else.
bool IsObject(const std::string& id) {
    const int number = engine::ParseInt(id).value_or(0);
    return number == ObjectIds::kLuckBag || number == ObjectIds::kEnergy || number == ObjectIds::kDiamonds ||
           number == ObjectIds::kGold || items::Instance().Has(id);
}

/// "2_6" as the table `level_2` and its row "6"; none for a cell of another form.
std::optional<std::pair<std::string, std::string>> WaveOf(std::string_view id) {
    const auto mark = id.find('_');
    if (mark == std::string_view::npos || !engine::ParseInt(id.substr(0, mark)) ||
        !engine::ParseInt(id.substr(mark + 1))) {
        return std::nullopt;
    }
    return std::pair("level_" + std::string(id.substr(0, mark)), std::string(id.substr(mark + 1)));
}

bool Exists(const Column& column, const std::string& id, const std::set<std::string, std::less<>>& broken) {
    switch (column.target) {
        case Target::None:
            return true;
        case Target::Row:
            return broken.contains(column.table) || ConfigManager::GetCsvData(column.table).Has(id);
        case Target::Object:
            return broken.contains(items::NAME) || IsObject(id);
        case Target::File:
            return Resources::Exists(*column.file, std::string(column.prefix) + id);
        case Target::GuideStart: {
            if (broken.contains(guide::NAME)) return true;
            const CSVReader& steps = guide::Instance();
            for (int row = 0; row < steps.num(); ++row) {
                if (steps.get(row, "conditions_start") == id) return true;
            }
            return false;
        }
        case Target::Wave: {
            const auto wave = WaveOf(id);
            if (!wave) return false;
            if (broken.contains(wave->first)) return true;
            const auto names = ConfigManager::TableNames();
            return std::ranges::find(names, wave->first) != names.end() &&
                   ConfigManager::GetCsvData(wave->first).Has(wave->second);
        }
    }
    return true;
}

/// What a cell names that is not there.
std::string Missing(const Column& column, const std::string& id) {
    switch (column.target) {
        case Target::GuideStart:
            return fmt::format("no step of tables/guide.csv starts on \"{}\"", id);
        case Target::Wave:
            if (const auto wave = WaveOf(id))
                return fmt::format("tables/{}.csv has no row {}", wave->first, wave->second);
            return fmt::format("\"{}\" is not a level and a row of its waves", id);
        default:
            return fmt::format("there is no \"{}\"", id);
    }
}

const char* Describe(CSVReader::Reading read) {
    switch (read.cells) {
        case Cells::Text:
            return "text";
        case Cells::Whole:
            return read.byIndex ? "a whole number by index" : "a whole number";
        case Cells::Number:
            return read.byIndex ? "a number by index" : "a number";
        case Cells::Wholes:
            return "whole numbers";
        case Cells::Vector:
            return "three numbers";
    }
    return "";
}

/// Whether a column declared so takes that read. Text, and a list of texts, can be read from any column.
bool Fits(const Column& declared, CSVReader::Reading read) {
    if (read.byIndex && !declared.byIndex) return false;
    switch (read.cells) {
        case Cells::Text:
            return true;
        case Cells::Whole:
            return declared.cells == Cells::Whole;
        case Cells::Number:
            return declared.IsNumber();
        case Cells::Wholes:
            return declared.cells == Cells::Wholes || declared.cells == Cells::Whole;
        case Cells::Vector:
            return declared.cells == Cells::Vector;
    }
    return false;
}

}  // namespace

std::vector<std::string> CheckColumns(const CSVReader& table) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule || !HasKeyLine(table)) return {};
    std::vector<std::string> problems;
    for (const Column& column : rule->columns) {
        if (!KeysOf(table, column).empty()) continue;
        problems.push_back(fmt::format("tables/{}.csv: the key line has no column {}{}", table.FileName(), column.name,
                                       column.numbered ? "1" : ""));
    }
    for (const std::string& key : table.Keys()) {
        if (std::ranges::any_of(rule->columns, [&](const Column& column) { return Matches(column, key); })) continue;
        problems.push_back(fmt::format("tables/{}.csv: the key line has a column {} that the rules do not know",
                                       table.FileName(), key));
    }
    return problems;
}

std::vector<std::string> CheckReferences(const CSVReader& table, const std::set<std::string, std::less<>>& broken) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return {};
    std::vector<std::string> problems;
    for (const Column& column : rule->columns) {
        if (column.target == Target::None) continue;
        for (const std::string& key : KeysOf(table, column)) {
            std::set<std::string> reported;
            for (int row = 0; row < table.num(); ++row) {
                // A cell that is not even the kind of number its column holds is a fault of its own.
                if (Fault(column, table.get(row, key))) continue;
                for (const std::string& id : engine::Split(table.get(row, key), '|')) {
                    if (IsNone(id) || Exists(column, id, broken) || !reported.insert(id).second) continue;
                    problems.push_back(Where(table, row, key) + ": " + Missing(column, id));
                }
            }
        }
    }
    std::ranges::move(CheckLevels(table, broken), std::back_inserter(problems));
    if (auto boss = CheckBoss(table, broken)) problems.push_back(std::move(*boss));
    std::ranges::move(CheckObjectives(table, broken), std::back_inserter(problems));
    std::ranges::move(CheckEndlessWaves(table, broken), std::back_inserter(problems));
    std::ranges::move(CheckGiftPrices(table, broken), std::back_inserter(problems));
    std::ranges::move(CheckEquipmentLevels(table), std::back_inserter(problems));
    return problems;
}

std::optional<std::string> CheckRead(const CSVReader& table, std::string_view column, CSVReader::Reading read) {
    if (table.FileName().empty()) return std::nullopt;
    const std::string file = fmt::format("tables/{}.csv", table.FileName());
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return fmt::format("{} has no rules in TableRules.cpp, but its column {} is read", file, column);
    // Every row is found by its first cell.
    if (!table.Keys().empty() && column == table.Keys().front() && read.cells == Cells::Text) return std::nullopt;
    bool isDeclared = false;
    for (const Column& declared : rule->columns) {
        if (!Matches(declared, column)) continue;
        if (Fits(declared, read)) return std::nullopt;
        isDeclared = true;
    }
    if (!isDeclared) return fmt::format("{}, column {}: read, but not declared in TableRules.cpp", file, column);
    return fmt::format("{}, column {}: read as {}, which TableRules.cpp does not declare", file, column,
                       Describe(read));
}

}  // namespace playtest
