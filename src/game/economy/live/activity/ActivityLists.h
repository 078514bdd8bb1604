#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/live/UDActMgr.h"

namespace game {

/// A notice in the list at the left: its name and its badge.
class UINoticeItem : public engine::Component {
public:
    virtual void Refresh(std::shared_ptr<UDAct> act);
    void Select();
    void CancelSelect();

    std::shared_ptr<UDAct> m_data;
};

/// An activity in the list, which also has a red point while there is something to claim.
class UIActItem : public UINoticeItem {
public:
    void Refresh(std::shared_ptr<UDAct> act) override;

private:
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }
    void DataChange();
};

/// A tab that lists entries of the activity document, and describes the chosen one beside the list.
class DocumentTab : public engine::Component {
protected:
    /// Lists the open entries, then the others, as copies of the cell `pattern`, and chooses the first.
    void Rebuild(const char* pattern, const UDActMgr::ActList& open, const UDActMgr::ActList& all);

private:
    /// Null when the list is empty.
    virtual void RefreshDes(const std::shared_ptr<UDAct>& act) = 0;

    void AddCell(const engine::Node& pattern, const std::shared_ptr<UDAct>& act);
    void Choose(UINoticeItem* cell);

    std::vector<engine::Handle<UINoticeItem>> m_cells;
    engine::Handle<UINoticeItem> m_chosen;
};

/// The tab of activities; the one of mode N is shown by the child "ModeN".
class UIActView : public DocumentTab {
private:
    void OnEnable() override;
    void RefreshDes(const std::shared_ptr<UDAct>& act) override;
};

class UINoticeView : public DocumentTab {
private:
    void OnEnable() override;
    void RefreshDes(const std::shared_ptr<UDAct>& notice) override;
};

}  // namespace game
