/*
 * Keeps two separate tallies of drops, one by kind and one by item id; adding to one leaves the
 * other alone, while clearing empties both. Whatever has not dropped counts as 0.
 */
#include "game/battle/drops/DropItemDataManger.h"

#include <algorithm>

namespace game {

DropItemDataManger& DropItemDataManger::Instance() {
    static DropItemDataManger instance;
    return instance;
}

void DropItemDataManger::ClearItemNum() {
    m_dropItemList.clear();
    m_dropRealItemDic.clear();
}

int DropItemDataManger::GetDropItemNumByType(EN_DropItemType type) const {
    const auto entry = m_dropItemList.find(type);
    return entry != m_dropItemList.end() ? entry->second : 0;
}

// Merges repeated drops by a linear search: id 7 added with 2 and then 3 stays one entry of 5.
void DropItemDataManger::AddDropRealItemNumByType(int id, int num) {
    const auto entry = std::ranges::find(m_dropRealItemDic, id, &DropItem::itemId);
    if (entry != m_dropRealItemDic.end()) {
        entry->itemCount += num;
    } else {
        m_dropRealItemDic.push_back({id, num});
    }
}

int DropItemDataManger::GetDropRealItemNumByType(int id) const {
    const auto entry = std::ranges::find(m_dropRealItemDic, id, &DropItem::itemId);
    return entry != m_dropRealItemDic.end() ? entry->itemCount : 0;
}

}  // namespace game
