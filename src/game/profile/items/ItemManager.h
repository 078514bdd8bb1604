#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {
class Node;
}

namespace game {

/// A stack of one item, and the bag cell that shows it.
class ItemMember {
public:
    ItemMember(int id, int sNum) : m_ID(id), m_num(sNum) {}

    int getId() const { return m_ID; }
    int getNum() const { return m_num; }
    /// Stops at the largest count rather than wrapping round to a negative one.
    void addNum(int addNum) {
        m_num = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{m_num} + addNum, INT_MIN, INT_MAX));
    }
    /// The cell carries an `ItemSingleControl`.
    void setControl(engine::Node* cell);
    engine::Node* getConrtol() const;

private:
    int m_ID;
    int m_num;
    engine::Handle<engine::Node> m_objControl;
};

/// The bag: how many of each item the player holds, grouped by the `items_type` of the table `items`.
class ItemManager {
public:
    using Group = std::map<int, std::shared_ptr<ItemMember>>;

    static ItemManager& instance();

    /// Empties the groups and loads them from the store.
    void initItems();

    /// Adds a signed count and stores the group. A stack of 0 or less is gone; an item without a group is ignored.
    void AddItem(int id, int num);
    void removeItem(int id);
    int getItemNumById(int id);
    /// None for an item type that is never held.
    Group* getDicionaryById(int id);
    /// The levels that drop the item; a single -1 when none does.
    std::vector<int> getItemGetLevels(int id) const;

    /// Selects a stack in the bag; 0 selects nothing.
    void setCurrentItemId(int id);
    int getCurrentItemId() const { return m_curItem ? m_curItem->getId() : 0; }
    int getCurrentItemNum() const { return m_curItem ? m_curItem->getNum() : 0; }
    /// Sells pieces of the selected stack for gold.
    void sell(int sellNum);

    Group m_dicTacticItems;
    Group m_dicWeaponItems;
    Group m_dicWarMedal;
    Group m_dicSpecialClip;
    Group m_dicAvatarBomb;
    std::shared_ptr<ItemMember> m_curItem;

private:
    void load();
    void save(int sType);
};

}  // namespace game
