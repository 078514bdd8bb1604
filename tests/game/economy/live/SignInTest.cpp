/*
 * Checks the monthly sign-in calendar of a VIP player, with the date taken from a scripted server
 * or from the device's clock. Each test buys VIP first, since the calendar does not show without
 * it, and then returns to the menu on a chosen day, which is when the calendar opens. The results
 * are read from the purse, the screen and the stored attendance keys.
 */
#include "LiveTest.h"
#include "engine/ui/Rect.h"
#include "game/economy/BuyManager.h"

using namespace game;
using engine::DateTime;

namespace {

class SignInTest : public LiveTest {
protected:
    void EnterAsVip() {
        EnterMenu();
        EXPECT_FALSE(Shows("attendanceSystem"));
        BuyManager::GetInstance().ShopBuy(EN_KindType::e_VIPPre);
        Game().Wait(0.1f);
    }

    void SignOn(DateTime day) {
        ReturnOn(day);
        TapWhenReady("monthBtm/Button");
    }
};

TEST_F(SignInTest, TheServersDateIsSignedOnceAndOpensAnAward) {
    ScriptedServer server(*network);
    EnterAsVip();
    // The server says 20 April while the device says 3 March. The stored day 20 and the missing
    // 31st cell show that the server's date is the one used.
    server.Reply(std::to_string(DateTime(2026, 4, 20).ToUnix()));
    engine::Platform::SetAddresses({.time = server.address, .redeem = ""});
    const int gold = Profile().GoldMoney(), diamonds = Profile().Diamonds();
    SignOn(kTuesday);
    EXPECT_EQ(Profile().GoldMoney(), gold + 1000);
    EXPECT_EQ(Store().GetInt("lastDay"), 20);
    EXPECT_TRUE(Shows("attItem_1/finishPanel"));
    EXPECT_FALSE(Shows("attItem_31"));
    EXPECT_FALSE(IsUsable("monthBtm/Button"));

    // The award that can be claimed is drawn larger than the next one, which is still out of
    // reach.
    EXPECT_GT(engine::Scene::Find("addAward_1")->LocalScale().x, engine::Scene::Find("addAward_2")->LocalScale().x);
    Game().Tap("addGetAwardButton");
    EXPECT_EQ(Profile().Diamonds(), diamonds + 15);
    EXPECT_TRUE(Shows("addGetAwardFinish"));
    Game().Tap("addAward_2");
    EXPECT_TRUE(Shows("addGetAwardUnFinish"));

    // Turning the device's clock on earns nothing.
    ReturnOn(kTuesday.AddDays(1));
    Game().UntilShown("attItem_1", 10);
    EXPECT_FALSE(IsUsable("monthBtm/Button"));
}

TEST_F(SignInTest, RewardsComeInOrderAndRestartWithTheMonthOrYear) {
    EnterAsVip();
    SignOn({2026, 3, 5});
    SignOn({2026, 3, 10});
    const int diamonds = Profile().Diamonds();
    SignOn({2026, 3, 11});
    // The days skipped between the 5th, 10th and 11th do not matter: the third sign-in earns the
    // third reward.
    EXPECT_EQ(Profile().Diamonds(), diamonds + 2 * 20) << "the third day is doubled for a VIP";
    ReturnOn({2026, 3, 11, 20});
    EXPECT_FALSE(Shows("attendanceSystem"));

    // The first date has the same month but another year, the second a new month. Both restart the
    // monthly count at 1, while the total goes on to 3 + 2 = 5.
    for (const DateTime day : {DateTime(2027, 3, 12), DateTime(2027, 4, 2)}) {
        SignOn(day);
        EXPECT_EQ(Store().GetInt("attendanceMonthDays"), 1);
    }
    EXPECT_EQ(Store().GetInt("attendanceDays"), 5);
}

TEST_F(SignInTest, TheCalendarOpensAtItsFirstDayWhereverTheNextRewardIs) {
    EnterAsVip();
    // Stands in for 25 sign-ins, the last on the 27th, so that signing on the 28th is the 26th.
    for (const auto& [key, value] :
         {std::pair{"lastYear", 2026}, {"lastMonth", 3}, {"lastDay", 27}, {"attendanceMonthDays", 25}}) {
        Store().SetInt(key, value);
    }
    SignOn({2026, 3, 28});
    EXPECT_EQ(Store().GetInt("attendanceMonthDays"), 26);
    EXPECT_EQ(engine::Scene::Find("scollMonth/scroll")->Require<engine::Rect>()->AnchoredPosition(), engine::Vec2(0));
}

TEST_F(SignInTest, WithEveryAwardClaimedNoneIsOffered) {
    EnterAsVip();
    for (int award = 1; award <= 40; ++award) Store().SetInt("awardStatus_" + std::to_string(award), 1);
    SignOn(kTuesday);
    EXPECT_FALSE(Shows("addGetAwardButton"));
}

TEST_F(SignInTest, WithTheServerOffTheErrorShowsAndTheMenuStaysUsable) {
    EnterAsVip();
    // The temporary server is gone at the end of this statement, so nothing answers at its address
    // when the menu asks for the date.
    engine::Platform::SetAddresses({.time = ScriptedServer(*network).address, .redeem = ""});
    ReturnOn(kTuesday);
    Game().UntilShown("confirm");
    Game().Wait(0.5f);
    Game().Tap("confirm");
    EXPECT_FALSE(IsUsable("monthBtm/Button"));
    Game().Tap("attendanceSystem/Window/Close");
    Game().Wait(0.1f);
    Open("Imagefuc4");
    EXPECT_TRUE(Shows("MissionRow_1"));
}

}  // namespace
