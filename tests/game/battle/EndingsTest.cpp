// How a battle ends: the first level's scripted ending is won whatever befalls the role under its curtain, stores its
// win as a victory board does, and its words stand whole in windows of three shapes, as the frames draw them.

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/EventBus.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/save/SaveManager.h"
#include "support/GameTest.h"
#include "support/WindowSizes.h"

namespace {

using namespace engine;
using game::SaveManager;

constexpr const char* kEscapeWords = "Shield King escaped and continued to pursue!";

class EndingsTest : public GameTest {
protected:
    static game::PlayerData& Role() { return *EventBus::Ask(game::EventName::GETPLAYERDATA); }

    /// A blast on the role, as an enemy's would be.
    static void HurtRole(float amount) {
        const auto blast =
            std::make_shared<game::DamageInfo>(nullptr, game::DamageType::EnemyExplosion, Role().GetNode(), amount);
        game::BattleUtil::Instance().AttackMulti(blast, 1, game::Layers::Mask::Players, nullptr);
    }

    /// Until the menu is back; false if a revival was offered or a battle lost on the way.
    bool EndsWithoutAFall() {
        bool fell = false;
        const bool ended = Game().WaitFor(
            [&] {
                fell |= Scene::Find("ReBornPresent(Clone)") || Scene::Find("resultFailImage");
                return Scene::Name() == "MenuScene";
            },
            20);
        return ended && !fell;
    }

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

// The blow that brings the curtain down may take the last of the role's health: he stays down, and neither a revival
// nor the fail board comes over the words, which would stand half typed under them.
TEST_F(EndingsTest, ARoleFelledByTheKingsPartingBlowIsOfferedNoRevivalAndTheLevelIsWon) {
    playtest::EnterBattle(Game(), 2);
    Game().Wait(1);
    HurtRole(1e6f);
    EventBus::Send(game::EventName::LEVEL1_GUID_OVER);
    EXPECT_EQ(Role().Hero_CurHP(), 0);
    EXPECT_TRUE(EndsWithoutAFall());
    EXPECT_EQ(SaveManager::Instance().loadLevelStarForLevel(1), 3);
    EXPECT_EQ(SaveManager::Instance().loadFailNum(), 0);
}

TEST_F(EndingsTest, UnderTheCurtainTheRoleIsBeyondHarm) {
    playtest::EnterBattle(Game(), 2);
    Game().Wait(1);
    EventBus::Send(game::EventName::LEVEL1_GUID_OVER);
    const int health = Role().Hero_CurHP();
    Game().Wait(3);
    HurtRole(1e6f);
    EXPECT_EQ(Role().Hero_CurHP(), health);
    EXPECT_TRUE(EndsWithoutAFall());
}

class EndingWordsTest : public EndingsTest, public testing::WithParamInterface<WindowSize> {
protected:
    EndingWordsTest() {
        options.render = true;
        options.application.width = GetParam().width;
        options.application.height = GetParam().height;
    }
};

// A blow that lands while the words are being typed used to fell the role, and the revival offer that came over the
// curtain stopped them at "Shield King escaped and cont".
TEST_P(EndingWordsTest, TheEscapeIsToldInWholeWordsInsideTheWindowWhateverLandsMeanwhile) {
    playtest::EnterBattle(Game(), 2);
    Game().Wait(1);
    EventBus::Send(game::EventName::LEVEL1_GUID_OVER);
    const Node& words = *Game().UntilShown("fadeCanvas/fadeImage/dressing").Parent()->Require("Text");
    Game().Wait(1.5f);
    HurtRole(1e6f);
    const auto told = [&] { return words.Require<Text>()->GetText() == kEscapeWords; };
    ASSERT_TRUE(Game().WaitFor(told, 8)) << words.Require<Text>()->GetText();
    Game().Draw();
    const Box box = *Ui::ScreenBox(words);
    const Box ink = words.Require<Text>()->InkBox(box);
    const Box window{Vec2(0), Screen::Size()};
    EXPECT_TRUE(box.Encloses(ink)) << "the words run past their box";
    EXPECT_TRUE(window.Encloses(box)) << "the box runs past the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, EndingWordsTest, testing::ValuesIn(kWindowSizes), WindowName);

}  // namespace
