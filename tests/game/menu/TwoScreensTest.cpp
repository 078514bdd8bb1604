#include "engine/scene/Node.h"
#include "game/menu/navigation/MainFunc.h"
#include "support/GameTest.h"

using TwoScreensTest = GameTest;

TEST_F(TwoScreensTest, AScreenOpenedDuringAnothersSlideDoesNotStayOverTheMainMenu) {
    playtest::EnterMenu(Game());
    Game().Wait(1);
    Game().Tap("Imagefuc3");
    // As a second finger on a gun card would while the first still holds the bag button.
    game::MainFunc::gotoWeapon(0, 0);
    game::MainFunc::m_currentMenu = game::MainFunc::m_itemMenu;
    Game().Wait(1);
    EXPECT_FALSE(game::MainFunc::m_weponMenu->IsActive());
    game::MainFunc::back();
    EXPECT_TRUE(game::MainFunc::m_mainMenu->IsActive());
    EXPECT_FALSE(game::MainFunc::m_itemMenu->IsActive());
}
