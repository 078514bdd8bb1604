#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// One cell of the bag.
class ItemSingleControl : public engine::Component {
public:
    /// Shows the count; at 0 or less the cell destroys itself.
    void setItemNum(int num);

    engine::Handle<engine::Image> m_imgSelected;  ///< Enabled while the cell is selected.
};

}  // namespace game
