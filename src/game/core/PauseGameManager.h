#pragma once

namespace game {

/// Stops game time for as long as anyone holds a pause.
class PauseGameManager {
public:
    static PauseGameManager& Instance();

    void PauseGame();
    /// Gives up one pause. With none left the time scale becomes 1, whatever it was; pop-ups rely on that also when
    /// no pause was held.
    void ResumeGame();
    /// Gives up every pause, for when those who held them have gone with their scene.
    void ReleaseAll();
    bool IsHeld() const { return m_PauseCount > 0; }

private:
    int m_PauseCount = 0;
};

}  // namespace game
