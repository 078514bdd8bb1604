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
};

}  // namespace game
