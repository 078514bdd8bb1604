/*
 * Checks how the save manager writes and reads level progress, daily counters, online awards and
 * ranking data. Values are either saved through its methods and loaded again, or damaged in the
 * store to see what the loading makes of them. Several tests depend on the order of steps: a value
 * written after the start has to be loaded again before memory shows it.
 */
#include "engine/platform/Platform.h"
#include "game/economy/live/RankManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using SaveManagerTest = ProfileTest;
using GameDefine::DailyDataType;

TEST_F(SaveManagerTest, AnEmptyArrayLeavesTheStoredText) {
    Start();
    EXPECT_TRUE(SaveUtilty::SetIntArray("list", {3, 0, 12}));
    // An empty list is refused with false, so this call cannot be used to clear a stored one.
    EXPECT_FALSE(SaveUtilty::SetIntArray("list", {}));
    EXPECT_EQ(Store().GetString("list"), "3|0|12");
}

TEST_F(SaveManagerTest, LevelProgressSurvivesAReload) {
    Start();
    EXPECT_EQ(Save().loadLevelStatusForLevel(1), LevelData::CurrentLevel);
    Save().saveLevelStatus(40, LevelData::FinishLevel);
    Save().saveLevelStar(40, 2);
    // Level 39 has stars but was not finished, so its 3 must stay out of the sum, which is 2 and
    // not 5.
    Save().saveLevelStar(39, 3);
    Save().saveLevelStatus(41, LevelData::CurrentLevel);
    Save().saveLevelStatus(81, LevelData::CurrentLevel);
    Save().LoadModeData();
    // Levels count from 1 and the keys from 0, so level 40 is stored under 39.
    EXPECT_EQ(Store().GetInt("Mode0LevelStars39"), 2);
    EXPECT_EQ(Save().getGeneralMaxLevel(), 40);
    EXPECT_EQ(Save().GetMaxLevel(), 1);
    EXPECT_EQ(Save().ModeGroup[0].GetPassLevelStart(8), 2) << "the stars of a closed level do not count";
}

TEST_F(SaveManagerTest, StoredStatesAndScoresAreHeldToTheirRanges) {
    Start();
    Store().SetInt("Mode0LevelStates5", 9);
    Store().SetInt("Chapter_1", -4);
    Store().SetInt("RankData_m_weekScore", -5);
    SaveUtilty::SetIntArray("RankAwards", {7});
    SaveUtilty::SetIntArray("RankAwards_reward", {10100});
    // The start has already loaded the mode data, so the values written above count only after
    // this second load.
    Save().LoadModeData();
    EXPECT_EQ(Save().ModeGroup[0].LevelStates[5], LevelData::FinishLevel);
    EXPECT_EQ(Save().GetChapterDimandFlag(1), 0);
    EXPECT_EQ(Save().LoadRankData().m_weekScore, 0);
    EXPECT_EQ(Save().LoadRankAward().at(0).m_state, e_Null);
}

TEST_F(SaveManagerTest, DailyCountersClearOnlyWhenTheDayMovesOn) {
    Start();
    const auto killsOn = [](engine::DateTime day) {
        // The kill is added before the clock moves, so it belongs to the day before the one given.
        // The result shows whether the check has cleared it.
        Save().addDailyDataByType(DailyDataType::e_killNum, 1);
        engine::Platform::SetClock(day);
        Save().checkTodayDayOfYear();
        return Save().loadDailyDataByType(DailyDataType::e_killNum);
    };
    EXPECT_EQ(killsOn({2026, 12, 31}), 0);
    EXPECT_EQ(killsOn({2026, 12, 31, 23}), 1);
    // A clock set back clears nothing, so the two kills remain. On 1 January the day of the year
    // is smaller, yet the day has moved on, so the year has to count as well.
    EXPECT_EQ(killsOn({2026, 12, 30}), 2);
    Save().saveMissionAwardDataById(1, true);
    EXPECT_EQ(killsOn({2027, 1, 1}), 0);
    EXPECT_FALSE(Save().getMissionAwardDataById(1));
}

TEST_F(SaveManagerTest, OnlineAwardsRipenOneAfterAnother) {
    ReplaceTable("online_time_reward", "ID,online_time_seconds\n1,60\n2,180\n3,300");
    Start();
    Game().Wait(59);
    EXPECT_EQ(Save().OnlineStates, (std::vector{1, 0, 0}));
    Game().Wait(2);
    // After 61 seconds the first award, due at 60, is ready as 2, and the second begins to run as
    // 1. The third still waits as 0.
    EXPECT_EQ(Save().OnlineStates, (std::vector{2, 1, 0}));
    EXPECT_EQ(Store().GetInt("OnlineStates_0"), 2);
}

TEST_F(SaveManagerTest, RivalNamesSurviveStoring) {
    Start();
    Save().SaveArrayRank({{.m_nikeName = "Al, 5%+·\n", .m_weekScore = 120, .m_recodeScore = 300, .m_rank = 5}});
    // Commas separate the fields and line breaks the rivals, so both are escaped within a name. A
    // space becomes a plus sign, so a real plus needs an escape too.
    EXPECT_EQ(Store().GetString("EnemyRankData"), "Al%2c+5%25%2b%c2%b7%0a,120,300,5");
    EXPECT_EQ(Save().LoadArrayRank(5).at(0).m_nikeName, "Al, 5%+·\n");
}

TEST_F(SaveManagerTest, DamagedValuesReadAsAbsent) {
    // Ann's entry alone is complete. The other two are dropped, and the list is filled up to five,
    // so Bo's score of 12 must not appear.
    Store().SetString("EnemyRankData", "Ann,250000,250000,1\nBo,12\nCy,x,y,z");
    Store().SetString("PowerStages", "2");
    Store().SetString("PowerStages_reward", "77");
    Store().SetString("RankAwards", "0|0");
    // One text that is neither a number, a flag nor a list, given to keys of different kinds. For
    // the last two it is enough that the game starts.
    for (const char* key : {"guideData", "gameFailNum", "isBuyVip", "tujiGunId", "tujiGunlock"}) {
        Store().SetString(key, "?|");
    }
    Store().SetInt("lastGetVipAwardDate", 20261399);
    Start();

    const RankManager& ranking = RankManager::Instance();
    ASSERT_EQ(ranking.EnemyRankDatas.size(), 5u);
    EXPECT_EQ(ranking.EnemyRankDatas[0].m_nikeName, "Ann");
    EXPECT_GT(ranking.EnemyRankDatas[1].m_weekScore, 12);
    EXPECT_EQ(ranking.PowerStages.at(0).m_rewardID, 77);
    EXPECT_FALSE(RankManager::GetReward(ranking.PowerStages.at(1).m_rewardID).empty());
    // The stored list has two states and no rewards; the fifth award is there all the same, with
    // its usual reward.
    EXPECT_EQ(ranking.RankAwards.at(4).m_rewardID, 10500);
    EXPECT_EQ(Save().loadGuide(2), 1);
    EXPECT_EQ(Save().loadFailNum(), 0);
    EXPECT_FALSE(Save().loadVIPPresent());
    // A stored number that is no date reads as the first day of 1970.
    EXPECT_EQ(Save().getLastGetVipAwardDate(), engine::DateTime(1970, 1, 1));
}

}  // namespace
}  // namespace game
