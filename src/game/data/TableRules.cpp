#include "game/data/TableRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/core/GameDefine.h"
#include "game/data/ConfigManager.h"

namespace game::TableRules {
namespace {

constexpr bool kNeeded = true;

struct Rule {
    std::string_view table;  ///< "#" stands for any number: "level_#" is every level's waves.
    /// The columns that the code reads, each a name and what its cells must be:
    /// - `name` text, `name:int` a whole number, `name:num` a number, `name:ints` whole numbers joined by "|",
    ///   `name:vec` three numbers joined by "|". An empty cell and "-1" read as none, and pass.
    /// - `!` after the kind: read by index, where an empty cell is no number either.
    /// - `>table`: names a row of that table, or, for `>object`, an item or one of the ids that stand for gold,
    ///   diamonds, energy and the luck bag. `@kind` or `@kind:prefix`: names a file. A list names one in each piece.
    /// - "#" at the end of a name stands for the numbered columns of that stem ("obj_ID_#" for "obj_ID_1"...).
    /// - `[ids]` after a name: the rule holds only in those rows, ids joined by "|" or a range "801-816" of numbers.
    ///   A column may have a rule for all rows and others for a few that the code reads otherwise.
    std::string_view columns;
    bool needed = false;  ///< The game cannot run without it: a broken cell stops the game as the table loads.
};

// Every column that the code reads, with the kind of read that it gets: getIntById int, getFloatById num,
// getArrayById of numbers ints, GetVect3ById vec, getInt int!. playtest holds each read of its runs against these, so a
// read of a column that is not declared here, or not as that kind, fails every test that makes it.
// clang-format off
const Rule kRules[] = {
    {"active", "ID reward_nub:int!"},
    {"active_mission",
     "id active_mode:int! active_days:int active_mission_type:int active_mission_describe mission_complete_type:int "
     "active_mission_complete:int active_mission_complete_number:int"},
    {"allAudio", "name path@sound volume:num!"},
    {"boss_skill", "skill_ID skill_type:int param_1:num param_2:num param_3:num param_4:num param_5:num param_6:num"},
    {"BUILD_CONFIG", "ID isGuide:int! sdk:int!"},
    {"CameraConfig",
     "ID Enable:int targetObj:int moveSpeed:num moveType:int moveDelay:num TargetFOV:num ChangeTime:num "
     "ChangeType:int ChangeDelay:num rotateType:int rotateSpeed:num rotateDelay:num FadeIn:num FadeOut:num "
     "disenableTime:num"},
    {"cost", "cost_ID cost_type:int obj_ID_#:int>items obj_nub_#:int", kNeeded},
    {"defense", "ID def_head:num def_body:num def_limbs:num"},
    {"drop", "drop_ID drop_weight#:num drop_ID#:int drop_nub#:int"},
    {"drop_bless", "ID"},
    {"effectConfig",
     "ID ResourceID:int name path@template delay:int relyon:int positionType:int position:vec directionType:int "
     "direction:vec time:int loop:int effectVoice>allAudio"},
    {"endless_level",
     "ID reward_coin:num player_move_point:ints player_blindageHP:num enemy_blindageHP:num cannon_points:ints "
     "cannon_ID>item_use items_multiply:num BattleGroundCenter:num"},
    {"endless_level_all", "ID enemy_ID>enemy pm_ID>enemy"},
    {"endless_level_all2",
     "ID enemy_ID>enemy pm_ID>enemy wave:int! enemy_number:int! spawn_pos:int attack_pos:ints spawn_delay:int"},
    {"endless_point", "endless_level:int! level_point:int"},
    {"endless_reward", "ID points:int reward_ID#:int>reward"},
    {"enemy",
     "enemy_ID enemy_name enemy_LV enemy_type:int enemy_model enemy_HP:num enemy_def:num enemy_speed:num "
     "enemy_atk:num enemyAI_ID>enemyAI wpn_all_ID>wpn_up item_ID:int>item_use item_power:num drop_ID>drop "
     "enemy_points:int"},
    {"enemy_endless", "enemy_ID enemy_nub:int!"},
    {"enemyAI",
     "enemyAI_ID aim_lowerlimit:num aim_upperlimit:num aim_crouch:num aim_delay_lowerlimit:num "
     "aim_delay_upperlimit:num shot_lowerlimit:num shot_upperlimit:num shot_crouch:num reload_yes:num shot_move:num "
     "hurt_dodge:num gap_lowerlimit:num gap_upperlimit:num idle_lowerlimit:num idle_upperlimit:num atk_distance:num "
     "skill_#>boss_skill"},
    {"equip",
     "equip_ID:int equip_type:int equip_name equip_pic@sprite equip_combat:int hero_HP_add:int hero_def_add:num "
     "hero_crit_add:num hero_reload_speed_add:num hero_item_cool_add:num hero_speed_add:num hero_item_power_add:num "
     "hero_wpn_add:num", kNeeded},
    {"equip_up",
     "equip_all_ID equip_ID:int! equip_LV:int! equip_combat_add:int hero_HP_add:int hero_def_add:num "
     "hero_crit_add:num hero_reload_speed_add:num hero_item_cool_add:num hero_speed_add:num hero_item_power_add:num "
     "equip_gold:int equip_diamond:int equip_success:num cost_ID:int>cost", kNeeded},
    {"GAME_CONFIG", "ID gameversion"},
    {"gifts", "ID:int! name pic_popo_up describe script goods_ID:int!>goods"},
    {"goods",
     "goods_ID:int show_type:int rebuy:int pre_name@sprite:presentUI/ describe word_describe unit:int price:num "
     "object_type_#:int object_ID_#:int>object object_nub_#:int Sdk_buy_# reward_ID>reward", kNeeded},
    {"guide",
     "ID level:int level_out:int guide_order:int guide_step:int together conditions_start:int conditions_finish:int "
     "skip:int skipNext:int musicId>allAudio god_state start_UI:int pause:int masking:int button:int finger:int "
     "finger_X:int finger_Y:int finger_ctrl:int dialog:int dialog_X:int dialog_Y:int guide_word camera:int "
     "camera_object:int camera_word wpn_ID:int send_diamond:int goods_ID:int>goods BUFF:int unlock_UI:int "
     "ingore:int"},
    {"hero",
     "hero_ID:int! hero_name hero_model:num hero_HP:int hero_speed:num hero_crit:num hero_wpn:num hero_def:num",
     kNeeded},
    {"hero_up",
     "hero_all_ID hero_ID:int hero_LV:int! hero_MaxEXP:num hero_TotalEXP:num hero_HP_add:int hero_speed_add:num "
     "hero_crit_add:num hero_wpn_add:num hero_def_add:num hero_renew_max:num", kNeeded},
    {"initial_info",
     "ID hero_all_ID:int! hero_EXP:int! diamond_nub:int! gold_nub:int! sensitivity:int! music:int! "
     "sound_effect:int! equip_all_ID#:int! wpn_all_ID#:int! wpn_lv#:int! item_ID#:int! item_nub#:int! level_no:int! "
     "aim_assist:int!", kNeeded},
    {"item_shop",
     "ID item_name item_describe unlock_word out_price:int out_unit:int item_ID:int>items item_number:int"},
    {"item_special_bullet",
     "item_ID:int!>items wpn_ID:int!>wpnConfig item_type:int item_name item_word items_pic@sprite fixed_damage:int "
     "Percent_damage:num item_number:int item_price:num"},
    {"item_use",
     "item_ID item_type:int item_name item_describe item_range:num item_damage_lower:num item_damage_upper:num "
     "item_cool:num item_HP:num shot_gap:num shot_time:int item_nub:int item_price:int atk_angle:num "
     "shot_wpn>wpn_up item_range[901]:int item_damage_lower[901]:int item_damage_upper[901]:int "
     "shot_gap[801-816]:int"},
    {"items",
     "items_ID:int! items_type:int items_value:int items_name items_describe items_pic@sprite items_sell:int "
     "items_use:int items_buy:int items_get>level items_get_word", kNeeded},
    {"language", "ID word"},
    {"level",
     "ID name playscene@scene:PlayScene_ level_mode:int energy:int time:int! obj_1_type:int obj_1_param:int "
     "obj_2_type:int obj_2_param:int obj_3_type:int obj_3_param:int reward_coin:num reward_exp:num "
     "unlock_1_type:int unlock_1_param:int unlock_2_type:int unlock_3_type:int condition_2_type:int "
     "condition_2_param:int condition_3_type:int condition_3_param:int condition_4_type:int condition_4_param:int "
     "image:int@sprite:chapter/chapter_ player_move_point:ints player_blindageHP:num enemy_blindageHP:num "
     "cannon_points:ints cannon_ID>item_use items_multiply:num BattleGroundCenter:num briefing", kNeeded},
    {"level_#",
     "ID enemy_ID>enemy pm_ID>enemy wave:int! enemy_number:int! spawn_pos:int attack_pos:ints spawn_delay:int "
     "pm_spawn:int pm_delay:int pm_move:ints kidnap_ID:int"},
    {"level_title", "ID level_name level_unlock reward_number1:int"},
    {"levelGuide", "ID enemyname arrived killed fire blood1:int blood1_guide:int guideKilled:int"},
    {"mission",
     "mission_ID:int mission_type:int mission_main_type:int mission_name mission_describe mission_complete:int "
     "mission_complete_type:int mission_complete_number:int mission_reward_type#:int mission_reward_ID#:int>object "
     "mission_reward_number#:int"},
    {"mode", "ID:int ModeName LevelCount:int LockState:int"},
    {"name", "ID surname_single name_man name_woman"},
    {"online_time_reward", "ID online_time_seconds:num reward_ID:int>reward"},
    {"physical_strength", "ID cost_diamond:int buy_strength:int", kNeeded},
    {"physical_strength_renew", "ID store_max:int! renew_max:int! renew_time:num!", kNeeded},
    {"PREFEB_CONFIG", "name path count:int!"},
    {"ranking_list",
     "ID player_points1:int player_points2:int points_ranking2:int ranking_points:int reward_ID#:int>reward"},
    {"reward", "ID reward_nub:int reward_type#:int reward_ID#:int>object reward_number#:int", kNeeded},
    {"Sample", "ID Sample"},
    {"shop", "ID:int! type:int! name describe pic@sprite wpn_type_describe discount_nub:int goods_ID:int>goods"},
    {"sign_in_#", "ID items_type:int items_ID:int>object items_nub:int VIP_level:int"},
    {"sign_in_total", "ID day:int items_nub:int items_type#:int items_ID#:int items_name# items_nub#:int"},
    {"StateTranslate", "ID BehaveID:int! EventID:int! EndBehaveID:int! ConditionID:int!"},
    {"tips", "ID tips_word"},
    {"wpn_parts",
     "ID wpn_parts_type:int wpn_parts_lv:int wpn_combat_add:int fire_power_add:int penetrate_add:num "
     "magazine_size_add:num crit_add:num recoil_add:num accuracy_add:num fire_rate_add:num reload_speed_add:num "
     "wpn_up_gold:int wpn_up_diamond:int wpn_success:num cost_ID>cost", kNeeded},
    {"wpn_up",
     "wpn_all_ID:int! wpn_ID:int>wpnConfig wpn_lv:int wpn_money:int wpn_combat_add:num fire_power_add:num "
     "penetrate_add:num magazine_size_add:num crit_add:num recoil_add:num accuracy_add:num fire_rate_add:num "
     "reload_speed_add:num", kNeeded},
    {"wpnConfig",
     "wpn_ID:int! wpn_type:int type_name wpn_name wpn_config@sprite wpn_introduce wpn_model@template:items/ "
     "wpn_texture wpn_shop_ID:int>goods highest_star:int highest_level:int wpn_combat:int fire_power:int "
     "penetrate:num crit:num fire_rate:num magazine_size:num reload_speed:num accuracy:num recoil:num "
     "crit_damage:num headshot_damage:num wpn_penetrate:num bullet_nub:num accuracy_angle:num stability_angle:num "
     "max_value:num up_value:num down_value:num shake_value:num back_speed:num aim_fov:num aim_angle:num para_1:num "
     "para_2:num is_ballistic:int spark_rate:num increase_spped:num decrease_speed:num spark_type:num "
     "sound_fire>allAudio sound_reload>allAudio fire_effect wpn_parts_#@sprite", kNeeded},
};
// clang-format on

enum class Kind { Text, Whole, Number, Wholes, Vector };

struct Column {
    std::string name;
    bool isNumbered = false;
    Kind kind = Kind::Text;
    bool filled = false;
    std::string target;  ///< ">table", ">object", "@kind:prefix" or empty.
    std::string rows;    ///< The ids of the rows where it holds; all when empty.

