/*
 * Keeps a simulated weekly ranking: the score bands read from `ranking_list` give the rivals their
 * scores and turn a score into a rank. `Init` has to run first, since both steps read the two band
 * arrays that it fills. After that, a better score moves the player's rank and opens power stages,
 * while outside a reset the rank awards move only when a caller names a row. Both kinds of reward
 * go from incomplete to claimable to claimed. The public methods that change the ranking write it
 * to the save before they return.
 */
#include "game/economy/live/RankManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

// Compared with a draw between 0 and 1: 0.2 takes the name from `name_woman`, 0.5 from `name_man`.
constexpr float kShareOfWomen = 0.3f;

/// The table's last two rows are never drawn.
const std::string& RandomNamePart(const char* column) {
    const CSVReader& table = name::Instance();
    return table.getById(engine::Random::Range(1, table.num() - 1), column);
}

}  // namespace

RankManager& RankManager::Instance() {
    static RankManager instance;
    return instance;
}

// The bands come first, because loading may have to rank the player and draw rivals from them. The
// save at the end keeps a name or rivals made here, so the next start shows the same ones.
void RankManager::Init() {
    LoadConfigScore();
    Load();
    Save();
}

void RankManager::LoadConfigScore() {
    const CSVReader& bands = ranking_list::Instance();
    // A rival is drawn from each of the first bands; where the table lacks them (named as it loads), from 0 to 0.
    m_arrayMinScore.assign(std::max(bands.num(), EnemyRankCount), 0);
    m_arrayMaxScore.assign(m_arrayMinScore.size(), 0);
    // Row 1 fills element 0. If `num()` is 8, rows 1 to 7 are read and the eighth element keeps
    // its 0, which gives the search in `GetCsvID` a band to stop at.
    for (int row = 1; row < bands.num(); ++row) {
        m_arrayMinScore[row - 1] = bands.getIntById(row, "player_points1");
        m_arrayMaxScore[row - 1] = bands.getIntById(row, "player_points2");
    }
}

void RankManager::Load() {
    SaveManager& save = SaveManager::Instance();
    PlayerRankData = save.LoadRankData();
    // An empty name is taken as a ranking not yet set up. Otherwise the stored rank stands and is
    // not worked out again.
    if (PlayerRankData.m_nikeName.empty()) {
        PlayerRankData.m_nikeName = ComposeName();
        PlayerRankData.m_rank = GetRank(PlayerRankData.m_weekScore);
    }
    EnemyRankDatas = save.LoadArrayRank(EnemyRankCount);
    CreateEnemy();
    RankAwards = save.LoadRankAward();
    PowerStages = save.LoadPowerStage();
    RefreshPowerStage(PlayerRankData.m_weekScore);
}

void RankManager::Save() {
    SaveManager& save = SaveManager::Instance();
    save.SaveRankData(PlayerRankData);
    save.SaveArrayRank(EnemyRankDatas);
    save.SaveRankAward(RankAwards);
    save.SavePowerStage(PowerStages);
}

// The list's length is also the band of the next rival: with three stored, the two added come from
// the fourth and fifth bands.
void RankManager::CreateEnemy() {
    while (EnemyRankDatas.size() < EnemyRankCount) EnemyRankDatas.push_back(CreateOne(EnemyRankDatas.size()));
}

RankData RankManager::CreateOne(std::size_t band) const {
    RankData rival;
    rival.m_nikeName = ComposeName();
    rival.m_weekScore = engine::Random::Range(m_arrayMinScore.at(band), m_arrayMaxScore.at(band));
    rival.m_recodeScore = rival.m_weekScore;
    rival.m_rank = GetRank(rival.m_weekScore);
    return rival;
}

std::string RankManager::ComposeName() {
    const std::string given =
        RandomNamePart(engine::Random::Range(0.f, 1.f) < kShareOfWomen ? "name_woman" : "name_man");
    return given + "·" + RandomNamePart("surname_single");
}

// The rivals are cleared first so that all five are drawn anew. The fresh stages must be in place
// before they are refreshed with 0, which opens at once a stage that asks for no points.
void RankManager::Reset() {
    PlayerRankData.m_weekScore = 0;
    PlayerRankData.m_rank = GetRank(0);
    EnemyRankDatas.clear();
    CreateEnemy();
    ResetRankAward();
    ResetPowerStage();
    RefreshPowerStage(0);
    Save();
}

void RankManager::ResetRankAward() {
    for (ST_RANKAWARD& award : RankAwards) award = SaveManager::FreshRankAward(award.m_rank);
}

void RankManager::ResetPowerStage() {
    for (ST_POWERSTAGE& stage : PowerStages) stage = SaveManager::FreshPowerStage(stage.m_id);
}

