#include "game/profile/items/ItemUseData.h"

#include "game/data/Tables.h"

namespace game {

void ItemUseData::LoadDataById(const RowId& itemId) {
    if (itemId.Text() == "-1") return;
    // Read through the caller's id, which may say that a missing row is an answer of its own.
    const CSVReader& table = item_use::Instance();
    AddFactor = 1;
    Item_ID = itemId.Text();
    Item_type = table.getIntById(itemId, "item_type");
    Item_name = table.getById(itemId, "item_name");
    Item_range = table.getFloatById(itemId, "item_range");
    Item_damage_lower = table.getFloatById(itemId, "item_damage_lower");
    Item_damage_upper = table.getFloatById(itemId, "item_damage_upper");
    Item_cool = table.getFloatById(itemId, "item_cool");
    Item_HP = table.getFloatById(itemId, "item_HP");
    Shot_gap = table.getFloatById(itemId, "shot_gap");
    Shot_time = table.getFloatById(itemId, "shot_time");
}

}  // namespace game
