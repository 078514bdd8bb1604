#include "game/profile/items/ItemUseData.h"

#include "game/data/Tables.h"

namespace game {

void ItemUseData::LoadDataById(const RowId& itemId) {
    if (itemId.Text() == "-1") return;
    const CSVReader& table = item_use::Instance();
    AddFactor = 1;
    Item_ID = itemId.Text();
    Item_type = table.getIntById(Item_ID, "item_type");
    Item_name = table.getById(Item_ID, "item_name");
    Item_range = table.getFloatById(Item_ID, "item_range");
    Item_damage_lower = table.getFloatById(Item_ID, "item_damage_lower");
    Item_damage_upper = table.getFloatById(Item_ID, "item_damage_upper");
    Item_cool = table.getFloatById(Item_ID, "item_cool");
    Item_HP = table.getFloatById(Item_ID, "item_HP");
    Shot_gap = table.getFloatById(Item_ID, "shot_gap");
    Shot_time = table.getFloatById(Item_ID, "shot_time");
}

}  // namespace game
