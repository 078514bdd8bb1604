/*
 * Counts the pauses held, setting the engine's time scale to 0 at each new pause and back to 1
 * once the count is down to zero.
 */
#include "game/core/PauseGameManager.h"

#include "engine/base/Time.h"

namespace game {

PauseGameManager& PauseGameManager::Instance() {
    static PauseGameManager instance;
    return instance;
}

void PauseGameManager::PauseGame() {
    ++m_PauseCount;
    engine::Time::SetScale(0);
}

void PauseGameManager::ResumeGame() {
    // A surplus resume leaves the count at 0, so the next pause still takes one resume to undo.
    if (m_PauseCount > 0) --m_PauseCount;
    if (m_PauseCount == 0) engine::Time::SetScale(1);
}

void PauseGameManager::ReleaseAll() {
    m_PauseCount = 0;
    ResumeGame();
}

}  // namespace game
