#include "game/economy/shop/SuccessBuyBorad.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "game/core/AudioMusicManager.h"
#include "game/core/EventName.h"
#include "game/core/PauseGameManager.h"
#include "game/hud/BattleUIManager.h"

namespace game {
namespace {

// The tutorial's codes.
constexpr int kStartOnOpening = 40;
constexpr int kFinishOnClosing = 33;
constexpr int kStartOnClosing = 41;

}  // namespace

void SuccessBuyBorad::Describe(engine::ComponentType<SuccessBuyBorad>& type) {
    type.Operation("RemoveSelf", &SuccessBuyBorad::RemoveSelf);
}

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
    engine::EventBus::Send(EventName::GUIDE_START, kStartOnOpening);
}

void SuccessBuyBorad::RemoveSelf() {
    GetNode()->Root()->DestroyNow();
    engine::EventBus::Send(EventName::GUIDE_FINISH, kFinishOnClosing);
    engine::EventBus::Send(EventName::GUIDE_START, kStartOnClosing);
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

}  // namespace game