    bool Covers(std::string_view id) const {
        if (rows.empty()) return true;
        for (const std::string& range : engine::Split(rows, '|')) {
            const auto dash = range.find('-', 1);
            if (dash == std::string::npos) {
                if (range == id) return true;
                continue;
            }
            const auto number = engine::ParseInt(id);
            const auto low = engine::ParseInt(std::string_view(range).substr(0, dash));
            const auto high = engine::ParseInt(std::string_view(range).substr(dash + 1));
            if (number && low && high && *number >= *low && *number <= *high) return true;
        }
        return false;
    }
};

std::vector<Column> ReadColumns(std::string_view declaration) {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"int", Kind::Whole}, {"num", Kind::Number}, {"ints", Kind::Wholes}, {"vec", Kind::Vector}};
    std::vector<Column> columns;
    for (std::string word : engine::Split(declaration, ' ')) {
        Column column;
        if (const auto target = word.find_first_of(">@"); target != std::string::npos) {
            column.target = word.substr(target);
            word.resize(target);
        }
        if (word.ends_with('!')) {
            column.filled = true;
            word.pop_back();
        }
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            column.kind = kinds.at(word.substr(colon + 1));
            word.resize(colon);
        }
        if (const auto bracket = word.find('['); bracket != std::string::npos) {
            column.rows = word.substr(bracket + 1, word.size() - bracket - 2);
            word.resize(bracket);
        }
        column.isNumbered = word.ends_with('#');
        if (column.isNumbered) word.pop_back();
        column.name = std::move(word);
        columns.push_back(std::move(column));
    }
    return columns;
}

