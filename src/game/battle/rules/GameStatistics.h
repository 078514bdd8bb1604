#pragma once

namespace game {

/// The counters of the battle in progress, by which its objectives are judged. Kills and head shots also go at once to
/// the profile, the daily counters and the activities. Every way out of a battle calls `ResetData`.
class GameStatistics {
public:
    static void addKillEnemyCount(int enemyCount);
    static void addHitHeadCount(int hitEnemyCount, int enemyType);
    /// Keeps the best, of this battle and of all time.
    static void setMaxCommboCount(int commboCount);
    static void addCrateCount(int crateCount) { m_crateCount += crateCount; }
    static void addGreanadeCount(int grenadeCount);
    static void addRPGCount(int rpgCount) { m_rpgCount += rpgCount; }
    static void addHpItemCount(int hpItemCount);
    static void setHpPercent(int hpPercent) { m_hpPercent = hpPercent; }
    static void setCostTime(int time) { m_costTime = time; }
    static void SetKillAllEnemy() { m_killAllEnemy = true; }
    static void setOnlyUseWeapon(bool isOnly) { m_only_weapon = isOnly; }
    /// Leaves `m_only_weapon`, which the role sets when a battle begins.
    static void ResetData();

    static int GetKillEnemyCount() { return m_killEnemyCount; }
    static bool GetKillAllEnemy() { return m_killAllEnemy; }
    static int GettMaxCommboCount() { return m_maxCommboCount; }
    /// The head shots that an objective of that `MissionInfo::Type` counts: `HeadShots` counts all; 0 for a type that
    /// counts none.
    static int GetHitHeadCount(int missionType);
    static int GetCrateCount() { return m_crateCount; }
    static int GetHpPercent() { return m_hpPercent; }
    static int GetCostTime() { return m_costTime; }
    static int GetGreanadeCount() { return m_grenadeCount; }
    static int GetHpItemCount() { return m_hpItemCount; }
    static int GetRPGCount() { return m_rpgCount; }
    static bool getIsOnlyWeapon() { return m_only_weapon; }

private:
    static inline bool m_killAllEnemy = false;  ///< The battle was won.
    static inline int m_killEnemyCount = 0;
    static inline int m_maxCommboCount = 0;
    static inline int m_hitHeadCount = 0;
    static inline int m_grenadeHitHeadCount = 0;
    static inline int m_snipeHitHeadCount = 0;
    static inline int m_addHPHitHeadCount = 0;  ///< Of medics.
    static inline int m_rpgHitHeadCount = 0;
    static inline int m_MACHI_HitHeadCount = 0;
    static inline int m_crateCount = 0;
    static inline int m_hpPercent = 0;  ///< Recorded as the battle ends.
    static inline int m_costTime = 0;   ///< Seconds; likewise.
    static inline int m_grenadeCount = 0;
    static inline int m_hpItemCount = 0;
    static inline int m_rpgCount = 0;
    static inline bool m_only_weapon = false;  ///< The player has not swapped guns.
};

}  // namespace game
