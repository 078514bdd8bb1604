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

private:
    int m_PauseCount = 0;
};

}  // namespace game
