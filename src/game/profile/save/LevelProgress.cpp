// SaveManager: the state and stars of every level, the star chests, and the tutorial's progress.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {

using namespace Stored;

namespace {

constexpr int kMostStars = 3;
/// A chapter's star chest is 0 not earned, 1 claimable, 2 taken.
constexpr int kChestTaken = 2;

// The story's levels lie in one list: the general ones in the first half, the difficult ones in
// the second.
constexpr int kLevelsPerDifficulty = SaveManager::m_maxLevelCount / 2;
constexpr std::size_t kGuideRecordSize = 2;

std::string StateKey(int modeIndex, int levelIndex) {
    // Both indexes count from 0, so level 1 of the first mode is "Mode0LevelStates0".
    return fmt::format("Mode{}LevelStates{}", modeIndex, levelIndex);
}

std::string StarsKey(int modeIndex, int levelIndex) {
    return fmt::format("Mode{}LevelStars{}", modeIndex, levelIndex);
}

// Levels count from 1, the list from 0. A level outside the list reads as 0, and `SetOfLevel`
// drops a write to it.
int OfLevel(const std::vector<int>& values, int level) {
    return level >= 1 && level <= std::ssize(values) ? values[level - 1] : 0;
}

void SetOfLevel(std::vector<int>& values, int level, int value) {
    if (level >= 1 && level <= std::ssize(values)) values[level - 1] = value;
}

// Searches down from the top of one half, so an unfinished level below the highest open one does
// not matter. The result counts within that half, and 0 means that none is open.
int HighestOpenLevel(const std::vector<int>& states, int levelsBefore) {
    int level = kLevelsPerDifficulty;
    while (level > 0 && OfLevel(states, levelsBefore + level) == LevelData::UnfinishLevel) --level;
    return level;
}

}  // namespace

ModeData& SaveManager::Progress(EN_MODETYPE mode) {
    // Loads on first use, so callers need no separate start. `at` throws for a mode outside the
    // group.
    if (ModeGroup.empty()) LoadModeData();
    return ModeGroup.at(static_cast<std::size_t>(mode));
}

void SaveManager::InitModeData() {
    const CSVReader& table = mode::Instance();
    // The story and the endless run are there whatever the table holds. A mode whose row is missing (named as the
    // table loads) is open, the story with the campaign's levels, so that the player's progress still shows.
    constexpr int kModesOfTheGame = static_cast<int>(EN_MODETYPE::E_Infinite) + 1;
    constexpr int kOpen = 1;
    // A longer table adds modes; a shorter one still leaves room for those of the game.
    ModeCount = std::max(table.num(), kModesOfTheGame);
    ModeGroup.resize(ModeCount);
    for (int id = 1; id <= ModeCount; ++id) {
        // Table ids count from 1, while the group's index and `EN_MODETYPE` count from 0.
        ModeData& data = ModeGroup[id - 1];
        const bool isStory = id == static_cast<int>(EN_MODETYPE::E_Adventure) + 1;
        if (!table.Has(id)) {
            // Assigns the whole record, so fields not named here go back to their defaults.
            data = {.ID = id, .LevelCount = isStory ? m_maxLevelCount : 0, .LockState = kOpen};
        } else {
            data.ID = table.getIntById(id, "ID");
            data.ModeName = table.getById(id, "ModeName");
            data.LevelCount = table.getIntById(id, "LevelCount");
            data.LockState = table.getIntById(id, "LockState");
        }
        // A negative count from the table gives empty lists; passed on as a size it would become a
        // huge number.
        data.LevelStates.assign(std::max(data.LevelCount, 0), LevelData::UnfinishLevel);
        data.LevelStars.assign(data.LevelStates.size(), 0);
    }
}

void SaveManager::LoadModeData() {
    // Sizes the lists to `LevelCount` first, which keeps the indexes below in range.
    InitModeData();
    for (int modeIndex = 0; modeIndex < ModeCount; ++modeIndex) {
        ModeData& data = ModeGroup[modeIndex];
        for (int i = 0; i < data.LevelCount; ++i) {
            const std::string state = StateKey(modeIndex, i), stars = StarsKey(modeIndex, i);
            data.LevelStates[i] = GetHeld(state, LevelData::UnfinishLevel, LevelData::FinishLevel);
            data.LevelStars[i] = GetHeld(stars, 0, kMostStars);
        }
        // The first level of each mode must be playable, even in a new game. A mode without levels
        // passes through unharmed, as the write is dropped. The change reaches the store with the
        // next `SaveModeData`.
        if (OfLevel(data.LevelStates, 1) == LevelData::UnfinishLevel) {
            SetOfLevel(data.LevelStates, 1, LevelData::CurrentLevel);
        }
    }
}

