#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Template;
}

namespace game {

/// The bag screen: a grid of the held stacks under five tabs, and the selected stack's details.
class ItemUiControl : public engine::Component {
public:
    static void Describe(engine::ComponentType<ItemUiControl>& type);

    /// 0 shows everything; 1 to 4 show one `items_type`.
    void changeShowType(int type);
    void showSell();
    void showGet();
    void buyGoto() { itemGo("items_buy"); }
    void useGoto() { itemGo("items_use"); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClickTab(int type);
    void showByTyep();
    engine::Node* CreateOne(int number) const;
    /// Gives the grid whole rows for that many stacks, and never fewer than six.
    void AddEemptyItems(int stacks) const;
    void UpdateUi();
    void uiInit() const;
    /// Follows the selected item's route in that column.
    void itemGo(std::string_view column) const;

    const engine::Template* m_itemPrefab = nullptr;
    int m_curShowType = 0;
    engine::Handle<engine::Node> m_details;
    engine::Handle<engine::Node> m_panelItems;
};

/// Swallows a tap.
class ItemBuy : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override {}
};

class ItemUse : public ItemBuy {};

}  // namespace game
