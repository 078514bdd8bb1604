#include "engine/scene/Node.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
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

class FirstStepsTest : public GameTest {
protected:
    FirstStepsTest() { options.tutorial = true; }
};

// A new player taps PLAY as the first tip asks, and a finger that is already on HERO lets go once the map is there.
TEST_F(FirstStepsTest, ABottomButtonLetGoOfAfterTheMainMenuHasGoneOpensNothing) {
    playtest::EnterMenu(Game());
    ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable("SceneButton") != nullptr; }, 10));
    Game().Tap("SceneButton");
    Game().Press("Imagefuc6");
    ASSERT_TRUE(Game().WaitFor([] { return game::MainFunc::m_levelMenu->IsActive(); }, 2));
    Game().Release("Imagefuc6");
    Game().Wait(1);

    EXPECT_TRUE(game::MainFunc::m_levelMenu->IsActive());
    EXPECT_FALSE(game::MainFunc::m_roleCanvas && game::MainFunc::m_roleCanvas->IsActive());
    const game::GuideManager& tutorial = game::GuideManager::Instance();
    EXPECT_EQ(tutorial.GetCurrentID(), 2);
    EXPECT_TRUE(tutorial.Overlay() && tutorial.Overlay()->IsPresented()) << "the tip points at the first mission";
}
