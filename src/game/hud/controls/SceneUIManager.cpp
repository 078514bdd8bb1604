/*
 * Hides controls by story progress and brings some of them back on request. The first frame only
 * hides, by the saved status of the levels, and unLockUIButton only shows. Both go through Show,
 * which finds the control by its path from this node and sets its button status.
 */
#include "game/hud/controls/SceneUIManager.h"

#include "engine/scene/Node.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/AddHpButton.h"
#include "game/hud/controls/ChangeWeapon.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/DirectionButtonPress.h"
#include "game/hud/controls/FireButtonPress.h"
#include "game/hud/controls/Joystick.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

bool IsCleared(int level) {
    return SaveManager::Instance().loadLevelStatusForLevel(level) > 1;
}

}  // namespace

// Control may be a component type with a SetButtonStatus(bool); the lookup goes by type and path
// together, so the two have to agree.
template <class Control>
void SceneUIManager::Show(const char* path, bool show) {
    GetNode()->Require<Control>(path)->SetButtonStatus(show);
}

void SceneUIManager::OnFirstFrame() {
    // The checks are independent: with levels 1 to 3 cleared and no others, the weapon change, the
    // rocket and item_3 are hidden.
    if (!IsCleared(1)) {
        Show<Joystick>("", false);
        Show<AddBulletButtonPress>("addBulletButton", false);
        Show<FireButtonPress>("fireButton", false);
        Show<CrouchButtonPress>("crouchButton", false);
    }
    if (!IsCleared(2)) {
        Show<DirectionButtonPress>("leftDirection", false);
        Show<DirectionButtonPress>("rightDirection", false);
    }
    if (!IsCleared(3)) Show<ThrowGrenades>(ControlPanel::kGrenadeButton, false);
    if (!IsCleared(6)) Show<ChangeWeapon>("wp_change", false);
    if (!IsCleared(7)) Show<ThrowGrenades>(ControlPanel::kRocketButton, false);
    if (!IsCleared(8)) Show<AddHpButton>("itemManager/item_3", false);
}

void SceneUIManager::unLockUIButton(int finishConditions) {
    // Other numbers change nothing.
    switch (finishConditions) {
        case 6:
            return Show<Joystick>("", true);
        case 7:
            return Show<FireButtonPress>("fireButton", true);
        case 8:
            return Show<CrouchButtonPress>("crouchButton", true);
        case 9:
            return Show<AddBulletButtonPress>("addBulletButton", true);
    }
}

}  // namespace game
