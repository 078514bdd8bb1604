#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
}

namespace game {

/// One cell of the bag. Without an item it is part of the empty grid.
class ItemSingleControl : public engine::Component, public engine::ClickHandler {
public:
    void setItemId(int id);
    /// Shows the count; at 0 or less the cell destroys itself.
    void setItemNum(int num);
    void setSelected(bool isSelected);
    void OnClick(const engine::PointerEvent&) override;

    engine::Handle<engine::Image> m_imgSelected;  ///< Enabled while the cell is selected.

private:
    void OnCreate() override;

    int m_itemId = 0;
};

}  // namespace game
