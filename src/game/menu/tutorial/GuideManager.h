#pragma once

namespace game {

/// The state of the tutorial. It hears "GUIDE_START" and "GUIDE_FINISH" from its first use on.
class GuideManager {
public:
    static GuideManager& Instance();

    /// The current row of the table `guide`.
    int GetCurrentID() const;
    /// Whether a step is showing.
    bool isGuide() const;
    /// Moves on as the current step's `skipNext` says.
    void skipNext();
    /// Stores that the player has upgraded a gun (1), upgraded equipment (2) or bought in the shop (3).
    void SetGuideModeStatus(int modelType);

    /// The goods pack of the step before this one, if that step belongs to the current level; otherwise -1.
    int getLastItemID() const;
    /// The level that the current step belongs to.
    int GetCurrentIDByLevel() const;
    /// Whether the current step is grouped with further ones.
    bool isMoreTogether() const;
    // The first step of the next level, of the next lesson and of this lesson; -1 when there is none.
    int GetNextLevelCurrentID() const;
    int GetNextOrderCurrentID() const;
    int GetCurrentOrderCurrentID() const;
    void SetCurrentID(int id);
    void SaveGuide();
};

}  // namespace game
