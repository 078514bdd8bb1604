/*
 * Leaves a pause held in the menu, enters a battle and checks that it becomes playable with time
 * at normal speed.
 */
#include "engine/base/Time.h"
#include "game/core/PauseGameManager.h"
#include "support/GameTest.h"

using LoadingTest = GameTest;

TEST_F(LoadingTest, APauseHeldInTheMenuDoesNotFreezeTheNextBattle) {
    playtest::EnterMenu(Game());
    game::PauseGameManager::Instance().PauseGame();
    playtest::EnterBattle(Game(), 6);
    EXPECT_TRUE(Game().WaitFor([&] { return Game().Reachable("fireButton") != nullptr; }, 10));
    EXPECT_EQ(engine::Time::Scale(), 1);
}
