/*
 * Declares what the code reads from the columns of each table and checks loaded tables against it.
 * `Load` reads a table, finds its rule by name and passes the table to `Problems`, which goes
 * through the cells first and then asks for the rows, states and row counts that the code relies
 * on. The findings come back as texts in that order. `Load` reports the first of them with a count
 * of the others, and the rule's `needed` flag decides whether that stops the game or only goes to
 * the log.
 */
#include "game/data/TableRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/core/GameDefine.h"
#include "game/data/Tables.h"

namespace game::TableRules {
namespace {

namespace Resources = engine::Resources;

// These makers set the name and the kind of cell. Calls chained to them in the rules, such as
// `ByIndex` or `Names`, add the rest, and what is not set keeps the default of `Column`.
constexpr Column Text(std::string_view name) {
    return {.name = name};
}
constexpr Column Int(std::string_view name) {
    return {.name = name, .cells = Cells::Whole};
}
// Differs from a whole column in the reader that has to accept the cell: `NumberFault` takes the
// result of `ParseFloat` here and that of `ParseInt` there.
constexpr Column Num(std::string_view name) {
    return {.name = name, .cells = Cells::Number};
}
/// Whole numbers joined by "|".
constexpr Column Ints(std::string_view name) {
    // Each piece is held to the column's range on its own, and one bad piece makes the cell
    // faulty.
    return {.name = name, .cells = Cells::Wholes};
}
/// Three numbers joined by "|".
constexpr Column Vec(std::string_view name) {
    // The count of pieces matters as well as their form, since `GetVect3ById` gives zero for any
    // other count.
    return {.name = name, .cells = Cells::Vector};
}

/// A table's name, or the stem of a family of numbered tables ("level_" for "level_1" to "level_80").

TableName Numbered(std::string_view stem) {
    // The flag makes `FindRule` compare by stem and digits, so one rule serves the whole family
    // and its tables must share their columns.
    return {stem, true};
}

// Names for the flags that end a rule by position, `needed` before `filledInPlay`. A table that is
// only filled in play therefore has to write out `!kNeeded` first.
constexpr bool kNeeded = true;
constexpr bool kFilledInPlay = true;

// clang-format off
const std::vector<Rule>& Rules() {
    // Built on the first call and never changed after it, so the pointers that `FindRule` and
    // `Problems` take into it stay valid. Only what is listed here is checked, so a column that
    // the code starts to read needs an entry. A column may be declared twice: `item_use` takes
    // item_range as a number in general and, under `OnlyIn(901, 901)`, as a whole number too. Both
    // entries are then checked against the same cell, and both can report it.
    static const std::vector<Rule> rules = {
        {active::NAME,
         {Int("ID"), Int("reward_nub").ByIndex()}},
        {active_mission::NAME,
         {Int("id"), Int("active_mode").ByIndex(), Int("active_days"), Int("active_mission_type"),
          Text("active_mission_describe"), Int("mission_complete_type"), Int("active_mission_complete"),
          Int("active_mission_complete_number")}},
        {allAudio::NAME,
         {Text("name"), Text("path").NamesFile(Resources::kSound), Num("volume").ByIndex()}},
        {boss_skill::NAME,
         {Int("skill_ID"), Int("skill_type"), Num("param_1"), Num("param_2"), Num("param_3"), Num("param_4"),
          Num("param_5"), Num("param_6")}},
        {"BUILD_CONFIG",
         {Int("ID"), Int("isGuide").ByIndex(), Int("sdk").ByIndex()}},
        {CameraConfig::NAME,
         {Int("ID"), Int("Enable"), Int("targetObj"), Num("moveSpeed"), Int("moveType"), Num("moveDelay"),
          Num("TargetFOV"), Num("ChangeTime"), Int("ChangeType"), Num("ChangeDelay"), Int("rotateType"),
          Num("rotateSpeed"), Num("rotateDelay"), Num("FadeIn"), Num("FadeOut"), Num("disenableTime")}},
        {cost::NAME,
         {Int("cost_ID"), Int("cost_type"), Int("obj_ID_").Each().Names(items::NAME), Int("obj_nub_").Each()}, kNeeded},
        {defense::NAME,
         {Int("ID"), Num("def_head"), Num("def_body"), Num("def_limbs")}},
        {drop::NAME,
         {Int("drop_ID"), Num("drop_weight").Each(), Int("drop_ID").Each().NamesObject(), Int("drop_nub").Each()}},
        {drop_bless::NAME,
         {Int("ID"), Int("drop_ID1").NamesObject(), Int("drop_nub1")}},
        {effectConfig::NAME,
         {Int("ID"), Int("ResourceID"), Text("name"), Text("path").NamesFile(Resources::kTemplate), Int("delay"),
          Int("relyon"), Int("positionType"), Vec("position"), Int("directionType"), Vec("direction"), Int("time"),
          Int("loop"), Text("effectVoice").Names(allAudio::NAME)}},
        {endless_level::NAME,
         {Int("ID"), Num("reward_coin"), Ints("player_move_point"), Num("player_blindageHP"), Num("enemy_blindageHP"),
          Ints("cannon_points"), Int("cannon_ID").Names(item_use::NAME), Num("items_multiply"),
          Num("BattleGroundCenter")}},
        {endless_level_all::NAME,
         {Text("ID"), Int("enemy_ID").Names(enemy::NAME), Text("pm_ID").Names(enemy::NAME), Int("wave"),
          Int("enemy_number"), Int("spawn_pos"), Ints("attack_pos"), Int("spawn_delay"), Int("pm_spawn"),
          Int("pm_delay"), Ints("pm_move"), Int("kidnap_ID")}},
        {endless_level_all2::NAME,
         {Text("ID"), Text("enemy_ID").Names(enemy::NAME), Text("pm_ID").Names(enemy::NAME), Int("wave").ByIndex(),
          Int("enemy_number").ByIndex(), Int("spawn_pos"), Ints("attack_pos"), Int("spawn_delay"), Int("pm_spawn"),
          Int("pm_delay"), Ints("pm_move"), Int("kidnap_ID")}, !kNeeded, kFilledInPlay},
        {endless_point::NAME,
         {Int("endless_level").ByIndex(), Int("level_point")}},
        {endless_reward::NAME,
         {Int("ID"), Int("points"), Int("reward_ID").Each().Names(reward::NAME)}},
        {enemy::NAME,
         {Int("enemy_ID"), Text("enemy_name"), Int("enemy_LV"), Int("enemy_type"), Int("enemy_model"), Num("enemy_HP"),
          Num("enemy_def"), Num("enemy_speed"), Num("enemy_atk"), Int("enemyAI_ID").Names(enemyAI::NAME),
          Int("wpn_all_ID").Names(wpn_up::NAME), Int("item_ID").Names(item_use::NAME), Num("item_power"),
          Int("drop_ID").Names(drop::NAME), Int("enemy_points")}},
        {enemy_endless::NAME,
         {Int("enemy_ID").Names(enemy::NAME), Int("enemy_nub").ByIndex()}},
        {enemyAI::NAME,
         {Int("enemyAI_ID"), Num("aim_lowerlimit"), Num("aim_upperlimit"), Num("aim_crouch"),
          Num("aim_delay_lowerlimit"), Num("aim_delay_upperlimit"), Num("shot_lowerlimit"), Num("shot_upperlimit"),
          Num("shot_crouch"), Num("reload_yes"), Num("shot_move"), Num("hurt_dodge"), Num("gap_lowerlimit"),
          Num("gap_upperlimit"), Num("idle_lowerlimit"), Num("idle_upperlimit"), Num("atk_distance"),
          Int("skill_").Each().Names(boss_skill::NAME), Int("aim_reload"), Int("aim_move"), Int("reload_no"),
          Int("shot_stay"), Int("shot_fire"), Int("shot_other"), Int("move_idle"), Int("aim_idle")}},
        {equip::NAME,
         {Int("equip_ID"), Int("equip_type"), Text("equip_name"), Text("equip_pic").NamesFile(Resources::kSprite),
          Int("equip_combat"), Int("hero_HP_add"), Num("hero_def_add"), Num("hero_crit_add"),
          Num("hero_reload_speed_add"), Num("hero_item_cool_add"), Num("hero_speed_add"), Num("hero_item_power_add"),
          Num("hero_wpn_add")}, kNeeded},
        {equip_up::NAME,
         {Int("equip_all_ID"), Int("equip_ID").ByIndex().Names(equip::NAME), Int("equip_LV").ByIndex(),
          Int("equip_combat_add"), Int("hero_HP_add"), Num("hero_def_add"), Num("hero_crit_add"),
          Num("hero_reload_speed_add"), Num("hero_item_cool_add").Within(-100, 100), Num("hero_speed_add"),
          Num("hero_item_power_add"), Int("equip_gold"), Int("equip_diamond"), Num("equip_success"),
          Int("cost_ID").Names(cost::NAME)}, kNeeded},
        {"GAME_CONFIG",
         {Int("ID"), Text("gameversion").ByIndex()}},
        {gifts::NAME,
         {Int("ID").ByIndex(), Text("name"), Text("pic_popo_up").NamesFile(Resources::kSprite, "presentUI/"),
          Text("describe"), Text("script").NamesFile(Resources::kSprite), Int("goods_ID").ByIndex().Names(goods::NAME)}},
        {goods::NAME,
         {Int("goods_ID"), Int("show_type"), Int("rebuy"), Text("pre_name").NamesFile(Resources::kSprite, "presentUI/"),
          Text("describe"), Text("word_describe"), Int("unit"), Num("price"), Int("object_type_").Each(),
          Int("object_ID_").Each().NamesObject(), Int("object_nub_").Each(), Text("Sdk_buy_").Each(),
          Text("reward_ID").Names(reward::NAME)}, kNeeded},
        {guide::NAME,
         {Int("ID"), Int("level"), Int("level_out"), Int("guide_order"), Int("guide_step"), Text("together"),
          Int("conditions_start"), Int("conditions_finish"), Int("skip"), Int("skipNext"),
          Text("musicId").Names(allAudio::NAME), Int("god_state"), Int("start_UI"), Int("pause"), Int("masking"),
          Int("button"), Int("finger"), Int("finger_X").Within(-2000, 2000), Int("finger_Y").Within(-2000, 2000),
          Int("finger_ctrl"), Int("dialog"), Int("dialog_X").Within(-2000, 2000), Int("dialog_Y").Within(-2000, 2000),
          Text("guide_word"), Int("camera"), Int("camera_object"), Text("camera_word"), Int("wpn_ID"),
          Int("send_diamond"), Int("goods_ID").Names(goods::NAME), Int("BUFF"), Int("unlock_UI"), Int("ingore")}},
        {hero::NAME,
         {Int("hero_ID").ByIndex(), Text("hero_name"), Num("hero_model"), Int("hero_HP"), Num("hero_speed"),
          Num("hero_crit"), Num("hero_wpn"), Num("hero_def")}, kNeeded},
        {hero_up::NAME,
         {Int("hero_all_ID"), Int("hero_ID"), Int("hero_LV").ByIndex(), Num("hero_MaxEXP"), Num("hero_TotalEXP"),
          Int("hero_HP_add"), Num("hero_speed_add"), Num("hero_crit_add"), Num("hero_wpn_add"), Num("hero_def_add"),
          Num("hero_renew_max")}, kNeeded},
        {initial_info::NAME,
         {Int("ID"), Int("hero_all_ID").ByIndex(), Int("hero_EXP").ByIndex(), Int("diamond_nub").ByIndex(),
          Int("gold_nub").ByIndex(), Int("sensitivity").ByIndex(), Int("music").ByIndex(),
          Int("sound_effect").ByIndex(), Int("equip_all_ID").Each().ByIndex(), Int("wpn_all_ID").Each().ByIndex(),
          Int("wpn_lv").Each().ByIndex(), Int("item_ID").Each().ByIndex(), Int("item_nub").Each().ByIndex(),
          Int("level_no").ByIndex(), Int("aim_assist").ByIndex()}, kNeeded},
        {item_shop::NAME,
         {Int("ID"), Text("item_name"), Text("item_describe"), Text("unlock_word"), Int("out_price"), Int("out_unit"),
          Int("item_ID").Names(items::NAME), Int("item_number")}},
        {item_special_bullet::NAME,
         {Int("item_ID").ByIndex().Names(items::NAME), Int("wpn_ID").ByIndex().Names(wpnConfig::NAME), Int("item_type"),
          Text("item_name"), Text("item_word"), Text("items_pic").NamesFile(Resources::kSprite), Int("fixed_damage"),
          Num("Percent_damage"), Int("item_number"), Num("item_price")}},
        {item_use::NAME,
         {Int("item_ID"), Int("item_type"), Text("item_name"), Text("item_describe"), Num("item_range"),
          Num("item_damage_lower"), Num("item_damage_upper"), Num("item_cool"), Num("item_HP"), Num("shot_gap"),
          Int("shot_time"), Int("item_nub"), Int("item_price"), Num("atk_angle"), Int("shot_wpn").Names(wpn_up::NAME),
          Int("item_range").OnlyIn(901, 901), Int("item_damage_lower").OnlyIn(901, 901),
          Int("item_damage_upper").OnlyIn(901, 901), Int("shot_gap").OnlyIn(801, 816)}},
        {items::NAME,
         {Int("items_ID").ByIndex(), Int("items_type"), Int("items_value"), Text("items_name"), Text("items_describe"),
          Text("items_pic").NamesFile(Resources::kSprite), Int("items_sell"), Int("items_use"), Int("items_buy"),
          Text("items_get").Names(level::NAME), Text("items_get_word")}, kNeeded},
        {language::NAME,
         {Int("ID"), Text("word")}},
        {level::NAME,
         {Int("ID"), Text("name"), Text("playscene").NamesFile(Resources::kScene, "PlayScene_"), Int("level_mode"),
          Int("energy"), Int("time").ByIndex(), Int("obj_1_type"), Int("obj_1_param"), Int("obj_2_type"),
          Int("obj_2_param"), Int("obj_3_type"), Int("obj_3_param"), Num("reward_coin"), Num("reward_exp"),
          Int("unlock_1_type"), Int("unlock_1_param"), Int("unlock_2_type"), Int("unlock_3_type"),
          Int("condition_2_type"), Int("condition_2_param"), Int("condition_3_type"), Int("condition_3_param"),
          Int("condition_4_type"), Int("condition_4_param"),
          Int("image").NamesFile(Resources::kSprite, "chapter/chapter_"), Ints("player_move_point"),
          Num("player_blindageHP"), Num("enemy_blindageHP"), Ints("cannon_points"),
          Int("cannon_ID").Names(item_use::NAME), Num("items_multiply"), Num("BattleGroundCenter"), Text("briefing"),
          Text("unlock_2_param"), Text("unlock_3_param")}, kNeeded},
        {Numbered("level_"),
         {Int("ID"), Int("enemy_ID").Names(enemy::NAME), Int("pm_ID").Names(enemy::NAME), Int("wave").ByIndex(),
          Int("enemy_number").ByIndex(), Int("spawn_pos"), Ints("attack_pos"), Int("spawn_delay"), Int("pm_spawn"),
          Int("pm_delay"), Ints("pm_move"), Int("kidnap_ID")}},
        {level_title::NAME,
         {Int("ID"), Text("level_name"), Text("level_unlock"), Int("reward_number1")}},
        {levelGuide::NAME,
         {Text("ID").NamesWave(), Text("enemyname"), Int("arrived").Starts(), Int("killed").Starts(), Int("fire"),
          Int("blood1"), Int("blood1_guide").Starts(), Int("guideKilled")}},
        {mission::NAME,
         {Int("mission_ID"), Int("mission_type"), Int("mission_main_type"), Text("mission_name"),
          Text("mission_describe"), Int("mission_complete"), Int("mission_complete_type"),
          Int("mission_complete_number"), Int("mission_reward_type").Each(),
          Int("mission_reward_ID").Each().NamesObject(), Int("mission_reward_number").Each()}},
        {mode::NAME,
         {Int("ID"), Text("ModeName"), Int("LevelCount"), Int("LockState")}},
        {name::NAME,
         {Int("ID"), Text("surname_single"), Text("name_man"), Text("name_woman")}},
        {online_time_reward::NAME,
         {Int("ID"), Num("online_time_seconds"), Int("reward_ID").Names(reward::NAME)}},
        {physical_strength::NAME,
         {Int("ID"), Int("cost_diamond"), Int("buy_strength")}, kNeeded},
        {physical_strength_renew::NAME,
         {Int("ID"), Int("store_max").ByIndex(), Int("renew_max").ByIndex(), Num("renew_time").ByIndex()}, kNeeded},
        {"PREFEB_CONFIG",
         {Text("name"), Text("path"), Int("count").ByIndex()}},
        {ranking_list::NAME,
         {Int("ID"), Int("player_points1"), Int("player_points2"), Int("points_ranking2"), Int("ranking_points"),
          Int("reward_ID").Each().Names(reward::NAME)}},
        {reward::NAME,
         {Int("ID"), Int("reward_nub"), Int("reward_type").Each(), Int("reward_ID").Each().NamesObject(),
          Int("reward_number").Each()}, kNeeded},
        {Sample::NAME,
         {Int("ID"), Text("Sample")}},
        {shop::NAME,
         {Int("ID").ByIndex(), Int("type").ByIndex(), Text("name"), Text("describe"),
          Text("pic").NamesFile(Resources::kSprite), Text("wpn_type_describe"), Int("discount_nub"),
          Int("goods_ID").Names(goods::NAME), Text("sell_icon"), Text("sell_describe")}},
        {Numbered("sign_in_"),
         {Int("ID"), Int("items_type"), Int("items_ID").NamesObject(), Int("items_nub"), Int("VIP_level")}},
        {sign_in_total::NAME,
         {Int("ID"), Int("day"), Int("items_nub"), Int("items_type").Each(), Int("items_ID").Each(),
          Text("items_name").Each(), Int("items_nub").Each()}},
        {StateTranslate::NAME,
         {Int("ID"), Int("BehaveID").ByIndex().Within(-10, 1000), Int("EventID").ByIndex().Within(-10, 1000),
          Int("EndBehaveID").ByIndex().Within(-10, 1000), Int("ConditionID").ByIndex().Within(-10, 1000),
          Text("note")}},
        {tips::NAME,
         {Int("ID"), Text("tips_word")}},
        {wpn_parts::NAME,
         {Int("ID"), Int("wpn_parts_type"), Int("wpn_parts_lv"), Int("wpn_combat_add"), Int("fire_power_add"),
          Num("penetrate_add"), Num("magazine_size_add"), Num("crit_add"), Num("recoil_add"), Num("accuracy_add"),
          Num("fire_rate_add"), Num("reload_speed_add"), Int("wpn_up_gold"), Int("wpn_up_diamond"), Num("wpn_success"),
          Int("cost_ID").Names(cost::NAME)}, kNeeded},
        {wpn_up::NAME,
         {Int("wpn_all_ID").ByIndex(), Int("wpn_ID").Names(wpnConfig::NAME), Int("wpn_lv"), Int("wpn_money"),
          Num("wpn_combat_add"), Num("fire_power_add"), Num("penetrate_add"), Num("magazine_size_add"), Num("crit_add"),
          Num("recoil_add"), Num("accuracy_add"), Num("fire_rate_add"), Num("reload_speed_add")}, kNeeded},
        {wpnConfig::NAME,
         {Int("wpn_ID").ByIndex(), Int("wpn_type"), Text("type_name"), Text("wpn_name"),
          Text("wpn_config").NamesFile(Resources::kSprite), Text("wpn_introduce"),
          Text("wpn_model").NamesFile(Resources::kTemplate, "items/"), Text("wpn_texture"),
          Int("wpn_shop_ID").Names(goods::NAME), Int("highest_star"), Int("highest_level"), Int("wpn_combat"),
          Int("fire_power"), Num("penetrate"), Num("crit"), Num("fire_rate"), Num("magazine_size"), Num("reload_speed"),
          Num("accuracy"), Num("recoil"), Num("crit_damage"), Num("headshot_damage"), Num("wpn_penetrate"),
          Num("bullet_nub"), Num("accuracy_angle"), Num("stability_angle"), Num("max_value"), Num("up_value"),
          Num("down_value"), Num("shake_value"), Num("back_speed"), Num("aim_fov"), Num("aim_angle"), Num("para_1"),
          Num("para_2"), Int("is_ballistic"), Num("spark_rate"), Num("increase_spped"), Num("decrease_speed"),
          Num("spark_type"), Text("sound_fire").Names(allAudio::NAME), Text("sound_reload").Names(allAudio::NAME),
          Text("fire_effect"), Text("wpn_parts_").Each().NamesFile(Resources::kSprite)}, kNeeded},
        {guide_skip::NAME,
         {Text("ID")}},
        {levelEnd::NAME,
         {Text("ID")}},
        {Factory_7::NAME,
         {Text("ID")}},
    };
    return rules;
}
// clang-format on

/// Rows that the code asks for by fixed ids, from the first to the last, where nothing stands in for a missing one.
struct AskedRows {
    std::string_view table;
    // Both ends are included: 1 and 80 ask for eighty ids, and equal ends ask for a single one.
    int first;
    int last;
};

// These ids are asked for however many rows the table has, unlike those of `kCounted`. A table may
// stand in both lists: `ranking_list` is asked for 1 to 6 here and for 1 to its number of rows
// there. `Problems` collects both answers in one set, so an id that fails twice is counted once.
const AskedRows kAsked[] = {
    {level::NAME, 1, 80},           // the campaign's levels, which the map and the progress count
    {initial_info::NAME, 1, 1},     // a new player's level
    {defense::NAME, 1, 1},          // the hero's armour by body part
    {item_use::NAME, 901, 901},     // the airstrike
    {wpnConfig::NAME, 1106, 1106},  // the gun lent in the boss tutorial
    {item_shop::NAME, 1, 4},        // the slots of the pre-battle item board
    {drop_bless::NAME, 1, 1},       // the luck bag that an enemy may carry
    {mode::NAME, 1, 2},             // the story and the endless run
    {ranking_list::NAME, 1, 6},     // the places of the weekly board, five rivals and the player, each with its award
    {endless_level::NAME, 1, 2},    // the endless run's first levels, of which the last two take turns
};

/// Tables that the code reads at a fixed index: they need at least that many rows.
struct IndexedRows {
    std::string_view table;
    // One more than the highest index that is read, since indices start at 0.
    int rows;
};

const IndexedRows kIndexed[] = {
    {language::NAME, 65},  // row 64 is the word on an empty gun slot
};

/// Tables whose rows the code reads by each id from 1 to their number of rows: ids that skip one leave a row unread
/// and ask for one that is not there. Each needs its first row: the code reads it whatever the count.
constexpr std::string_view kCounted[] = {
    endless_reward::NAME,      // the score stages
    ranking_list::NAME,        // the rank awards
    mission::NAME,             // the mission list
    guide::NAME,               // the tutorial's steps, searched in order
    online_time_reward::NAME,  // the ladder of awards for time played
    mode::NAME,                // the modes of the level map
    endless_level::NAME,       // the endless run's levels
};

/// The states of the role's actions that nothing leads out of: the victory, which ends the battle.
constexpr int kFinalStates[] = {static_cast<int>(GameDefine::RoleActionType::E_Vectory)};
/// The states that the role starts in: idle, with its arms at rest.
constexpr int kFirstStates[] = {static_cast<int>(GameDefine::RoleActionType::E_Idle),
                                static_cast<int>(GameDefine::RoleActionType::E_UpIdle)};

/// Each state of `StateTranslate` that the role starts in or that a rule leads to must have rules of its own, or the
/// role, once in it, never leaves it. A table cut short loses the rules of its last states.
std::vector<std::string> StatesWithoutRules(const CSVReader& table) {
    // The states that have a row of their own, and so a way out. It must be complete before the
    // first question is asked, because a row may lead to a state whose own rows come further down.
    std::set<int> left;
    for (int row = 0; row < table.num(); ++row) {
        // A cell that is no whole number is passed over here, since the column check in `Problems`
        // has named it already.
        if (const auto state = engine::ParseInt(table.get(row, "BehaveID"))) left.insert(*state);
    }
    std::vector<std::string> problems;
    const auto ask = [&](int state, const std::string& why) {
        // Three answers need no message: -1 stands for no state, a state in `left` has its rules,
        // and a final state is meant to have none.
        if (state == -1 || left.contains(state) || std::ranges::find(kFinalStates, state) != std::end(kFinalStates)) {
            return;
        }
        // From here on the state counts as settled. With rows 1 to 2, 2 to 7 and 1 to 7 and none
        // for 7, the second row reports 7 and the third stays silent.
        left.insert(state);  // Named once.
        problems.push_back(fmt::format(
            "tables/StateTranslate.csv has no row for the state {}, {}, so the role never leaves it", state, why));
    };
    // The starting states are asked for before the rows, so one that is also the target of a rule
    // is reported as a starting state and not by the row that leads to it.
    for (const int state : kFirstStates) ask(state, "which the role starts in");
    for (int row = 0; row < table.num(); ++row) {
        const auto next = engine::ParseInt(table.get(row, "EndBehaveID"));
        // The row is named by the cell of its first column, so the message leads to the rule that
        // would strand the role.
        if (next) ask(*next, fmt::format("to which row {} leads", table.get(row, table.Keys().front())));
    }
    return problems;
}

std::string Range(const Column& column) {
    return fmt::format("{} to {}", column.low, column.high);
}

/// What is wrong with one number of a cell; none when it is one, and in the column's range.
std::optional<std::string> NumberFault(const Column& column, std::string_view piece, bool isWhole) {
    // A double holds every int and every float exactly, so one range test serves both kinds
    // without rounding the value first.
    std::optional<double> value;
    // Both readers run, but only the one for the wanted kind may set the value. A cell that reads
    // as a float and not as an int thus stays without a value in a whole column and is reported
    // below.
    if (const auto whole = engine::ParseInt(piece); isWhole && whole) value = *whole;
    if (const auto number = engine::ParseFloat(piece); !isWhole && number) value = *number;
    if (!value) {
        // A whole number too long for the reader is as wrong as a word, but it is the range that says why.
        const bool isDigits = !piece.empty() && piece.find_first_not_of("+-0123456789") == std::string_view::npos;
        // "99999999999" does not fit an int but consists of digits and reads as a float, so the
        // message speaks of the range. The float test is still needed after the character test:
        // "+-" has only permitted characters and is no number.
        if (isWhole && isDigits && engine::ParseFloat(piece)) {
            return fmt::format("\"{}\" is outside {}", piece, Range(column));
        }
        return fmt::format("\"{}\" is not {}", piece, isWhole ? "a whole number" : "a number");
    }
    // The limits belong to the range: with -100 and 100, both of those pass and 101 is reported.
    if (*value < column.low || *value > column.high) return fmt::format("\"{}\" is outside {}", piece, Range(column));
    return std::nullopt;
}

}  // namespace

// Decides by the row's id whether a column's declaration applies to that row. Without a pair of
// limits it applies to every row. With 801 and 816, the id "805" is covered and "817" is not, and
// an id that is no whole number is not covered either.
bool Column::Covers(std::string_view id) const {
    if (!onlyIn) return true;
    const auto number = engine::ParseInt(id);
    return number && *number >= onlyIn->first && *number <= onlyIn->second;
}

bool IsNumbered(std::string_view name, std::string_view stem) {
    // The length test asks for at least one character after the stem. Without it "level_" itself
    // would pass, because an empty tail holds no wrong character. "level_12" matches, while
    // "level_title" fails on its letters and is left to a rule of its own.
    return name.size() > stem.size() && name.starts_with(stem) &&
           name.substr(stem.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

bool Matches(const Column& column, std::string_view key) {
    // A numbered column stands for its stem with digits behind it and not for the bare stem:
    // "drop_ID" as a numbered column takes "drop_ID1" and "drop_ID2", but a key that is just
    // "drop_ID" needs a plain column beside it.
    return column.numbered ? IsNumbered(key, column.name) : key == column.name;
}

// Goes through the rules in order and returns the first that fits, so a name that two rules fit
// gets the earlier one. Null means that the table has no rule, which `Load` and `Problems` both
// take as nothing to check.
const Rule* FindRule(std::string_view table) {
    for (const Rule& rule : Rules()) {
        if (rule.table.numbered ? IsNumbered(table, rule.table.name) : rule.table.name == table) return &rule;
    }
    return nullptr;
}

/// The key line's names that a declared column stands for.
std::vector<std::string> KeysOf(const CSVReader& table, const Column& column) {
    std::vector<std::string> keys;
    for (const std::string& key : table.Keys()) {
        // A name that the key line repeats is taken once. `Row::Find` looks a cell up by name, so
        // a second entry would read the same cell again and report the same fault twice.
        if (Matches(column, key) && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

/// A file cut after its heading has an empty line where the key line was.
bool HasKeyLine(const CSVReader& table) {
    // There are two ways to lack one. A text of fewer than two lines leaves the keys empty, while
    // an empty second line is split into a single empty cell and so gives one key with no name.
    return !table.Keys().empty() && table.Keys() != std::vector<std::string>{""};
}

// The two forms count as the same because `getById` turns an empty cell into "-1", so a read by id
// cannot tell them apart.
bool IsNone(std::string_view cell) {
    return cell.empty() || cell == "-1";
}

/// What is wrong with a cell; none when it is what the code reads it as.
std::optional<std::string> Fault(const Column& column, std::string_view cell) {
    if (cell.empty()) {
        // The way of reading decides. By id an empty cell reads as "-1" and does no harm, but
        // `getInt` and `getFloat` find no number in it and stop the game, so only numeric columns
        // read by index report it.
        return column.byIndex && column.IsNumber() ? std::optional<std::string>("is empty") : std::nullopt;
    }
    switch (column.cells) {
        case Cells::Text:
            return std::nullopt;
        case Cells::Whole:
        case Cells::Number:
            // "-1" is the tables' word for none. It is let through before the range test, so a
            // column whose range starts above it still accepts it.
            if (cell == "-1") return std::nullopt;
            return NumberFault(column, cell, column.cells == Cells::Whole);
        case Cells::Wholes:
            if (cell == "-1") return std::nullopt;
            // Reached only when the cell is not the lone "-1". Inside a list, a piece "-1" gets no
            // such pardon and has to lie in the range like its neighbours.
            for (const std::string& piece : engine::Split(cell, '|')) {
                // Quotes the whole cell, since a wrong separator shows only there: "3,4|5" fails
                // on its first piece, which alone would not tell what went wrong.
                if (!engine::ParseInt(piece)) return fmt::format("\"{}\" is not whole numbers joined by \"|\"", cell);
                // The piece is known to be a whole number by now, so the range is all that this
                // can find fault with.
                if (auto fault = NumberFault(column, piece, true)) return fault;
            }
            return std::nullopt;
        case Cells::Vector: {
            const std::vector<std::string> pieces = engine::Split(cell, '|');
            // Mirrors `GetVect3ById`, which needs exactly three pieces and a number in each. It
            // answers a wrong count with zero and a piece that is no number by stopping the game;
            // here both are reported ahead of play.
            const bool isVector = pieces.size() == 3 && std::ranges::all_of(pieces, [](const std::string& piece) {
                                      return engine::ParseFloat(piece).has_value();
                                  });
            // "-1" is accepted because `getArrayById` gives no pieces for it, and the vector is
            // then zero.
            if (cell == "-1" || isVector) return std::nullopt;
            return fmt::format("\"{}\" is not three numbers joined by \"|\"", cell);
        }
    }
    // The kinds above all return by themselves, so this is reached only by a value outside the
    // enumeration.
    return std::nullopt;
}

// Names a row by its id, the cell of the first column, and not by its line. It needs a key line
// with at least one name, so `Problems` turns away tables without one before it calls this.
std::string Where(const CSVReader& table, int row, std::string_view column) {
    return fmt::format("tables/{}.csv, row {}, column {}", table.FileName(), table.get(row, table.Keys().front()),
                       column);
}

/// The rows that the game asks for and the table lacks, the first by its id.
std::string NoRows(const CSVReader& table, const std::vector<int>& missing) {
    // Expects at least one id, in rising order, as a set delivers them. For 3, 4 and 9 the text is
    // "has no row 3 (nor 2 more), which the game asks for".
    return fmt::format("tables/{}.csv has no row {}{}, which the game asks for", table.FileName(), missing.front(),
                       missing.size() > 1 ? fmt::format(" (nor {} more)", missing.size() - 1) : "");
}

// Reads a table and checks it before any caller gets to see it. The table is returned in three
// cases: it has no rule, it has no problems, or it has some but the game can do without it.
CSVReader Load(std::string_view name) {
    CSVReader table(name);
    const Rule* rule = FindRule(name);
    if (!rule) return table;
    const std::vector<std::string> problems = Problems(table);
    if (problems.empty()) return table;
    std::string reason = problems.front();
    // One line stands for all findings: with three problems it is the first of them, followed by
    // "(and 2 more)".
    if (problems.size() > 1) reason += fmt::format(" (and {} more)", problems.size() - 1);
    // This throws `TableError`, so a needed table with a problem never reaches the caller.
    if (rule->needed) CSVReader::StopOnBrokenTable(reason);
    // The table goes out with its faults. Reads by id then mostly answer with -1 or "-1", while a
    // strict read still throws when it meets a bad cell.
    engine::LogError(reason);
    return table;
}

// Only reports, and changes nothing in the table. The rule is found by the file name, so the table
// has to be one that was loaded under its name. The missing key line ends the check at once,
// because the steps after it name rows through the first key.
std::vector<std::string> Problems(const CSVReader& table) {
    const Rule* rule = FindRule(table.FileName());
    if (!rule) return {};
    if (!HasKeyLine(table)) return {fmt::format("tables/{}.csv has no key line", table.FileName())};
    std::vector<std::string> problems;
    const bool isReadByIndex = std::ranges::any_of(rule->columns, &Column::byIndex);
    if (isReadByIndex && !rule->filledInPlay && table.num() == 0) {
        // The code reads its first row by index, and nothing stands in for a row that is not there.
        problems.push_back(fmt::format("tables/{}.csv has no rows", table.FileName()));
    }
    // Pairs a declared column with each key it stands for. They are worked out once, before the
    // rows, so that names are not matched again for each row. A declaration that fits no key adds
    // no pair, and a key with two declarations appears in two pairs.
    std::vector<std::pair<const Column*, std::string>> read;
    for (const Column& column : rule->columns) {
        for (const std::string& key : KeysOf(table, column)) read.emplace_back(&column, key);
    }
    for (int row = 0; row < table.num(); ++row) {
        const CSVReader::Row& cells = table.DataList()[row];
        const std::string& id = table.get(row, table.Keys().front());
        for (const auto& [column, key] : read) {
            // Asks the row itself and not `get`, which turns a missing cell into the empty text.
            // The difference matters here: a missing cell means a line cut short, while an empty
            // one may be allowed.
            const std::string* cell = cells.Find(key);
            if (!cell) {
                // The rest of the row is missing too.
                problems.push_back(Where(table, row, key) + ": the row ends before it");
                // Leaves this row only, so a short line gives one message and the next row is
                // checked as usual.
                break;
            }
            // Comes after the test for a missing cell, so a line that ends too early is reported
            // even if the column's declaration is meant for other rows.
            if (!column->Covers(id)) continue;
            if (const auto fault = Fault(*column, *cell)) problems.push_back(Where(table, row, key) + ": " + *fault);
        }
    }
    // Gathers the ids from both lists below. Being a set, it drops ids asked for twice and puts
    // the lowest first, which is the one that `NoRows` names.
    std::set<int> missing;
    const auto askFor = [&](int first, int last) {
        for (int id = first; id <= last; ++id) {
            // `Has` looks without logging, so a missing row gives the one message at the end and
            // no warning of its own.
            if (!table.Has(id)) missing.insert(id);
        }
    };
    // Goes through the whole list without stopping at a match, so a table may have several entries
    // with separate ranges of ids.
    for (const AskedRows& asked : kAsked) {
        if (asked.table == table.FileName()) askFor(asked.first, asked.last);
    }
    // Rows with the ids 1, 2 and 4 make a count of 3, so 1 to 3 are asked for and 3 is missing. An
    // id used twice shows in the same way, because the count includes repeated rows. The lower
    // limit of 1 makes an empty table ask for its first row.
    if (std::ranges::find(kCounted, table.FileName()) != std::end(kCounted)) askFor(1, std::max(table.num(), 1));
    if (!missing.empty()) problems.push_back(NoRows(table, {missing.begin(), missing.end()}));
    // The links between states cross from row to row, so the test of single cells cannot see them
    // and this table gets a pass of its own.
    if (table.FileName() == StateTranslate::NAME)
        std::ranges::move(StatesWithoutRules(table), std::back_inserter(problems));
    for (const IndexedRows& indexed : kIndexed) {
        // Reading index 64 takes 65 rows. With 60 rows the table falls short, and the message
        // gives 60 as the count and 64 as the index.
        if (indexed.table != table.FileName() || table.num() >= indexed.rows) continue;
        problems.push_back(fmt::format("tables/{}.csv has {} rows, where the game reads row index {}", table.FileName(),
                                       table.num(), indexed.rows - 1));
    }
    return problems;
}

}  // namespace game::TableRules
