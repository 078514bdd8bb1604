/*
 * Answers questions about stars and progress from two parallel arrays, one of states and one of
 * stars, and turns both into text and back. The arrays must be sized before text is read in,
 * because reading fills existing entries and adds none.
 */
#include "game/profile/ModeData.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/core/GlobalData.h"

namespace game {
namespace {

constexpr int kStarsPerChapter = 3 * GlobalData::LEVELS_PER_CHAPTER;

}  // namespace

int ModeData::GetPassLevelStart(int chapter) const {
    // With 10 levels to a chapter, chapter 2 covers indices 10 to 19; if 15 levels are stored it
    // ends after 14. Chapter 0 gives an empty range and no stars.
    const int end = std::min<int>(chapter * GlobalData::LEVELS_PER_CHAPTER, LevelStates.size());
    int stars = 0;
    for (int i = std::max(0, (chapter - 1) * GlobalData::LEVELS_PER_CHAPTER); i < end; ++i) {
        if (LevelStates[i] == LevelData::CurrentLevel || LevelStates[i] == LevelData::FinishLevel) {
            stars += LevelStars[i];
        }
    }
    return stars;
}

bool ModeData::GetlevelIsUnlock(int level) const {
    return level >= 1 && level <= std::ssize(LevelStates) && LevelStates[level - 1] == LevelData::FinishLevel;
}

int ModeData::GetUnlockLevel() const {
    const auto open = std::ranges::find(LevelStates, LevelData::CurrentLevel);
    // States 2, 2, 1, 0 give level 3. With no open level, even when all are won, the answer is 1.
    return open == LevelStates.end() ? 1 : static_cast<int>(open - LevelStates.begin()) + 1;
}

int ModeData::GetCurChapterAllStart(int /*chapter*/) const {
    return kStarsPerChapter;
}

int ModeData::GetChapterTotalStart(int chapter) const {
    return chapter * kStarsPerChapter;
}

std::string ModeData::ToString(int levelIndex) const {
    return std::to_string(LevelStates.at(levelIndex)) + ":" + std::to_string(LevelStars.at(levelIndex));
}

std::string ModeData::ArrayToString() const {
    std::vector<std::string> levels;
    // LevelCount sets the length, so both arrays must hold at least that many entries, or at()
    // throws.
    for (int i = 0; i < LevelCount; ++i) levels.push_back(ToString(i));
    return engine::Join(levels, "|");
}

void ModeData::StringToArray(std::string_view text) {
    const std::vector<std::string> levels = engine::Split(text, '|');
    for (std::size_t i = 0; i < std::min(levels.size(), LevelStates.size()); ++i) {
        const std::vector<std::string> pair = engine::Split(levels[i], ':');
        // An incomplete entry keeps its former values, while a number that cannot be read becomes
        // 0.
        if (pair.size() < 2) continue;
        LevelStates[i] = engine::ParseInt(pair[0]).value_or(0);
        LevelStars[i] = engine::ParseInt(pair[1]).value_or(0);
    }
}

}  // namespace game
