// How a battle ends: the first level's scripted ending stores its win as a victory board does, and its words stand
// whole in windows of three shapes, as the frames draw them.

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/EventBus.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/profile/save/SaveManager.h"
#include "support/GameTest.h"
#include "support/WindowSizes.h"

namespace {

using namespace engine;
using game::SaveManager;

constexpr const char* kEscapeWords = "Shield King escaped and continued to pursue!";

class EndingsTest : public GameTest {
protected:
    /// In the second level's battle, which has no ending of its own: the curtain comes down as the King's parting blow
    /// lands, and a tap shows its words whole.
    Node& DropTheCurtain() {
        playtest::EnterBattle(Game(), 2);
        EventBus::Send(game::EventName::LEVEL1_GUID_OVER);
        Node& curtain = *Game().UntilShown("fadeCanvas/fadeImage/dressing").Parent();
        Game().Tap(curtain);
        return curtain;
    }
};

TEST_F(EndingsTest, TheScriptedEndingStoresAndCountsItsWinAsTheVictoryBoardDoes) {
    DropTheCurtain();
    Game().UntilScene("MenuScene", 10);
    SaveManager& save = SaveManager::Instance();
    EXPECT_EQ(save.loadLevelStatusForLevel(1), game::LevelData::FinishLevel);
    EXPECT_EQ(save.loadLevelStarForLevel(1), 3);
    EXPECT_EQ(save.loadLevelStatusForLevel(2), game::LevelData::CurrentLevel);
    EXPECT_EQ(save.loadSuccessNum(), 1);
    EXPECT_EQ(save.loadDailyDataByType(game::GameDefine::DailyDataType::e_fightLevel), 1);
}

class EndingWordsTest : public EndingsTest, public testing::WithParamInterface<WindowSize> {
protected:
    EndingWordsTest() {
        options.render = true;
        options.application.width = GetParam().width;
        options.application.height = GetParam().height;
    }
};

TEST_P(EndingWordsTest, TheEscapeIsToldInWholeWordsInsideTheWindow) {
    const Node& words = *DropTheCurtain().Require("Text");
    Game().Draw();
    ASSERT_EQ(words.Require<Text>()->GetText(), kEscapeWords);
    const Box box = *Ui::ScreenBox(words);
    const Box ink = words.Require<Text>()->InkBox(box);
    const Box window{Vec2(0), Screen::Size()};
    EXPECT_TRUE(box.Encloses(ink)) << "the words run past their box";
    EXPECT_TRUE(window.Encloses(box)) << "the box runs past the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, EndingWordsTest, testing::ValuesIn(kWindowSizes), WindowName);

}  // namespace
