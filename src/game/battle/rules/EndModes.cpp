/*
 * Decides when reports about enemies and hostages end the battle. A win is sent at once, while a
 * loss first plays a close-up, whose end sends GAMEFAIL_NODEAD; GameModeManager then stops the
 * fight and calls the fail board.
 */
#include "game/battle/rules/EndModes.h"

#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/FeatureUI.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCloseUpSeconds = 2;

void SendGameOver() {
    EventBus::Send(EventName::GAMEFAIL_NODEAD);
}

FeatureUI& BeginLosingCloseUp(Component& rule, const EnemyModel& model, const std::string& text) {
    FeatureUI& closeUp = *FeatureUI::Create();
    closeUp.SetTarget(model.GetNode(), kCloseUpSeconds, text);
    closeUp.m_actionOver.Add(&rule, SendGameOver);
    return closeUp;
}

}  // namespace

bool EndModeS1::SetModel(EnemyModel* /*model*/) {
    // Only equality counts: with a total of 2, the reports give false, true, false, so a third
    // cannot win again.
    if (++m_count != m_totalCount) return false;
    EventBus::Send(EventName::GAMESUCESS);
    return true;
}

bool EndModeF1::SetModel(EnemyModel* model, const std::string& text) {
    if (m_begun || !model) return false;
    m_begun = true;
    // Set before the close-up is made, since KillPeople reads it at the middle.
    m_enemyModel = model;
    BeginLosingCloseUp(*this, *model, text).m_actionMiddle.Add(this, [this] { KillPeople(); });
    return true;
}

void EndModeF1::KillPeople() {
    m_enemyModel->BasicDead();
}

bool EndModeF2::SetModel(EnemyModel* model, const std::string& text) {
    // A null model returns before the increment and so is not counted.
    if (!model || ++m_count != m_totalCount) return false;
    BeginLosingCloseUp(*this, *model, text);
    return true;
}

}  // namespace game
