/*
 * Shows one scan state at a time and, in T_Scaning, grows a bar to its laid-out width over
 * kScanSeconds. A full bar changes no state here: the verdict comes only with the next ShowScanUI
 * call. Deaths refresh the kill counter on the same node.
 */
#include "game/hud/enemies/ScanEnemyUI.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyModel.h"

namespace game {

using namespace engine;

void ScanEnemyUI::OnCreate() {
    if (const Node* bar = GetNode()->Find("Scaning/progressBar")) {
        progressBar = bar->Require<Rect>();
        // The laid-out width counts as full, so it is read before SetBarWidth first changes it.
        m_ScanTotalWidth = progressBar->Width();
    }
    Listen(EventName::ENEMYDEAD, &ScanEnemyUI::EventEnemyDead);
    Answer(EventName::SCANENEMYTYPE, &ScanEnemyUI::GetScanUI);
}

void ScanEnemyUI::OnFirstFrame() {
    ShowScanUI(EnemyType::T_None);
    ShowWarning(false);
    ShowKillNum(false);
    m_KillTotalNum = GameModeManager::Instance().GetLevelTarget(EnemyModel::ESCAPEENMEY);
    ShowCounter();
}

void ScanEnemyUI::ShowScanUI(EnemyType state) {
    m_enemyType = state;
    ShowPart("Scaning", state == EnemyType::T_Scaning);
    ShowPart("NotTarget", state == EnemyType::T_NotTarget);
    ShowPart("Target", state == EnemyType::T_Target);
    // Leaving the scan empties the bar, so the next one starts from zero; repeating T_Scaning
    // keeps the progress.
    if (state != EnemyType::T_Scaning) SetBarWidth(0);
}

void ScanEnemyUI::OnLateFrame() {
    // A bar 300 wide gains 2.5 in a frame of 1/60 s.
    if (m_enemyType == EnemyType::T_Scaning)
        SetBarWidth(m_ScanPrecent + m_ScanTotalWidth * Time::Delta() / kScanSeconds);
}

void ScanEnemyUI::SetBarWidth(float width) {
    m_ScanPrecent = std::min(width, m_ScanTotalWidth);
    if (progressBar) progressBar->SetWidth(m_ScanPrecent);
}

void ScanEnemyUI::EventEnemyDead() {
    // Worked out afresh rather than counted up, so a repeated event cannot count a kill twice.
    m_KillCurNum = m_KillTotalNum - EventBus::Ask(EventName::ENEMY_TYPE_COUNT, EnemyModel::ESCAPEENMEY);
    ShowCounter();
}

void ScanEnemyUI::ShowCounter() {
    if (const Node* counter = GetNode()->Find("TargetKillNum/TextKillNum")) {
        counter->Require<Text>()->SetText(fmt::format("{}/{}", m_KillCurNum, m_KillTotalNum));
    }
}

void ScanEnemyUI::ShowPart(const char* name, bool show) {
    if (Node* part = GetNode()->Find(name)) part->SetActive(show);
}

}  // namespace game
