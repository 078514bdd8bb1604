/*
 * Finds the panel above a control, asks whether a control is unlocked, and turns tutorial codes
 * into events.
 */
#include "game/hud/ControlPanel.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/tutorial/LevelLockManager.h"

namespace game::ControlPanel {

engine::Node& Of(const engine::Component& control) {
    // A control with no BattleUIManager above it throws, and the message gives its path.
    const auto* root = control.GetNode()->GetInParents<BattleUIManager>();
    if (!root) throw engine::Error(control.GetNode()->Path() + " is not on the control panel");
    return *root->GetNode();
}

bool IsUnlocked(Lock lock) {
    return !LevelLockManager::Instance().GetInterfaceIsLock(static_cast<int>(lock));
}

// The enum's type picks the event: Cue::Reloaded sends 3 with GUIDE_START, while Deed::Healed
// sends 27 with GUIDE_FINISH.
void Report(Cue cue) {
    engine::EventBus::Send(EventName::GUIDE_START, static_cast<int>(cue));
}

void Report(Deed deed) {
    engine::EventBus::Send(EventName::GUIDE_FINISH, static_cast<int>(deed));
}

}  // namespace game::ControlPanel