// A score that only equals the week's best changes and stores nothing.
void RankManager::SetPlayerScore(int score) {
    if (score <= PlayerRankData.m_weekScore) return;
    PlayerRankData.m_weekScore = score;
    PlayerRankData.m_recodeScore = std::max(PlayerRankData.m_recodeScore, score);
    PlayerRankData.m_rank = GetRank(score);
    RefreshPowerStage(score);
    Save();
}

void RankManager::RandomPlayerName() {
    PlayerRankData.m_nikeName = ComposeName();
    SaveManager::Instance().SaveRankData(PlayerRankData);
}

// The bands run from best to worst, so the first one whose lowest score is reached is the right
// one: with lowest scores of 300, 200 and 0, a score of 250 gives row 2. A negative score counts
// as 0.
int RankManager::GetCsvID(int score) const {
    const auto band = std::ranges::find_if(m_arrayMinScore, [&](int lowest) { return std::max(score, 0) >= lowest; });
    return static_cast<int>(band - m_arrayMinScore.begin()) + 1;
}

// The rank starts at the band's `points_ranking2` and improves by one for each full
// `ranking_points` above the band's lowest score. With a start of 500, a lowest score of 200 and
// 20 points a place, 250 gains 2 places and ranks 498. It stops at 1, and a step of 0 or less
// gains nothing.
int RankManager::GetRank(int score) const {
    const CSVReader& bands = ranking_list::Instance();
    const int row = GetCsvID(score);
    const int scorePerRank = bands.getIntById(row, "ranking_points");
    // Without bands (a table that lost its rows, named as it loaded) the score has no band to rise in.
    const int least = row <= std::ssize(m_arrayMinScore) ? m_arrayMinScore[row - 1] : 0;
    const int ranksGained = scorePerRank <= 0 ? 0 : (score - least) / scorePerRank;
    return std::max(bands.getIntById(row, "points_ranking2") - ranksGained, 1);
}

std::vector<GameDefine::ObjectInfo> RankManager::GetReward(int rewardID) {
    const CSVReader& table = reward::Instance();
    std::vector<GameDefine::ObjectInfo> contents;
    for (int k = 1; k <= table.getIntById(rewardID, "reward_nub"); ++k) {
        // The columns are numbered from 1, so the first reward is read from `reward_type1`,
        // `reward_ID1` and `reward_number1`.
        const auto cell = [&](const char* stem) { return table.getIntById(rewardID, stem + std::to_string(k)); };
        contents.push_back(
            {static_cast<GameDefine::EN_ObjectType>(cell("reward_type")), cell("reward_ID"), cell("reward_number")});
    }
    return contents;
}

// An award that was claimable but not claimed falls back to incomplete when the player moves to
// another row.
void RankManager::RefreshRankAward(int row) {
    for (ST_RANKAWARD& award : RankAwards) {
        if (award.m_state == e_GetAward || award.m_state == e_Null) continue;
        award.m_state = award.m_rank == row ? e_Complete : e_UnComplete;
    }
    SaveManager::Instance().SaveRankAward(RankAwards);
}

void RankManager::GetRankAward(int row) {
    // Taken by position, not by `m_rank`: row 1 is the first entry, and a row outside the list
    // throws.
    ST_RANKAWARD& award = RankAwards.at(row - 1);
    if (award.m_rewardID != -1 && award.m_state == e_Complete) award.m_state = e_GetAward;
    SaveManager::Instance().SaveRankAward(RankAwards);
}

std::vector<GameDefine::ObjectInfo> RankManager::QueryRankAward(int row) const {
    const auto award = std::ranges::find(RankAwards, row, &ST_RANKAWARD::m_rank);
    // An unknown row asks for reward -1, which yields an empty list.
    return GetReward(award == RankAwards.end() ? -1 : award->m_rewardID);
}

// Stages only move forward: a lower score closes none, and a claimed one is not opened again. With
// 500, stages at 300 and 500 open and one at 800 waits.
void RankManager::RefreshPowerStage(int score) {
    for (ST_POWERSTAGE& stage : PowerStages) {
        if (stage.m_point <= score && stage.m_state == e_UnComplete) stage.m_state = e_Complete;
    }
    SaveManager::Instance().SavePowerStage(PowerStages);
}

void RankManager::GetPowerStage(int points) {
    for (ST_POWERSTAGE& stage : PowerStages) {
        if (stage.m_point == points && stage.m_state == e_Complete) stage.m_state = e_GetAward;
    }
    SaveManager::Instance().SavePowerStage(PowerStages);
}

}  // namespace game
