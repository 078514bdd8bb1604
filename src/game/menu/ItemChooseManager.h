#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The board on which items and a buff are bought before a battle.
class ItemChooseManager : public engine::Component {
public:
    /// Shows the buff that was bought.
    void showBuffInterface();
};

}  // namespace game
