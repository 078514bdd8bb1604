/*
 * Pays owed experience in moves of at most one level and animates the bar to match. `Begin` starts
 * the first move through `Progress`, and `Step` draws it and starts the next when a level fills.
 * Each payment is made before its move is drawn, so the hero's data runs ahead of the screen.
 * `Show` must come first, because it sets the board that the drawing uses.
 */
#include "game/battle/boards/ExperienceBar.h"

#include <utility>

#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "game/battle/boards/BoardParts.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/HeroData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSecondsPerMove = 0.8f;

HeroData& Hero() {
    return *PlayerDataManager::GetInstance().m_playerData;
}

float CurrentShare() {
    const HeroData& hero = Hero();
    // A hero with no maximum shows a full bar.
    return hero.hero_MaxEXP > 0 ? static_cast<float>(hero.hero_cur_EXP) / hero.hero_MaxEXP : 1;
}

}  // namespace

void ExperienceBar::Show(Node& board) {
    m_board = &board;
    m_playerLevel = PlayerDataManager::GetInstance().P_playerData.m_level;
    ShowLevel();
    ShowFill(CurrentShare());
}

void ExperienceBar::Begin(std::string_view debt, float experience, std::function<void()> onLevelUp) {
    m_debt = std::string(debt);
    m_extraExp = experience;
    m_onLevelUp = std::move(onLevelUp);
    Progress();
}

void ExperienceBar::Progress() {
    HeroData& hero = Hero();
    // Read before the payment, which may change the level. With 60 needed and 250 left, this move
    // pays 60 and leaves 190.
    const float needed = hero.ExpToNextLevel();
    m_curExpPercent = CurrentShare();
    m_fillsBar = !PlayerDataManager::GetInstance().IsAtTopLevel() && m_extraExp >= needed;
    m_gainsLevel |= m_fillsBar;

    // Stored as paid in the frame that pays it.
    OwedRewards::PayExperience(m_debt, m_fillsBar ? needed : m_extraExp);
    // What is left over at the top level is dropped.
    m_extraExp = m_fillsBar && !PlayerDataManager::GetInstance().IsAtTopLevel() ? m_extraExp - needed : 0;
    // After a level-up the hero's share already belongs to the next level, so the move aims at a
    // full bar instead.
    m_wiiExpPercent = m_fillsBar ? 1 : CurrentShare();
    m_lvPercentTime = 0;
    m_isStartLv = true;
}

void ExperienceBar::Step(float seconds) {
    if (!m_isStartLv) return;
    m_lvPercentTime += seconds;
    ShowFill(Lerp(m_curExpPercent, m_wiiExpPercent, m_lvPercentTime / kSecondsPerMove));
    if (m_lvPercentTime < kSecondsPerMove) return;

    m_isStartLv = false;
    if (!m_fillsBar) return;
    // Counted here, since the stored level is already ahead of the bar.
    ++m_playerLevel;
    ShowLevel();
    Node& flash = *m_board->Require("lvBG/levelUp");
    // Switched off first so that a flash still active from the last level starts again.
    flash.SetActive(false);
    flash.SetActive(true);

    Progress();
    // Cleared before the call, so it cannot run twice.
    if (!m_fillsBar && m_onLevelUp) std::exchange(m_onLevelUp, nullptr)();
}

void ExperienceBar::Finish() {
    while (m_extraExp > 0) Progress();
    m_isStartLv = false;
}

void ExperienceBar::ShowLevel() const {
    BoardParts::SetText(*m_board, "lvBG/lvNumber", ToText(m_playerLevel));
}

void ExperienceBar::ShowFill(float fill) const {
    m_board->Require<Image>("prgressUnderboard/currentProgress")->SetFillAmount(fill);
}

}  // namespace game
