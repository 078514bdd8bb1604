#pragma once

#include <string>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/profile/RankData.h"

namespace game {

/// The weekly ranking of the endless mode. It is simulated: the five rivals are drawn from the five best score bands of
/// `ranking_list`. The player's rank goes by the week's best score. Every change is stored at once.
class RankManager {
public:
    static constexpr int EnemyRankCount = 5;

    static RankManager& Instance();

    /// Loads the ranking, makes what is missing of it, and stores it back.
    void Init();
    /// Starts a new week; the name and the all-time record stay.
    void Reset();
    /// Takes an endless score if it beats the week's best.
    void SetPlayerScore(int score);
    void RandomPlayerName();

    int GetRank(int score) const;
    /// The row of `ranking_list` whose band holds the score.
    int GetCsvID(int score) const;
    /// The contents of a row of `reward`; nothing for a missing row.
    static std::vector<GameDefine::ObjectInfo> GetReward(int rewardID);

    /// Makes the award of that row, and no other, claimable. One that was claimed stays so for the week
    /// (docs/decisions.md).
    void RefreshRankAward(int row);
    /// Marks a claimable award as claimed; the caller pays it.
    void GetRankAward(int row);
    std::vector<GameDefine::ObjectInfo> QueryRankAward(int row) const;
    /// Makes every stage up to `score` claimable.
    void RefreshPowerStage(int score);
    /// Marks the claimable stage of that score as claimed; the caller pays it.
    void GetPowerStage(int points);

    RankData PlayerRankData;
    std::vector<RankData> EnemyRankDatas;
    std::vector<ST_RANKAWARD> RankAwards;
    std::vector<ST_POWERSTAGE> PowerStages;

private:
    void LoadConfigScore();
    void Load();
    void Save();
    /// Makes the rivals that are missing.
    void CreateEnemy();
    RankData CreateOne(std::size_t band) const;
    static std::string ComposeName();
    /// Draw the week's rewards.
    void ResetRankAward();
    void ResetPowerStage();

    std::vector<int> m_arrayMinScore;  ///< By band, best first; the last band starts at 0.
    std::vector<int> m_arrayMaxScore;
};

}  // namespace game
