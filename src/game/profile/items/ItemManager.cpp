#include "game/profile/items/ItemManager.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/menu/bag/ItemSingleControl.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {
namespace {

struct GroupKind {
    int type;  ///< The `items_type` of its items.
    const char* key;
    ItemManager::Group ItemManager::*group;
};

constexpr GroupKind kGroups[] = {
    {1, "tactic", &ItemManager::m_dicTacticItems},    {2, "weaponItem", &ItemManager::m_dicWeaponItems},
    {3, "warMedalItem", &ItemManager::m_dicWarMedal}, {4, "specialClip", &ItemManager::m_dicSpecialClip},
    {9, "avatarBomb", &ItemManager::m_dicAvatarBomb},
};

int TypeOf(int id) {
    return items::Instance().getIntById(id, "items_type");
}

const GroupKind* FindKind(int type) {
    const GroupKind* kind = std::ranges::find(kGroups, type, &GroupKind::type);
    return kind == std::end(kGroups) ? nullptr : kind;
}

// See docs/decisions.md: only a positive count is held, a new stack too, so a spending that nothing covered leaves no
// stack below zero.
void ChangeCount(ItemManager::Group& group, int id, int num) {
    std::shared_ptr<ItemMember>& stack = group[id];
    if (!stack) stack = std::make_shared<ItemMember>(id, 0);
    // Held at the cap, as money is.
    stack->addNum(GameDefine::HeldCount(static_cast<long long>(stack->getNum()) + num) - stack->getNum());
    if (stack->getNum() <= 0) group.erase(id);
}

/// The complete pairs of id and count that are stored under a group's key.
std::vector<ItemMember> ReadStacks(const std::string& key) {
    const std::vector<int> ids = SaveUtilty::GetIntArray(key + "Id");
    const std::vector<int> counts = SaveUtilty::GetIntArray(key + "IdofNum");
    const int pairs = static_cast<int>(std::min(ids.size(), counts.size()));
    const int size = engine::SettingsStore::Get().GetInt(key + "Num", 0, 0, pairs);
    std::vector<ItemMember> stacks;
    for (int i = 0; i < size; ++i) {
        stacks.emplace_back(ids[i], Stored::Held(key + "IdofNum", counts[i], 0, GameDefine::COUNT_UP_LINE));
    }
    return stacks;
}

ItemSingleControl* CellOf(const std::shared_ptr<ItemMember>& stack) {
    const engine::Node* cell = stack ? stack->getConrtol() : nullptr;
    return cell ? cell->Get<ItemSingleControl>() : nullptr;
}

void MarkSelected(const std::shared_ptr<ItemMember>& stack, bool selected) {
    if (const ItemSingleControl* cell = CellOf(stack)) cell->m_imgSelected->SetEnabled(selected);
}

}  // namespace

void ItemMember::setControl(engine::Node* cell) {
    m_objControl = cell;
}

engine::Node* ItemMember::getConrtol() const {
    return m_objControl;
}

ItemManager& ItemManager::instance() {
    static ItemManager manager;
    return manager;
}

void ItemManager::initItems() {
    for (const GroupKind& kind : kGroups) (this->*kind.group).clear();
    m_curItem = nullptr;
    load();
}

void ItemManager::load() {
    // See docs/decisions.md: an item whose type has changed moves to another group, so nothing is stored until every
    // group has been read; stored on the way, the moved item overwrote the group that it joined before that was read.
    for (const GroupKind& kind : kGroups) {
        for (const ItemMember& stored : ReadStacks(kind.key)) {
            Group* group = getDicionaryById(stored.getId());
            if (!group) continue;
            ChangeCount(*group, stored.getId(), stored.getNum());
            if (!m_curItem) setCurrentItemId(stored.getId());
        }
    }
    for (const GroupKind& kind : kGroups) save(kind.type);
}

void ItemManager::save(int sType) {
    const GroupKind* kind = FindKind(sType);
    if (!kind) return;
    std::vector<int> ids, counts;
    for (const auto& [id, stack] : this->*kind->group) {
        ids.push_back(id);
        counts.push_back(stack->getNum());
    }
    const std::string key = kind->key;
    engine::SettingsStore::Get().SetInt(key + "Num", static_cast<int>(ids.size()));
    SaveUtilty::SetIntArray(key + "Id", ids);
    SaveUtilty::SetIntArray(key + "IdofNum", counts);
}

void ItemManager::AddItem(int id, int num) {
    Group* group = getDicionaryById(id);
    if (!group) return;
    ChangeCount(*group, id, num);
    save(TypeOf(id));
}

void ItemManager::removeItem(int id) {
    if (Group* group = getDicionaryById(id)) group->erase(id);
}

int ItemManager::getItemNumById(int id) {
    const Group* group = getDicionaryById(id);
    return group && group->contains(id) ? group->at(id)->getNum() : 0;
}

ItemManager::Group* ItemManager::getDicionaryById(int id) {
    const GroupKind* kind = FindKind(TypeOf(id));
    return kind ? &(this->*kind->group) : nullptr;
}

std::vector<int> ItemManager::getItemGetLevels(int id) const {
    std::vector<int> levels;
    for (const std::string& piece : engine::Split(items::Instance().getById(id, "items_get"), '|')) {
        levels.push_back(engine::ParseInt(piece).value_or(-1));
    }
    return levels;
}

void ItemManager::setCurrentItemId(int id) {
    MarkSelected(m_curItem, false);
    if (id <= 0) {
        m_curItem = nullptr;
    } else if (const Group* group = getDicionaryById(id)) {
        m_curItem = group->contains(id) ? group->at(id) : nullptr;
    }
    MarkSelected(m_curItem, true);
    engine::EventBus::Send(EventName::ITEMUPDATEUI);
}

void ItemManager::sell(int sellNum) {
    // Selling the last piece takes the stack out of its group, so hold on to it.
    const std::shared_ptr<ItemMember> stack = m_curItem;
    if (!stack) return;
    const int id = stack->getId();
    // See docs/decisions.md: gold is paid only for pieces that are held.
    sellNum = std::clamp(sellNum, 0, getItemNumById(id));
    const int gold = sellNum * items::Instance().getIntById(id, "items_sell");
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectGold, 0, gold});
    AddItem(id, -sellNum);

    if (ItemSingleControl* cell = CellOf(stack)) cell->setItemNum(stack->getNum());
    if (stack->getNum() <= 0) {
        m_curItem = nullptr;
        engine::EventBus::Send(EventName::ITEMSELLUPDATE);
    }
    engine::EventBus::Send(EventName::ITEMUPDATEUI);
}

}  // namespace game
