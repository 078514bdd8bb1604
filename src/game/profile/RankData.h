#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One entry of the weekly endless ranking.
struct RankData {
    /// "name,week score,record score,rank", with the name escaped.
    std::string ToString() const;
    /// Takes the text form split at ","; changes nothing and gives false unless it is complete.
    bool StringToData(const std::vector<std::string>& parts);

    /// URL percent-encoding, so that a stored name holds no separator.
    static std::string EscapeName(std::string_view name);
    static std::string UnescapeName(std::string_view escaped);

    int m_id = 0;
    std::string m_nikeName;
    int m_weekScore = 0;
    int m_recodeScore = 0;
    int m_rank = 0;
};

/// The places of the weekly board, each with the award of its row of `ranking_list`: five rivals and the player.
inline constexpr int kRankPlaces = 6;

/// The state of a ranking award, held and stored as a plain integer.
enum EN_AWARDSTATE : int {
    e_UnComplete = 0,
    e_Complete = 1,  ///< Claimable.
    e_GetAward = 2,  ///< Claimed.
    e_Null = 3,      ///< There is no award.
};

/// The award for reaching an endless score.
struct ST_POWERSTAGE {
    int m_id = 0;  ///< From 1.
    int m_point = 0;
    int m_state = e_UnComplete;
    int m_rewardID = 0;  ///< A row of `reward`, or -1.
};

/// The award for holding a rank.
struct ST_RANKAWARD {
    int m_rank = 0;  ///< From 1.
    int m_state = e_UnComplete;
    int m_rewardID = 0;  ///< A row of `reward`, or -1.
};

}  // namespace game
