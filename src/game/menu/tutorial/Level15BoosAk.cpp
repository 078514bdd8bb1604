/*
 * Watches the boss's health late in each frame and, once it falls below half, shows a tip canvas
 * that was prepared hidden at creation, with the game paused. SendGun ends that pause and destroys
 * the canvas. SendPop answers its own event and depends on none of this state.
 */
#include "game/menu/tutorial/Level15BoosAk.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/PauseGameManager.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyModel.h"
#include "game/menu/PopUiManager.h"

namespace game {

void Level15BoosAk::Describe(engine::ComponentType<Level15BoosAk>& type) {
    type.Operation("SendGun", &Level15BoosAk::SendGun);
}

void Level15BoosAk::OnCreate() {
    m_model = GetNode()->Require<EnemyModel>();
    m_guid = engine::Instantiate("common/TipCanvas");
    m_guid->SetActive(false);
    Listen(EventName::SENDPOP, &Level15BoosAk::SendPop);
}

void Level15BoosAk::OnLateFrame() {
    // The boss is pooled and may outlive the scene that the tip was made in.
    if (m_ak || !m_guid || !m_model->Loaded()) return;
    const float health = m_model->Enemy_CurrentHp();
    // At 1000 full HP, 500 does not bring up the tip and 499 does; a boss taken from above half to
    // zero between two checks never shows it.
    if (health <= 0 || health >= m_model->enemy_HP / 2.f) return;

    // Set for good, so the pause and the tip come at most once for this component, even if his
    // health rises and falls again.
    m_ak = true;
    engine::EventBus::Send(EventName::GIVEUPFIRE);
    PauseGameManager::Instance().PauseGame();
    // The tip names the gun on trial as the armoury does.
    m_guid->Require<engine::Text>("TipButton/systemBoard/boardText")
        ->SetText("BOSS is too strong, experience " + wpnConfig::Instance().getById(kTrialGun, "wpn_name") + "!");
    m_guid->SetActive(true);
}

void Level15BoosAk::SendGun() {
    PauseGameManager::Instance().ResumeGame();
    engine::EventBus::Send(EventName::SENDGUIDEAWARD, EventName::kGuideGunOnTrial, kTrialGun);
    m_guid->DestroyNow();
}

void Level15BoosAk::SendPop() {
    PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_Vip, true);
}

void Level15BoosAk::OnDestroy() {
    if (m_guid) m_guid->Destroy();
}

}  // namespace game