bool IsNumbered(std::string_view name, std::string_view stem) {
    return name.size() > stem.size() && name.starts_with(stem) &&
           name.substr(stem.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

const Rule* FindRule(std::string_view table) {
    for (const Rule& rule : kRules) {
        if (rule.table == table) return &rule;
        if (rule.table.ends_with('#') && IsNumbered(table, rule.table.substr(0, rule.table.size() - 1))) return &rule;
    }
    return nullptr;
}

/// The key line's names that a declared column stands for.
std::vector<std::string> KeysOf(const CSVReader& table, const Column& column) {
    std::vector<std::string> keys;
    for (const std::string& key : table.Keys()) {
        const bool matches = column.isNumbered ? IsNumbered(key, column.name) : key == column.name;
        if (matches && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

bool IsNone(std::string_view cell) {
    return cell.empty() || cell == "-1";
}

bool AreAll(std::string_view cell, bool (*isNumber)(std::string_view)) {
    const std::vector<std::string> pieces = engine::Split(cell, '|');
    return std::ranges::all_of(pieces, [&](const std::string& piece) { return isNumber(piece); });
}

bool IsWhole(std::string_view cell) {
    return engine::ParseInt(cell).has_value();
}

bool IsNumber(std::string_view cell) {
    return engine::ParseFloat(cell).has_value();
}

/// What is wrong with a cell; none when it is what the code reads it as.
std::optional<std::string> Fault(const Column& column, std::string_view cell) {
    if (cell.empty()) {
        const bool isNumber = column.kind == Kind::Whole || column.kind == Kind::Number;
        return column.filled && isNumber ? std::optional<std::string>("is empty") : std::nullopt;
    }
    switch (column.kind) {
        case Kind::Text:
            return std::nullopt;
        case Kind::Whole:
            if (IsWhole(cell)) return std::nullopt;
            return fmt::format("\"{}\" is not a whole number", cell);
        case Kind::Number:
            if (IsNumber(cell)) return std::nullopt;
            return fmt::format("\"{}\" is not a number", cell);
        case Kind::Wholes:
            if (cell == "-1" || AreAll(cell, IsWhole)) return std::nullopt;
            return fmt::format("\"{}\" is not whole numbers joined by \"|\"", cell);
        case Kind::Vector:
            if (cell == "-1" || (std::ranges::count(cell, '|') == 2 && AreAll(cell, IsNumber))) return std::nullopt;
            return fmt::format("\"{}\" is not three numbers joined by \"|\"", cell);
    }
    return std::nullopt;
}

std::string Where(const CSVReader& table, int row, std::string_view column) {
    return fmt::format("tables/{}.csv, row {}, column {}", table.FileName(), table.get(row, table.Keys().front()),
                       column);
}

/// A bag item, or one of the ids that stand for something else.
bool IsObject(const std::string& id) {
    using namespace GameDefine;
    const int number = engine::ParseInt(id).value_or(0);
    return number == LUCKBAG_ID || number == ENERGY_ID || number == DIAMOND_ID || number == GOLD_ID ||
           ConfigManager::GetCsvData("items").Has(id);
}

bool Exists(std::string_view target, const std::string& id) {
    if (target == ">object") return IsObject(id);
    if (target.starts_with('>')) return ConfigManager::GetCsvData(target.substr(1)).Has(id);
    static const std::map<std::string, engine::ResourceKind, std::less<>> files = {
        {"sprite", engine::Resources::kSprite},
        {"scene", engine::Resources::kScene},
        {"template", engine::Resources::kTemplate},
        {"sound", engine::Resources::kSound}};
    const std::string_view file = target.substr(1);
    const auto colon = file.find(':');
    const std::string prefix(colon == std::string_view::npos ? "" : file.substr(colon + 1));
    return engine::Resources::Exists(files.find(file.substr(0, colon))->second, prefix + id);
}

}  // namespace

CSVReader Load(std::string_view name) {
    CSVReader table(name);
    const Rule* rule = FindRule(name);
    if (!rule) return table;
    const std::vector<std::string> problems = CheckCells(table);
    if (problems.empty()) return table;
    std::string reason = problems.front();
    if (problems.size() > 1) reason += fmt::format(" (and {} more)", problems.size() - 1);
    if (rule->needed) CSVReader::StopOnBrokenTable(reason);
    engine::LogError(reason);
    return table;
}

std::vector<std::string> CheckCells(const CSVReader& table) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return {};
    if (table.Keys().empty()) return {fmt::format("tables/{}.csv has no key line", table.FileName())};
    std::vector<std::string> problems;
    std::vector<std::pair<Column, std::string>> read;
    for (const Column& column : ReadColumns(rule->columns)) {
        for (const std::string& key : KeysOf(table, column)) read.emplace_back(column, key);
    }
    for (int row = 0; row < table.num(); ++row) {
        const CSVReader::Row& cells = table.DataList()[row];
        const std::string& id = table.get(row, table.Keys().front());
        for (const auto& [column, key] : read) {
            const std::string* cell = cells.Find(key);
            if (!cell) {
                // The rest of the row is missing too.
                problems.push_back(Where(table, row, key) + ": the row ends before it");
                break;
            }
            if (!column.Covers(id)) continue;
            if (const auto fault = Fault(column, *cell)) problems.push_back(Where(table, row, key) + ": " + *fault);
        }
    }
    return problems;
}

std::vector<std::string> CheckColumns(const CSVReader& table) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule || table.Keys().empty()) return {};
    std::vector<std::string> problems;
    for (const Column& column : ReadColumns(rule->columns)) {
        if (!KeysOf(table, column).empty()) continue;
        problems.push_back(fmt::format("tables/{}.csv: the key line has no column {}{}", table.FileName(), column.name,
                                       column.isNumbered ? "1" : ""));
    }
    return problems;
}

std::vector<std::string> CheckReferences(const CSVReader& table) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return {};
    std::vector<std::string> problems;
    for (const Column& column : ReadColumns(rule->columns)) {
        if (column.target.empty()) continue;
        for (const std::string& key : KeysOf(table, column)) {
            std::set<std::string> reported;
            for (int row = 0; row < table.num(); ++row) {
                for (const std::string& id : engine::Split(table.get(row, key), '|')) {
                    if (IsNone(id) || Exists(column.target, id) || !reported.insert(id).second) continue;
                    problems.push_back(fmt::format("{}: there is no \"{}\"", Where(table, row, key), id));
                }
            }
        }
    }
    return problems;
}

