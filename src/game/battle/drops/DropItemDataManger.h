#pragma once

#include <map>
#include <vector>

#include "game/battle/drops/DropItem.h"

namespace game {

/// What the enemies have dropped in this battle. The HUD's cells fill it, and the result boards pay from it.
class DropItemDataManger {
public:
    enum class EN_DropItemType : int {
        e_null = 0,
        e_equip = 2,
        e_luck = 1234,
        e_kill = 5001,
        e_head = 5002,
        e_diamond = 8888,
    };

    static DropItemDataManger& Instance();

    void ClearItemNum();
    void AddDropItemNumByType(EN_DropItemType type, int num) { m_dropItemList[type] += num; }
    int GetDropItemNumByType(EN_DropItemType type) const;
    void AddDropRealItemNumByType(int id, int num);
    int GetDropRealItemNumByType(int id) const;
    /// One entry for each item id, in the order in which they first dropped. Diamonds are counted by kind only.
    const std::vector<DropItem>& GetItems() const { return m_dropRealItemDic; }

private:
    std::map<EN_DropItemType, int> m_dropItemList;
    std::vector<DropItem> m_dropRealItemDic;
};

}  // namespace game
