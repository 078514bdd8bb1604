/*
 * Runs the energy manager through loading, waiting, network time answers, purchases, rewards and
 * meal grants. A test that needs a particular save writes it before the game starts, because that
 * is when it is loaded; it then acts and compares the energy in memory, in the store, or both.
 * Small replacement tables fix the arithmetic: one point per 300 seconds, waiting refills up to
 * 20, and the store holds 100.
 */
#include <climits>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/economy/platform/NetTimeManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

class EnergyTest : public ProfileTest {
protected:
    EnergyTest() {
        // The expectations below are worked out from these rows, so a changed number here changes
        // them too. In the second table each purchase moves on by one row: 1, 2, then 3 diamonds
        // for 50 points.
        ReplaceTable("physical_strength_renew", "ID,store_max,renew_max,renew_time\n1,100,20,300");
        ReplaceTable("physical_strength", "ID,cost_diamond,buy_strength\n1,1,50\n2,2,50\n3,3,50");
    }

    /// Starts with that much energy stored, and with a date and meal times that cannot be read.
    void StartWith(int points) {
        Store().SetInt("EnergyData_first", 1);
        Store().SetInt("EnergyData_m_curEnergy", points);
        Store().SetFloat("EnergyData_m_beginTime", 300);
        Store().SetString("EnergyData_lastConnetTime", "yesterday");
        Store().SetString("Energy_TaskCondition", "2");
        Start();
    }

    static void AnswerNetworkTime(double secondsAfterNoon) {
        // The time has to be set before the event goes out, since the event carries only success
        // and no time. Negative seconds give a moment before noon, which is how the tests set the
        // clock back.
        NetTimeManager::Instance().m_netTime = engine::DateTime(2030, 1, 1, 12).AddSeconds(secondsAfterNoon);
        engine::EventBus::Send(EventName::RETURNENERGYTIME, true);
    }

    static EnergyMgr& Energy() { return EnergyMgr::Instance(); }
};

TEST_F(EnergyTest, ASpentPointComesBackAndIsStored) {
    Start();
    // A new player has 20 points, so asking for 21 is refused and takes nothing; the next call
    // still finds all 20.
    EXPECT_FALSE(Energy().UseEnergy(21));
    EXPECT_TRUE(Energy().UseEnergy(1));
    Game().Wait(299);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), 19);
    Game().Wait(2);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), 20);
    EXPECT_EQ(Energy().GetPercent(), 1) << "the countdown rests at the limit";
}

TEST_F(EnergyTest, TimeAwayRefillsAndAClockSetBackTakesItBackDownToNothing) {
    StartWith(3);
    // With no readable date stored, the first answer has nothing to be compared with and leaves
    // the energy alone. It becomes the starting point for the next one.
    AnswerNetworkTime(0);
    EXPECT_EQ(Energy().getCurrentEnergy(), 3);
    // 1640 seconds are five periods of 300 and 140 over: 3 + 5 = 8 points, and the countdown falls
    // from 300 to 160.
    AnswerNetworkTime(1640);
    EXPECT_EQ(Energy().getCurrentEnergy(), 8);
    EXPECT_NEAR(Energy().GetPercent() * 300, 160, 1);
    // 91640 seconds back would cost 305 points; the 8 that are there stop at 0 rather than going
    // negative. The 180000 seconds forward would then give 600, but waiting stops at 20.
    AnswerNetworkTime(-90000);
    EXPECT_EQ(Energy().getCurrentEnergy(), 0);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), 0);
    AnswerNetworkTime(90000);
    EXPECT_EQ(Energy().getCurrentEnergy(), 20);
}

TEST_F(EnergyTest, AClockSetBackLowersTheEnergyAndLengthensTheCountdown) {
    StartWith(8);
    // This first answer adds nothing despite its 700 seconds. Going back from it to 0 takes two
    // whole periods, 8 - 2 = 6, and puts the remaining 100 seconds on the countdown, which so
    // exceeds one period: 300 + 100 = 400.
    AnswerNetworkTime(700);
    AnswerNetworkTime(0);
    EXPECT_EQ(Energy().getCurrentEnergy(), 6);
    EXPECT_NEAR(Energy().GetPercent() * 300, 400, 0.01);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), 6);
}

