#include "game/economy/shop/SuccessBuyBorad.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "game/core/PauseGameManager.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"

namespace game {

void SuccessBuyBorad::Describe(engine::ComponentType<SuccessBuyBorad>& type) {
    type.Operation("RemoveSelf", &SuccessBuyBorad::RemoveSelf);
}

// In a battle the receipt pauses it, as it covers the controls (docs/decisions.md).
void SuccessBuyBorad::OnCreate() {
    GetNode()->Require<engine::ClipPlayer>("PanelBg")->SetEnabled(engine::Time::Scale() != 0);
    m_holdsPause = BattleUIManager::Instance() != nullptr;
    if (m_holdsPause) PauseGameManager::Instance().PauseGame();
}

void SuccessBuyBorad::OnDestroy() {
    if (m_holdsPause) PauseGameManager::Instance().ResumeGame();
}

// Not before: the tutorial lifts the button from where it stands on the screen.
void SuccessBuyBorad::OnFirstFrame() {
    GuideCodes::Send(GuideCodes::Start::ReceiptShown);
}

void SuccessBuyBorad::RemoveSelf() {
    GetNode()->Root()->DestroyNow();
    GuideCodes::Send(GuideCodes::Finish::ReceiptClosed);
    GuideCodes::Send(GuideCodes::Start::ReceiptClosed);
    Widgets::PlayClick();
}

}  // namespace game
