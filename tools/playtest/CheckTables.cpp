#include "playtest/CheckTables.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/core/GameDefine.h"
#include "game/data/ConfigManager.h"

namespace playtest {
namespace {

namespace Resources = engine::Resources;
using game::CSVReader;
using game::ConfigManager::GetCsvData;
using Exists = std::function<bool(const std::string& cell)>;

Exists File(engine::ResourceKind kind, std::string prefix = {}) {
    return [=](const std::string& cell) { return Resources::Exists(kind, prefix + cell); };
}

Exists RowOf(const CSVReader& table, std::string prefix = {}) {
    return [&table, prefix](const std::string& cell) { return table.Has(prefix + cell); };
}

Exists RowOf(std::string_view table) {
    return RowOf(GetCsvData(table));
}

/// A bag item, or one of the ids that stand for something else.
bool IsRewardId(const std::string& cell) {
    using namespace game::GameDefine;
    const int id = engine::ParseInt(cell).value_or(0);
    return id == LUCKBAG_ID || id == ENERGY_ID || id == DIAMOND_ID || id == GOLD_ID || GetCsvData("items").Has(cell);
}

/// `column` also stands for its numbered kin ("obj_ID_" for "obj_ID_1"...). Empty cells and "-1" name nothing.
void Follow(const CSVReader& table, std::string_view column, const Exists& exists) {
    std::set<std::string> reported;
    for (const std::string& key : table.Keys()) {
        if (key != column && !(key.starts_with(column) && engine::ParseInt(key.substr(column.size())))) continue;
        for (int row = 0; row < table.num(); ++row) {
            for (const std::string& cell : engine::Split(table.get(row, key), '|')) {
                if (cell.empty() || cell == "-1" || exists(cell) || !reported.insert(cell).second) continue;
                engine::LogError(fmt::format("tables/{}.csv, row {}, column {}: there is no \"{}\"", table.FileName(),
                                             table.get(row, table.Keys().front()), key, cell));
            }
        }
    }
}

void Follow(std::string_view table, std::initializer_list<std::string_view> columns, const Exists& exists) {
    for (std::string_view column : columns) Follow(GetCsvData(table), column, exists);
}

void CheckFileReferences() {
    const Exists sprite = File(Resources::kSprite);
    Follow("wpnConfig", {"wpn_config", "wpn_parts_"}, sprite);
    Follow("item_special_bullet", {"items_pic"}, sprite);
    Follow("items", {"items_pic"}, sprite);
    Follow("equip", {"equip_pic"}, sprite);
    Follow("shop", {"pic"}, sprite);
    Follow("goods", {"pre_name"}, File(Resources::kSprite, "presentUI/"));
    Follow("level", {"image"}, File(Resources::kSprite, "chapter/chapter_"));
    Follow("level", {"playscene"}, File(Resources::kScene, "PlayScene_"));
    Follow("wpnConfig", {"wpn_model"}, File(Resources::kTemplate, "items/"));
    Follow("effectConfig", {"path"}, File(Resources::kTemplate));
    Follow("allAudio", {"path"}, File(Resources::kSound));

    const CSVReader pool("PREFEB_CONFIG");
    Follow(pool, "name", [&](const std::string& key) {
        return Resources::Exists(Resources::kTemplate, pool.getById(key, "path") + key);
    });
    Follow("enemy", {"enemy_model"}, RowOf(pool, "enemy"));
}

void CheckRowReferences() {
    Follow("wpnConfig", {"sound_fire", "sound_reload"}, RowOf("allAudio"));
    Follow("effectConfig", {"effectVoice"}, RowOf("allAudio"));
    Follow("guide", {"musicId"}, RowOf("allAudio"));

    Follow("wpnConfig", {"wpn_shop_ID"}, RowOf("goods"));
    for (const char* table : {"shop", "gifts", "guide"}) Follow(table, {"goods_ID"}, RowOf("goods"));
    for (const char* table : {"wpn_up", "item_special_bullet"}) Follow(table, {"wpn_ID"}, RowOf("wpnConfig"));
    for (const char* table : {"wpn_parts", "equip_up"}) Follow(table, {"cost_ID"}, RowOf("cost"));
    for (const char* table : {"goods", "online_time_reward", "ranking_list", "endless_reward"}) {
        Follow(table, {"reward_ID"}, RowOf("reward"));
    }

    Follow("cost", {"obj_ID_"}, RowOf("items"));
    for (const char* table : {"item_shop", "item_special_bullet"}) Follow(table, {"item_ID"}, RowOf("items"));
    Follow("items", {"items_get"}, RowOf("level"));
    Follow("reward", {"reward_ID"}, IsRewardId);
    Follow("goods", {"object_ID_"}, IsRewardId);
    Follow("mission", {"mission_reward_ID"}, IsRewardId);

    Follow("enemy", {"enemyAI_ID"}, RowOf("enemyAI"));
    Follow("enemy", {"wpn_all_ID"}, RowOf("wpn_up"));
    Follow("enemy", {"item_ID"}, RowOf("item_use"));
    Follow("enemy", {"drop_ID"}, RowOf("drop"));
    Follow("enemyAI", {"skill_"}, RowOf("boss_skill"));
    Follow("item_use", {"shot_wpn"}, RowOf("wpn_up"));
    for (const char* table : {"level", "endless_level"}) Follow(table, {"cannon_ID"}, RowOf("item_use"));
}

}  // namespace

int CheckTables() {
    const std::vector<std::string_view> names = game::ConfigManager::TableNames();
    for (std::string_view name : names) {
        Follow(name, {"enemy_ID", "pm_ID"}, RowOf("enemy"));
        if (name.starts_with("sign_in_")) Follow(name, {"items_ID"}, IsRewardId);
    }
    CheckFileReferences();
    CheckRowReferences();
    return static_cast<int>(names.size());
}

}  // namespace playtest
