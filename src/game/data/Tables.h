/*
 * Expands one list of names into a struct per CSV table and gives each struct a reader that is
 * filled the first time it is asked for. The list macro takes another macro as its argument, so
 * the names stand apart from the code that declares them. Callers go through a struct's Instance,
 * which hands out the same reader for the rest of the run.
 */
#pragma once

#include "game/data/CSVReader.h"
#include "game/data/TableRules.h"

namespace game {

/// A table that loads itself from assets/tables/NAME.csv on first use: `level::Instance().getIntById(3, "energy")`.
/// Its cells are tested as it loads, by the rules that TableRules.cpp declares for it.
template <class Named>
struct Table {
    static CSVReader& Instance() {
        // Table is a template, so each struct gets a static of its own. The language runs the load
        // once even when several threads arrive together, and tries again on the next call if it
        // ended in an exception.
        static CSVReader table = TableRules::Load(Named::NAME);
        return table;
    }
};

// Every table of the game, as docs/content/tables.md describes them.
// clang-format off
#define PARAPET_TABLES(X) \
    X(level) X(level_title) X(levelGuide) X(levelEnd) X(endless_level) X(endless_level_all) X(endless_level_all2) \
    X(endless_point) \
    X(enemy) X(enemyAI) X(enemy_endless) X(boss_skill) X(defense) X(drop) X(drop_bless) \
    X(wpnConfig) X(wpn_up) X(wpn_parts) X(item_special_bullet) X(equip) X(equip_up) X(hero) X(hero_up) X(cost) \
    X(items) X(item_use) X(item_shop) X(goods) X(gifts) X(reward) X(shop) X(initial_info) X(physical_strength) \
    X(physical_strength_renew) \
    X(mission) X(active) X(active_mission) X(ranking_list) X(endless_reward) X(sign_in_total) X(sign_in_28) \
    X(sign_in_29) X(sign_in_30) X(sign_in_31) X(online_time_reward) X(name) \
    X(allAudio) X(effectConfig) X(tips) X(language) X(CameraConfig) X(StateTranslate) X(Sample) X(Factory_7) X(mode) \
    X(guide) X(guide_skip) \
    X(level_1) X(level_2) X(level_3) X(level_4) X(level_5) X(level_6) X(level_7) X(level_8) X(level_9) X(level_10) \
    X(level_11) X(level_12) X(level_13) X(level_14) X(level_15) X(level_16) X(level_17) X(level_18) X(level_19) \
    X(level_20) X(level_21) X(level_22) X(level_23) X(level_24) X(level_25) X(level_26) X(level_27) X(level_28) \
    X(level_29) X(level_30) X(level_31) X(level_32) X(level_33) X(level_34) X(level_35) X(level_36) X(level_37) \
    X(level_38) X(level_39) X(level_40) X(level_41) X(level_42) X(level_43) X(level_44) X(level_45) X(level_46) \
    X(level_47) X(level_48) X(level_49) X(level_50) X(level_51) X(level_52) X(level_53) X(level_54) X(level_55) \
    X(level_56) X(level_57) X(level_58) X(level_59) X(level_60) X(level_61) X(level_62) X(level_63) X(level_64) \
    X(level_65) X(level_66) X(level_67) X(level_68) X(level_69) X(level_70) X(level_71) X(level_72) X(level_73) \
    X(level_74) X(level_75) X(level_76) X(level_77) X(level_78) X(level_79) X(level_80)
// clang-format on

#define PARAPET_DECLARE_TABLE(table)                \
    struct table : Table<table> {                   \
        static constexpr const char* NAME = #table; \
    };
// X(hero) becomes a struct hero whose NAME is "hero". One word serves as C++ identifier and as
// file name, so it must be valid as both.
PARAPET_TABLES(PARAPET_DECLARE_TABLE)
#undef PARAPET_DECLARE_TABLE

}  // namespace game
