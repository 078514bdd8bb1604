/*
 * Builds a cell for each row of the shop table, under the strip of the row's tab, and keeps the
 * rows' data in a list that runs parallel to the cells. A refresh sorts only the data and then
 * pours it back by position, so cell i of a tab shows entry i of the sorted list. Centering relies
 * on this: the place of a pack in the data is also the number of its cell, which the pager turns
 * into a page.
 */
#include "game/economy/shop/GoodScollManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/shop/DragEvent.h"
#include "game/economy/shop/GoodModel.h"

namespace game {
namespace {

// Unowned entries keep their sortID, while owned ones are renumbered from the list's size up, in
// their present order. Of four entries 0 to 3 with the second owned, that one gets 4 and the order
// becomes 0, 2, 3, 4.
void SortOwnedLast(std::vector<UGoodData>& entries) {
    int nextOwned = static_cast<int>(entries.size());
    for (UGoodData& entry : entries) {
        if (BuyManager::GetInstance().IsHavedByKindId(entry.data.kindsId)) entry.sortID = nextOwned++;
    }
    std::ranges::stable_sort(entries, {}, &UGoodData::sortID);
}

}  // namespace

void GoodScollManager::Describe(engine::ComponentType<GoodScollManager>& type) {
    type.Field("m_goodPrefab", &GoodScollManager::m_goodPrefab);
}

void GoodScollManager::OnCreate() {
    const CSVReader& table = shop::Instance();
    for (int row = 0; row < table.num(); ++row) {
        const auto info = ShopManager::GoodInfor::Read(table.getInt(row, "ID"));
        const int tab = static_cast<int>(info.goodType);
        // Tabs count from 1 in the table and in the node names but from 0 in the arrays, so a
        // row's type must lie in 1 to kTabs.
        engine::Node* content = GetNode()->Require(fmt::format("scoll{}/content", tab));
        m_goods[tab - 1].push_back(engine::Instantiate(m_goodPrefab, content)->Require<GoodModel>());
        m_infos[tab - 1].push_back({static_cast<int>(m_infos[tab - 1].size()), info});
    }
}

void GoodScollManager::OnEnable() {
    // PLAYERDATACHANGE is not heard while disabled, so changes made in the meantime are picked up
    // here.
    Refresh();
    Listen(EventName::PLAYERDATACHANGE, &GoodScollManager::Refresh);
}

void GoodScollManager::OnDisable() {
    Unlisten(EventName::PLAYERDATACHANGE);
}

void GoodScollManager::ShowCurrentScoll(int scollId) {
    for (int tab = 1; tab <= ShopManager::kTabs; ++tab) {
        GetNode()->Require(fmt::format("scoll{}", tab))->SetActive(tab == scollId);
    }
    engine::EventBus::SendTo(Pager(), EventName::CURRENTSHOPCONTENT, static_cast<GameDefine::EN_GoodType>(scollId));
}

void GoodScollManager::Refresh() {
    for (int index = 0; index < ShopManager::kTabs; ++index) {
        SortOwnedLast(m_infos[index]);
        for (std::size_t i = 0; i < m_infos[index].size(); ++i) m_goods[index][i]->CreateGood(m_infos[index][i].data);
    }
}

void GoodScollManager::Center(int index, EN_KindType kindID) {
    engine::Scheduler::After(this, "CenterGood", 0, [=, this] { CenterGood(index, kindID); });
}

// The strip goes to the page that holds the cell rather than by the cell's own offset, so that the pager's page and
// arrows still tell where the strip stands.
void GoodScollManager::CenterGood(int index, EN_KindType kindID) {
    const std::vector<UGoodData>& entries = m_infos.at(index);
    const auto entry = std::ranges::find(entries, kindID, [](const UGoodData& each) { return each.data.kindsId; });
    // A pack that is not in this strip leaves the pager where it is.
    if (entry != entries.end()) Pager()->Require<DragEvent>()->ShowCell(static_cast<int>(entry - entries.begin()));
}

engine::Node* GoodScollManager::Pager() const {
    return GetNode()->Parent()->Require("dragEvent");
}

}  // namespace game
