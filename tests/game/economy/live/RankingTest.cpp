/*
 * Checks the weekly ranking of the endless mode: how a score becomes a place, how awards are paid,
 * when the week restarts and where a continued run begins. The first test earns its score in a
 * real run, while the others write scores or progress directly and then look at the menu or at
 * RankManager. The score of the week is shared state, so moving the clock and loading the menu
 * again is what makes it restart.
 */
#include "LiveTest.h"
#include "game/economy/live/RankManager.h"

using namespace game;

namespace {

class RankingTest : public LiveTest {
protected:
    static RankManager& Ranking() { return RankManager::Instance(); }
};

TEST_F(RankingTest, AnEndlessRunRaisesTheRankAndItsAwardsPayOnce) {
    EnterMenu();
    Open("InfiniteButton");
    EXPECT_EQ(Game().TextOf("rankItem_6/rankText"), "1900");
    Game().Tap("firstBattleButton");
    Game().UntilScene("PlayScene_Base");

    BeginEndless();
    for (int number = 1; number <= 7; ++number) Shoot(Head(EndlessEnemy(number)));
    TapWhenReady("pauseButton");
    TapWhenReady("quitGame");
    Game().UntilScene("MenuScene");
    Game().Wait(1);
    const int score = Ranking().PlayerRankData.m_weekScore;
    ASSERT_GT(score, 1000);
    EXPECT_EQ(Game().TextOf("rankItem_6/scoreText"), std::to_string(score));
    // Above 1000 points, 8 points gain one place, rounded down: a score of 1405 gives 900 - 405 /
    // 8 = 850.
    EXPECT_EQ(Game().TextOf("rankItem_6/rankText"), std::to_string(900 - (score - 1000) / 8));

    const int gold = Profile().GoldMoney();
    Game().Tap("rankItem_6/completeButton");
    Game().Tap("popAward/getButton");
    EXPECT_EQ(Profile().GoldMoney(), gold + 800);
    EXPECT_TRUE(Shows("rankItem_6/gettedText"));

    // A stage is paid by the press itself, so that quitting at its pop-up loses nothing.
    Game().Tap("powerStageButton");
    Game().Tap("powerStageItem_1/getAwardButton");
    // 1300 is the 800 of the place claimed before and 500 for the stage.
    EXPECT_EQ(Profile().GoldMoney(), gold + 1300);
    Game().Tap("getPowerAward/closeButton");
    EXPECT_EQ(Profile().GoldMoney(), gold + 1300);
    EXPECT_TRUE(Shows("powerStageItem_1/completeText"));
}

TEST_F(RankingTest, AClaimedPlaceIsNotOfferedAgainThatWeek) {
    EnterMenu();
    Ranking().SetPlayerScore(999999);
    Open("InfiniteButton");
    EXPECT_TRUE(Shows("rankItem_1/PlayerBg"));
    Game().Tap("rankItem_1/completeButton");
    EXPECT_EQ(Game().TextOf("popAward/Weapon/Name"), "Leviathan");
    Game().Tap("popAward/getButton");
    // The player drops to the second place and regains the first, which must still count as
    // claimed.
    Ranking().RefreshRankAward(2);
    Ranking().RefreshRankAward(1);
    EXPECT_EQ(Ranking().RankAwards[0].m_state, e_GetAward);
}

TEST_F(RankingTest, TheWeekRestartsOnceOnMondayEvenWithoutVipOrNetwork) {
    EnterMenu();
    engine::Platform::SetNetworkReachable(false);
    // Sets a score, returns at the given time of March 2026, and gives back what is left of it.
    const auto scoreLeftOn = [&](int day, int hour) {
        Ranking().SetPlayerScore(5000);
        ReturnOn({2026, 3, day, hour});
        return Ranking().PlayerRankData.m_weekScore;
    };
    EXPECT_EQ(scoreLeftOn(8, 23), 5000);
    // The 9th is a Monday: the first return on it clears the score, and the later ones that day
    // and on Tuesday do not.
    EXPECT_EQ(scoreLeftOn(9, 1), 0);
    EXPECT_EQ(scoreLeftOn(9, 20), 5000);
    EXPECT_EQ(scoreLeftOn(10, 1), 5000);
    EXPECT_EQ(Ranking().PlayerRankData.m_recodeScore, 5000);
}

TEST_F(RankingTest, ContinuingStartsFromTheLastTenthLevel) {
    EnterMenu();
    Save().SaveMaxInfinite(37);
    Open("InfiniteButton");
    Game().Tap("continueButton");
    // The best level is rounded down to a multiple of ten, here from 37 to 30.
    EXPECT_EQ(GlobalData::InfiniteLevelCount, 30);
}

}  // namespace
