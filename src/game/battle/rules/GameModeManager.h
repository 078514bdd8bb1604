#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

class EnemyModel;

/// The rule of the battle: it turns what the enemies report into a win or a loss, ends the fight and calls the boards.
/// Whichever of the two comes first stands (docs/decisions.md). The role's death alone decides nothing, since it may
/// be revived.
class GameModeManager : public engine::Component {
public:
    /// The column `level_mode` of `level`.
    enum E_MODE : int { NONE = -1, NORMAL = 1, BUST = 2, SAVE_PEOPLE = 3, DARK_KILL = 4, GUARD = 5, BOSS = 6 };

    /// Made on first use in each scene.
    static GameModeManager& Instance();
    /// Outlives the scene, until the next `Init`.
    static int GameMode() { return m_gameMode; }
    static void SetGameMode(int mode) { m_gameMode = mode; }

    /// Takes the rule of the chosen level; the endless mode always plays by `NORMAL`.
    void Init();

    bool HavePeople() const { return m_gameMode == SAVE_PEOPLE || m_gameMode == GUARD; }
    /// In `DARK_KILL`, how many of the level's wave rows are of that enemy type; otherwise 0.
    int GetLevelTarget(int enemyType) const;
    /// The row of the hostage whom the unit "enemyN" holds, or -1.
    int GetKidnapId(const std::string& enemyid) const;
    /// Which part of the target `GetEnemyTarget` gives; trees' `m_head` fields hold these numbers.
    enum AimPoint : int { Head = 1, Body = 2, Whole = 3 };
    /// What enemies aim at, `AimPoint` of the guarded person, or else of the role; any other number is `Whole`.
    /// Null when that one is gone.
    engine::Node* GetEnemyTarget(int aimPoint) const;
    /// The role's root; null once the game is over.
    engine::Node* GetEnemyTargetRoot() const;

    bool IsWon() const { return m_outcome == Outcome::Won; }
    bool IsLost() const { return m_outcome == Outcome::Lost; }
    /// Won by the first level's own ending, the King's escape, which leaves the battle by itself with no board.
    bool IsWonByEscape() const { return IsWon() && m_escaped; }

    void GameEnd();
    void DisableBattleUI(bool disable);

private:
    enum class Outcome { Open, Won, Lost };

    void OnCreate() override;
    void EventGameSucessMode(EnemyModel* model);
    void EventGameFailMode(EnemyModel* model);
    void EventGameFall();
    void EventKingEscaped();
    void StopFighting();
    void ShowSucessBoard();
    void ShowEndLessBoard();
    void EventRoleDead();
    void ShowFailBoard();

    static inline engine::Handle<GameModeManager> m_instance;
    static inline int m_gameMode = 0;
    Outcome m_outcome = Outcome::Open;
    bool m_escaped = false;
    bool m_lossCounted = false;
};

}  // namespace game