std::optional<std::string> CheckRead(const CSVReader& table, std::string_view column, CSVReader::ReadKind kind) {
    using Read = CSVReader::ReadKind;
    if (table.FileName().empty()) return std::nullopt;
    const std::string file = fmt::format("tables/{}.csv", table.FileName());
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return fmt::format("{} has no rules in TableRules.cpp, but its column {} is read", file, column);
    // Every row is found by its first cell.
    if (!table.Keys().empty() && column == table.Keys().front() && kind == Read::Text) return std::nullopt;
    const auto fits = [kind](const Column& declared) {
        const bool isWhole = declared.kind == Kind::Whole;
        const bool isNumber = isWhole || declared.kind == Kind::Number;
        switch (kind) {
            case Read::Text:
            case Read::List:
                return true;
            case Read::Whole:
                return isWhole;
            case Read::Number:
                return isNumber;
            case Read::Vector:
                return declared.kind == Kind::Vector;
            case Read::StrictWhole:
                return isWhole && declared.filled;
            case Read::StrictNumber:
                return isNumber && declared.filled;
        }
        return false;
    };
    bool isDeclared = false;
    for (const Column& declared : ReadColumns(rule->columns)) {
        if (declared.isNumbered ? !IsNumbered(column, declared.name) : declared.name != column) continue;
        if (fits(declared)) return std::nullopt;
        isDeclared = true;
    }
    if (!isDeclared) return fmt::format("{}, column {}: read, but not declared in TableRules.cpp", file, column);
    static constexpr const char* kReads[] = {"text",          "a whole number",          "a number",         "a list",
                                             "three numbers", "a whole number by index", "a number by index"};
    return fmt::format("{}, column {}: read as {}, which TableRules.cpp does not declare", file, column,
                       kReads[static_cast<int>(kind)]);
}

}  // namespace game::TableRules