TEST_F(EnergyTest, PurchasesGrowDearerAndStopAtAFullStore) {
    Start();
    const int diamonds = Profile().Diamonds();
    EXPECT_TRUE(Energy().BuyEnergy());
    // From 20 the first purchase gives 70, and the second stops at 100 instead of 120 but still
    // costs its 2 diamonds. The third is refused without payment, while its price of 3 is already
    // shown.
    EXPECT_TRUE(Energy().BuyEnergy());
    EXPECT_FALSE(Energy().BuyEnergy());
    EXPECT_EQ(Energy().getCurrentEnergy(), 100);
    EXPECT_EQ(Profile().Diamonds(), diamonds - 1 - 2);
    EXPECT_EQ(Energy().m_myData->m_needDiamond, 3);
    Energy().ResetBuyCount();
    EXPECT_EQ(Energy().m_myData->m_needDiamond, 1);
}

TEST_F(EnergyTest, AMealTimeGrantIsAnsweredBeforeAnyRewardIsGiven) {
    StartWith(0);
    const GameDefine::ObjectInfo meal{GameDefine::EN_ObjectType::ObjectEnergy, 0, 5};
    engine::EventBus::Send(EventName::CAN_GET_ENERGY, true, engine::DateTime(2026, 1, 5, 12, 0, 0), meal);
    EXPECT_EQ(Energy().getCurrentEnergy(), 5);
}

// The whole way from the title's time request, with nothing but the start of the game having made the grant's
// handler: an answer lost there is a meal that is never paid.
TEST_F(EnergyTest, TheTitlePaysAMealTimeAskedForAtOnce) {
    StartWith(0);
    engine::Platform::SetClock({2026, 1, 5, 12, 30, 0});
    const GameDefine::ObjectInfo meal{GameDefine::EN_ObjectType::ObjectEnergy, 0, 5};
    engine::EventBus::Send(EventName::GET_ENERGY_TIME, false, std::any(meal));
    // Renewal needs 300 seconds for a point, so energy that appears within 2 seconds can only be
    // the meal.
    EXPECT_TRUE(Game().WaitFor([] { return Energy().getCurrentEnergy() != 0; }, 2));
    EXPECT_EQ(Energy().getCurrentEnergy(), 5);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), 5);
    EXPECT_EQ(engine::Scene::Name(), "TitleScene");
}

/// Stored energy and what the game makes of it.
class StoredEnergyTest : public EnergyTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StoredEnergyTest, IsHeldWithinTheStore) {
    const auto [stored, loaded] = GetParam();
    StartWith(stored);
    EXPECT_EQ(Energy().getCurrentEnergy(), loaded);
    EXPECT_EQ(Store().GetInt("EnergyData_m_curEnergy"), loaded);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredEnergyTest,
                         testing::Values(std::pair{-50, 0}, std::pair{-99999, 0}, std::pair{INT_MIN, 0},
                                         std::pair{100000, 100}, std::pair{INT_MAX, 100}, std::pair{37, 37}));

TEST_F(EnergyTest, ARewardNeverLowersTheEnergy) {
    StartWith(98);
    const GameDefine::ObjectInfo reward{GameDefine::EN_ObjectType::ObjectEnergy, 0, 5};
    AddObjectManager::Instance().AddObjectByObjectInfo(reward);
    EXPECT_EQ(Energy().getCurrentEnergy(), 100);
    // More than the store holds comes only from a save of an earlier version: a reward then adds nothing.
    Energy().m_myData->m_curEnergy = 150;
    AddObjectManager::Instance().AddObjectByObjectInfo(reward);
    EXPECT_EQ(Energy().getCurrentEnergy(), 150);
}

TEST_F(EnergyTest, MealTimesIncludeBothEnds) {
    StartWith(0);
    engine::Platform::SetClock({2026, 1, 5, 14, 0, 0});
    EXPECT_EQ(Energy().GetTimeOver(EN_TASKENERGY::Morning), 1);
    engine::Platform::SetClock({2026, 1, 5, 14, 0, 1});
    EXPECT_EQ(Energy().GetTimeOver(EN_TASKENERGY::Morning), 0);

    // The result is not used: the call makes sure that the manager exists when the events below
    // are sent.
    AddObjectManager::Instance();
    const GameDefine::ObjectInfo meal{GameDefine::EN_ObjectType::ObjectEnergy, 0, 5};
    // Three answers lead to one payment: the total is 5, not 10 or 15.
    engine::EventBus::Send(EventName::CAN_GET_ENERGY, true, engine::DateTime(2026, 1, 5, 10, 55, 0), meal);
    engine::EventBus::Send(EventName::CAN_GET_ENERGY, true, engine::DateTime(2026, 1, 5, 10, 55, 1), meal);
    engine::EventBus::Send(EventName::CAN_GET_ENERGY, false, engine::DateTime(2026, 1, 5, 9), meal);
    EXPECT_EQ(Energy().getCurrentEnergy(), 5);
}

}  // namespace
}  // namespace game
