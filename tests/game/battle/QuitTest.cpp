/*
 * Wins whole battles with the playtest bot and quits as soon as the fight is over, then checks
 * that the board's pay and experience were kept.
 */
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/bot/Battle.h"
#include "support/GameTest.h"

using QuitTest = GameTest;

TEST_F(QuitTest, QuittingAsTheVictoryBoardOpensStillPays) {
    playtest::EnterBattle(Game(), 2);
    game::SaveManager& save = game::SaveManager::Instance();
    ASSERT_EQ(playtest::Fight(Game()).outcome, playtest::Outcome::Won);
    // Read after the win but before the quit, so the gains below can only come from quitting.
    const int gold = save.LoadPlayerInfo().m_GoldMoney;
    const auto hero = save.LoadPlayerData();

    Game().Quit();
    EXPECT_GT(save.LoadPlayerInfo().m_GoldMoney, gold);
    EXPECT_TRUE(save.LoadPlayerData().m_curExp > hero.m_curExp || save.LoadPlayerData().m_level > hero.m_level);
}

TEST_F(QuitTest, ExperienceStoredBeyondTheLevelDoesNotHangTheBoard) {
    Game().UntilScene("TitleScene");
    game::PlayerDataManager& profile = game::PlayerDataManager::GetInstance();
    // Far more than one level's worth, loaded before the battle so the board has many levels to
    // climb.
    profile.P_playerData.m_curExp = 205'041;
    profile.initPlayerData();
    playtest::EnterBattle(Game(), 2);
    ASSERT_EQ(playtest::Fight(Game()).outcome, playtest::Outcome::Won);
    Game().Quit();
    EXPECT_GT(profile.GetPlayerLevel(), 1);
}
