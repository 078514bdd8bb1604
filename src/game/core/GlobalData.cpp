/*
 * Keeps the chosen mode and level across scenes, with `m_nextScene` following them. Choosing a
 * level takes its scene from the level table; choosing a mode goes through `GetCurModeData`, which
 * may rename the scene as a side effect. The chapter and reward helpers are plain arithmetic on
 * level numbers and ratios.
 */
#include "game/core/GlobalData.h"

#include <fmt/format.h>

#include <cmath>

#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

constexpr int kLevelsPerDifficulty = SaveManager::m_maxLevelCount / 2;

}  // namespace

void GlobalData::SetModeType(EN_MODETYPE mode) {
    m_curModeType = mode;
    // Called for its effect on `m_nextScene`; the returned progress is dropped.
    GetCurModeData();
}

ModeData* GlobalData::GetCurModeData() {
    if (m_curModeType == EN_MODETYPE::E_Infinite) m_nextScene = std::string(PRE_BATTLESCENE_NAME) + "Base";
    // The zombie and bust modes leave here with `m_nextScene` as it was before.
    if (m_curModeType != EN_MODETYPE::E_Adventure) return nullptr;
    // Until a level is chosen there is no battle scene to name.
    if (m_levelNum > 0) SetLevelNum(m_levelNum);
    return &SaveManager::Instance().Progress(m_curModeType);
}

void GlobalData::SetLevelNum(int value) {
    m_levelNum = value;
    m_nextScene = PRE_BATTLESCENE_NAME + level::Instance().getById(value, "playscene");
}

int GlobalData::nextLevelNum() {
    return level::Instance().getIntById(m_levelNum, "unlock_1_param");
}

int GlobalData::ChapterNum() {
    return getLevelPageEx(m_levelNum);
}

void GlobalData::setNextLevelScene(int id) {
    m_nextScene = PRE_BATTLESCENE_NAME + std::to_string(id);
}

int GlobalData::GetDropCount(int count) {
    // With a ratio of 1.5, a count of 5 gives 7.5 and so 7.
    return static_cast<int>(std::floor(static_cast<float>(count) * m_dropRatio));
}

float GlobalData::GetExpCount(float exp) {
    return std::floor(exp * m_expRatio);
}

bool GlobalData::isLevelSimple(int level) {
    return level <= kLevelsPerDifficulty;
}

int GlobalData::getLevelPage(int level) {
    // Taking 1 off first keeps a chapter's last level on its own page: level 5 gives 4 / 5 + 1 =
    // 1. The remainder makes the first difficult level start at page 1 again.
    return (level - 1) % kLevelsPerDifficulty / LEVELS_PER_CHAPTER + 1;
}

int GlobalData::getLevelPageEx(int level) {
    // Division rounded up: level 5 gives 9 / 5 = 1, level 6 gives 10 / 5 = 2, and 0, no level
    // chosen, gives 0.
    return (level + LEVELS_PER_CHAPTER - 1) / LEVELS_PER_CHAPTER;
}

std::string GlobalData::GetLevel(int level) {
    // A chapter's last level leaves remainder 0 and is shown as 5, as level 10 is.
    const int place = level % LEVELS_PER_CHAPTER;
    return fmt::format("{}{}-{}", isLevelSimple(level) ? "Simple" : "Difficult", getLevelPage(level),
                       place == 0 ? LEVELS_PER_CHAPTER : place);
}

std::string GlobalData::GetMaxLevelName() {
    return fmt::format("Level_{}", SaveManager::Instance().GetMaxLevel());
}

std::string GlobalData::GetCurrentSelectLevelName() {
    if (m_curModeType == EN_MODETYPE::E_Infinite) return fmt::format("Endless mode_wave{}", InfiniteLevelCount);
    return fmt::format("Level_{}", m_levelNum);
}

}  // namespace game
