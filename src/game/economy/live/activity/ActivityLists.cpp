/*
 * Fills the lists of activities and notices, and the detail of the entry chosen there. Enabling a
 * tab runs Rebuild, which replaces the cells and chooses the first; a click on a cell goes through
 * the same Choose. Choose moves the selection mark and hands the entry to RefreshDes, which each
 * tab implements in its own way. The entries are shared pointers from the lists of UDActMgr, and a
 * cell keeps its own so that it can be drawn again.
 */
#include "game/economy/live/activity/ActivityLists.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/EventName.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/activity/ActivityPanels.h"

namespace game {

using namespace ScreenParts;
using engine::Node;

void UINoticeItem::Refresh(std::shared_ptr<UDAct> act) {
    m_data = std::move(act);
    const Node& cell = *GetNode();
    // An entry that cannot be opened shows "Past" alone, whatever its mark; an open one shows at
    // most the one badge that its mark names.
    const bool open = UDActMgr::CanOpenAct(*m_data);
    Write(cell, "NameText", m_data->m_name);
    Show(cell, "New", open && m_data->m_mark == UDAct::New);
    Show(cell, "Hot", open && m_data->m_mark == UDAct::Hot);
    Show(cell, "Limit", open && m_data->m_mark == UDAct::Limit);
    Show(cell, "Return", open && m_data->m_mark == UDAct::Return);
    Show(cell, "Past", !open);
}

void UINoticeItem::Select() {
    Show(GetNode(), "Select", true);
}

void UINoticeItem::CancelSelect() {
    Show(GetNode(), "Select", false);
}

void UIActItem::Refresh(std::shared_ptr<UDAct> act) {
    UINoticeItem::Refresh(std::move(act));
    Show(GetNode(), "Red", UDActMgr::CheckActTask(m_data->m_mode, *m_data));
}

void UIActItem::OnEnable() {
    Listen(EventName::PLAYERDATACHANGE, &UIActItem::DataChange);
}

void UIActItem::DataChange() {
    // The by-value parameter holds a copy of m_data, so moving it back into m_data loses nothing.
    // An event that comes before the first Refresh finds no entry to draw.
    if (m_data) Refresh(m_data);
}

void DocumentTab::Rebuild(const char* pattern, const UDActMgr::ActList& open, const UDActMgr::ActList& all) {
    for (UINoticeItem* cell : m_cells) cell->GetNode()->DestroyNow();
    m_cells.clear();

    const Node& patternCell = *GetNode()->Require("ScrollRect/Grid")->Require(pattern);
    for (const auto& act : open) AddCell(patternCell, act);
    for (const auto& act : all) {
        // Pointers are compared, not contents: an entry is skipped only if the very same object
        // was already listed as open.
        if (std::ranges::count(open, act) == 0) AddCell(patternCell, act);
    }
    GetNode()->Require<engine::ScrollView>("ScrollRect")->SetProgress({0, 0});
    Choose(m_cells.empty() ? nullptr : m_cells.front().Get());
}

void DocumentTab::AddCell(const Node& pattern, const std::shared_ptr<UDAct>& act) {
    Node* node = AddCopy(pattern, *pattern.Parent());
    node->SetName(pattern.Name() + "_" + std::to_string(act->m_id));
    const engine::Handle<UINoticeItem> cell = node->Require<UINoticeItem>();
    cell->Refresh(act);
    node->Require<engine::Button>()->Clicked().Add(this, [this, cell] {
        PlayClick();
        Choose(cell);
    });
    m_cells.push_back(cell);
}

// With nothing to choose, the detail is emptied rather than left to describe a vanished entry (docs/decisions.md).
void DocumentTab::Choose(UINoticeItem* cell) {
    // The old mark is cleared first, so that choosing the same cell again still leaves it marked.
    if (m_chosen) m_chosen->CancelSelect();
    m_chosen = cell;
    if (cell) cell->Select();
    Write(GetNode(), "DesNameText", cell ? cell->m_data->m_name : "");
    RefreshDes(cell ? cell->m_data : nullptr);
}

void UIActView::OnEnable() {
    Rebuild("ActItem", UDActMgr::Instance().m_openActList, UDActMgr::Instance().m_waitActList);
}

void UIActView::RefreshDes(const std::shared_ptr<UDAct>& act) {
    // Inactive panels are searched too, because an earlier choice has switched them off. A null
    // entry matches no panel, so they are all hidden.
    for (UIActMode* panel : GetNode()->GetAllInChildren<UIActMode>(engine::Search::IncludeInactive)) {
        const bool shown = act && panel->m_modeID == act->m_mode;
        panel->GetNode()->SetActive(shown);
        if (shown) panel->Refresh(act);
    }
}

void UINoticeView::OnEnable() {
    Rebuild("NoticeItem", UDActMgr::Instance().m_openNoticeList, UDActMgr::Instance().m_waitNoticeList);
}

void UINoticeView::RefreshDes(const std::shared_ptr<UDAct>& notice) {
    Show(GetNode(), "Des", notice != nullptr);
    if (notice) FillActivityTexts(*GetNode()->Require("Des"), *notice);
}

}  // namespace game
