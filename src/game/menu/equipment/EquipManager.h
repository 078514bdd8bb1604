#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The equipment screen.
class EquipManager : public engine::Component {
public:
    /// The slot (0 to 4) that the screen has selected.
    static int SelectedSlot();
    /// Raises a slot to its top level. The payment for it may arrive when the screen is hidden or gone.
    static void OnceUpgradeMax(int slot);
    /// Whether the player could pay for an upgrade of any piece now.
    bool EquipCanUpgrade() const;
};

}  // namespace game
