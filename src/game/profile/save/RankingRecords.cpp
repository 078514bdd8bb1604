// SaveManager: the endless ranking with its rivals and awards.

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {

using namespace Stored;

namespace {

// In the column `reward_ID1` this value marks a row that pays nothing.
constexpr int kNoReward = -1;

/// A rank pays this bundle in place of its usual one while the player lacks the gun.
struct GunPrize {
    int rank, gun, bundle;
};
// These are tried when an award is newly drawn: rank 5, for example, pays bundle 10500 to a player
// without gun 1106.
constexpr GunPrize kFreshPrizes[] = {{1, 1306, 10100}, {5, 1106, 10500}};
// This one is tried on awards restored from the store, and looks at a different gun for rank 1
// than the fresh list does.
constexpr GunPrize kStoredPrize = {1, 1304, 10100};

// Only the reward changes; the state stays as it was. When the rank differs or the gun is owned,
// the award is left alone.
void Offer(const GunPrize& prize, ST_RANKAWARD& award) {
    if (award.m_rank == prize.rank && WeaponDataManager::instance().IsNoHaveGunById(prize.gun)) {
        award.m_rewardID = prize.bundle;
    }
}

// The reward is drawn from the ids between `reward_ID1` and `reward_ID2`; the added 1 is there so
// that the last id can be drawn too. A row without a reward returns before any random number is
// used.
int DrawReward(const CSVReader& table, int id) {
    const int first = table.getIntById(id, "reward_ID1");
    return first == kNoReward ? kNoReward : engine::Random::Range(first, table.getIntById(id, "reward_ID2") + 1);
}

/// The states and rewards of a list of awards, stored as two arrays.
class StoredAwards {
public:
    /// The states run from 0 to `lastState`.
    StoredAwards(const std::string& key, int lastState)
        : m_key(key),
          m_lastState(lastState),
          m_states(SaveUtilty::GetIntArray(key)),
          m_rewards(SaveUtilty::GetIntArray(key + "_reward")) {}

    /// False when either array ends before `index`.
    template <class Award>
    bool Restore(std::size_t index, Award& award) const {
        // Nothing is written to the award in this case, so the caller's freshly drawn values
        // stand. This covers a table that has grown since the save, as well as arrays that are
        // absent or do not parse, since those read as empty.
        if (index >= m_states.size() || index >= m_rewards.size()) return false;
        // The state is held to the list's own range, but the reward is taken as stored.
        award.m_state = Held(m_key, m_states[index], 0, m_lastState);
        award.m_rewardID = m_rewards[index];
        return true;
    }

    // Both arrays are built in one pass, so index i means the same award in each. An empty list
    // writes neither, and the stored arrays stay.
    template <class Award>
    static void Save(const std::string& key, const std::vector<Award>& awards) {
        std::vector<int> states, rewards;
        for (const Award& award : awards) {
            states.push_back(award.m_state);
            rewards.push_back(award.m_rewardID);
        }
        SaveUtilty::SetIntArray(key, states);
        SaveUtilty::SetIntArray(key + "_reward", rewards);
    }

private:
    std::string m_key;
    int m_lastState;
    std::vector<int> m_states;
    std::vector<int> m_rewards;
};

}  // namespace

// The name is kept escaped in the store, so it must be unescaped here, mirroring `SaveRankData`.
// Scores and rank are held as counts, the id is not.
RankData SaveManager::LoadRankData() {
    return {.m_id = Store().GetInt("RankData_m_id"),
            .m_nikeName = RankData::UnescapeName(Store().GetString("RankData_m_nikeName")),
            .m_weekScore = GetCount("RankData_m_weekScore"),
            .m_recodeScore = GetCount("RankData_m_recodeScore"),
            .m_rank = GetCount("RankData_m_rank")};
}

void SaveManager::SaveRankData(const RankData& player) {
    Store().SetInt("RankData_m_id", player.m_id);
    Store().SetInt("RankData_m_weekScore", player.m_weekScore);
    Store().SetInt("RankData_m_recodeScore", player.m_recodeScore);
    Store().SetString("RankData_m_nikeName", RankData::EscapeName(player.m_nikeName));
    Store().SetInt("RankData_m_rank", player.m_rank);
}

std::vector<RankData> SaveManager::LoadArrayRank(int count) {
    std::vector<RankData> rivals;
    for (const std::string& line : SaveUtilty::GetStringArray("EnemyRankData")) {
        RankData rival;
        // The count is tested first, so once enough rivals are found the remaining lines are not
        // parsed. A line that fails to parse is skipped without using up a place.
        if (std::ssize(rivals) < count && rival.StringToData(engine::Split(line, ','))) rivals.push_back(rival);
    }
    return rivals;
}

// Each rival becomes one line of a text split again at line feeds. An empty list writes nothing,
// so earlier rivals remain stored.
void SaveManager::SaveArrayRank(const std::vector<RankData>& rivals) {
    std::vector<std::string> lines;
    for (const RankData& rival : rivals) lines.push_back(rival.ToString());
    SaveUtilty::SetStringArray("EnemyRankData", lines);
}

// Each call draws anew, so two calls for one id can differ in their reward.
ST_POWERSTAGE SaveManager::FreshPowerStage(int id) {
    const CSVReader& table = endless_reward::Instance();
    return {.m_id = id, .m_point = table.getIntById(id, "points"), .m_rewardID = DrawReward(table, id)};
}

std::vector<ST_POWERSTAGE> SaveManager::LoadPowerStage() {
    const StoredAwards stored("PowerStages", e_GetAward);
    std::vector<ST_POWERSTAGE> stages;
    for (int id = 1; id <= endless_reward::Instance().num(); ++id) {
        // `Restore` works on the element just added, and id 1 reads index 0. It overwrites state
        // and reward but never the points, which always follow the table. A fresh draw is not
        // stored here and lasts only if `SavePowerStage` is called.
        stored.Restore(id - 1, stages.emplace_back(FreshPowerStage(id)));
    }
    return stages;
}

void SaveManager::SavePowerStage(const std::vector<ST_POWERSTAGE>& stages) {
    StoredAwards::Save("PowerStages", stages);
}

// A rank without a reward starts as `e_Null` and is never offered a gun prize. The prizes name
// different ranks, so at most one applies.
ST_RANKAWARD SaveManager::FreshRankAward(int rank) {
    ST_RANKAWARD award{.m_rank = rank, .m_rewardID = DrawReward(ranking_list::Instance(), rank)};
    if (award.m_rewardID == kNoReward) {
        award.m_state = e_Null;
    } else {
        for (const GunPrize& prize : kFreshPrizes) Offer(prize, award);
    }
    return award;
}

std::vector<ST_RANKAWARD> SaveManager::LoadRankAward() {
    const StoredAwards stored("RankAwards", e_Null);
    std::vector<ST_RANKAWARD> awards;
    // Each place of the board has an award, none where the table lacks its row (named as the table loads).
    for (int rank = 1; rank <= std::max(ranking_list::Instance().num(), kRankPlaces); ++rank) {
        ST_RANKAWARD& award = awards.emplace_back(FreshRankAward(rank));
        // A restored reward replaces the one just drawn, including any fresh prize, and only then
        // is the stored prize tried. An award that was not restored keeps its fresh offer.
        if (stored.Restore(rank - 1, award)) Offer(kStoredPrize, award);
    }
    return awards;
}

void SaveManager::SaveRankAward(const std::vector<ST_RANKAWARD>& awards) {
    StoredAwards::Save("RankAwards", awards);
}

}  // namespace game
