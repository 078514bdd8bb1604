// The rewards for time played, and the chapters' chests.

#include "LiveTest.h"
#include "game/core/EventName.h"

using namespace game;

namespace {

using RewardsTest = LiveTest;

TEST_F(RewardsTest, TimePlayedCountsDownAndPays) {
    EnterMenu();
    for (const auto& [played, shown] : {std::pair{0.4f, "00:59"}, {61.5f, "00:00"}}) {
        Save().OnlineTime = played;
        Game().Tap("OnlineTimeButton");
        EXPECT_EQ(Game().TextOf("ActivityItem_1/TimeText"),
                  "Remaining Time: <color=#00ff00>" + std::string(shown) + "</color>");
        Game().Tap("CloseBtn");
    }
    Save().OnlineTime = 58;
    Game().Tap("OnlineTimeButton");
    Game().UntilShown("ActivityItem_1/UnGetButton", 4);
    const int gold = Profile().GoldMoney(), grenades = Held(GameDefine::IntGRENADE_ID);
    Game().Tap("ActivityItem_1/UnGetButton");
    EXPECT_EQ(Game().TextOf("buySuccessText"), "Successfully Received");
    EXPECT_EQ(Profile().GoldMoney(), gold + 300);
    EXPECT_EQ(Held(GameDefine::IntGRENADE_ID), grenades + 1);
    EXPECT_EQ(Store().GetInt("OnlineStates_0"), SaveManager::OnlineTaken);
    EXPECT_TRUE(Shows("ActivityItem_2/WaitButton"));
}

TEST_F(RewardsTest, TimePlayedIsStoredEveryMinute) {
    EnterMenu();
    Save().OnlineTime = 310;
    // Past 360 s, where the first two awards become claimable, and then two minutes in which none does.
    Game().Wait(185);
    EXPECT_GT(Save().OnlineTime, 490);
    // A game that dies now loses at most the last minute.
    EXPECT_GE(Store().GetFloat("OnlineCountDownTime"), 480);
}

TEST_F(RewardsTest, FifteenStarsOpenTheChestOnce) {
    EnterMenu();
    for (int number = 1; number <= 5; ++number) {
        Save().saveLevelStatus(number, number < 5 ? LevelData::FinishLevel : LevelData::CurrentLevel);
        Save().saveLevelStar(number, number < 5 ? 3 : 2);
    }
    Open("SceneButton");
    EXPECT_EQ(Game().TextOf("StarCount"), "14/15");
    Game().Tap("StarAward");
    EXPECT_TRUE(Shows("NotAchieveBtn"));
    Game().Tap("StarAwardPg/Close");

    // The bag can open the map while the mode is still endless.
    Save().saveLevelStar(5, 3);
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    engine::EventBus::Send(EventName::CURCHAPTER, 1);
    const int diamonds = Profile().Diamonds();
    Game().Tap("StarAward");
    Game().Tap("BeReceive");
    engine::Scene::Find("StarAwardPg/StarAwardPg")->CallOperation("GetDiamond");
    EXPECT_EQ(Profile().Diamonds(), diamonds + 25);
    EXPECT_EQ(Store().GetInt("Chapter_1"), 2);
    EXPECT_TRUE(Shows("AlReadyReceive"));
}

}  // namespace
