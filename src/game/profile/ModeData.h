#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelData {
    /// Held and stored as plain integers.
    enum LevelStatus : int {
        UnfinishLevel = 0,  ///< Not yet open.
        CurrentLevel = 1,   ///< Open, not yet won.
        FinishLevel = 2,    ///< Won.
    };
};

/// The progress of one game mode. Levels and chapters count from 1; the arrays from 0.
class ModeData {
public:
    /// The stars won on the chapter's open levels.
    int GetPassLevelStart(int chapter) const;
    /// Whether the level has been *won*.
    bool GetlevelIsUnlock(int level) const;
    /// The first level that is open but not won, or 1.
    int GetUnlockLevel() const;
    /// The stars that one chapter offers.
    int GetCurChapterAllStart(int chapter) const;
    /// The stars that all chapters up to this one offer.
    int GetChapterTotalStart(int chapter) const;

    /// "state:stars" of one level, and of all levels joined by "|".
    std::string ToString(int levelIndex) const;
    std::string ArrayToString() const;
    void StringToArray(std::string_view text);

    int ID = 0;
    std::string ModeName;
    int LevelCount = 0;
    std::vector<int> LevelStates;
    std::vector<int> LevelStars;
    int LockState = 0;  ///< -1 bars entry.
};

}  // namespace game