// Writes the levels of all modes, not just the one that changed.
void SaveManager::SaveModeData() {
    for (int modeIndex = 0; modeIndex < ModeCount; ++modeIndex) {
        const ModeData& data = ModeGroup[modeIndex];
        for (int i = 0; i < data.LevelCount; ++i) {
            Store().SetInt(StateKey(modeIndex, i), data.LevelStates[i]);
            Store().SetInt(StarsKey(modeIndex, i), data.LevelStars[i]);
        }
    }
}

void SaveManager::SetModeLevel(EN_MODETYPE mode, int level, int state) {
    // `Progress` also makes sure that the stored data is loaded before `SaveModeData` writes it
    // back.
    SetOfLevel(Progress(mode).LevelStates, level, state);
    SaveModeData();
}

void SaveManager::SetModeStar(EN_MODETYPE mode, int level, int stars) {
    SetOfLevel(Progress(mode).LevelStars, level, stars);
    SaveModeData();
}

void SaveManager::saveLevelStatus(int level, int state) {
    SetModeLevel(EN_MODETYPE::E_Adventure, level, state);
}

void SaveManager::saveLevelStar(int level, int stars) {
    SetModeStar(EN_MODETYPE::E_Adventure, level, stars);
}

// Hands out the live list: a change made through it shows at once but is stored only by a later
// `SaveModeData`.
std::vector<int>& SaveManager::loadLevelStatus() {
    return Progress(EN_MODETYPE::E_Adventure).LevelStates;
}

std::vector<int>& SaveManager::loadLevelStar() {
    return Progress(EN_MODETYPE::E_Adventure).LevelStars;
}

int SaveManager::loadLevelStatusForLevel(int level) {
    return OfLevel(loadLevelStatus(), level);
}

int SaveManager::loadLevelStarForLevel(int level) {
    return OfLevel(loadLevelStar(), level);
}

int SaveManager::getGeneralMaxLevel() {
    return HighestOpenLevel(loadLevelStatus(), 0);
}

int SaveManager::getDifficultMaxLevel() {
    // The third level of the second half gives 3, not 3 + `kLevelsPerDifficulty`.
    return HighestOpenLevel(loadLevelStatus(), kLevelsPerDifficulty);
}

int SaveManager::GetMaxLevel() {
    const int difficult = getDifficultMaxLevel();
    // Any open difficult level wins: difficult 2 and general 9 give 2.
    return difficult != 0 ? difficult : getGeneralMaxLevel();
}

int SaveManager::GetAllStarCount() {
    const std::vector<int>& stars = loadLevelStar();
    // The smaller bound keeps the sum inside a list shorter than `m_maxLevelCount`.
    return std::accumulate(stars.begin(), stars.begin() + std::min<int>(m_maxLevelCount, stars.size()), 0);
}

int SaveManager::GetChapterDimandFlag(int chapter) {
    const std::string key = Key("Chapter_", chapter);
    // Below 0 shows as not earned, above 2 as taken (docs/decisions.md).
    return GetHeld(key, 0, kChestTaken);
}

void SaveManager::SetChapterDimandFlag(int chapter, int flag) {
    // Stored as given; the limits are applied when `GetChapterDimandFlag` reads it.
    Store().SetInt(Key("Chapter_", chapter), flag);
}

bool SaveManager::IsGuidSpecial(const std::string& id) {
    return GetFlag("SpecialGuid_" + id);
}

void SaveManager::SetGuidSpecial(const std::string& id) {
    SetFlag("SpecialGuid_" + id, true);
}

int SaveManager::loadGuide(int type) {
    // Reads the store on each call, replacing the copy in memory.
    ReadGuide();
    // Types count from 1; `at` throws for 0 or for a type beyond the record.
    return m_guide.at(type - 1);
}

void SaveManager::saveGuide(int type, int value) {
    // An empty list means that nothing has been read yet. Reading first keeps the other entries,
    // since the whole list is written back.
    if (m_guide.empty()) ReadGuide();
    m_guide.at(type - 1) = value;
    SaveUtilty::SetIntArray("guideData", m_guide);
}

void SaveManager::ReadGuide() {
    m_guide = SaveUtilty::GetIntArray("guideData");
    if (m_guide.size() >= kGuideRecordSize) return;
    // Fills a missing or short record with 1 and keeps what is there: a stored 3 alone becomes 3,
    // 1. A longer record has already returned unchanged.
    m_guide.resize(kGuideRecordSize, 1);
    SaveUtilty::SetIntArray("guideData", m_guide);
}

}  // namespace game
