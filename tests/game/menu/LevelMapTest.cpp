/*
 * Plays through the level map by taps and drags, then compares the page, the chosen level and the
 * start button with the game's own tables and global state. OpenMap brings most tests to the map,
 * its argument being the furthest level already passed. ExpectPage lets a slide finish before it
 * reads anything, so it comes before ExpectChosen wherever the page has just turned.
 */
#include "MenuTest.h"
#include "engine/ui/Image.h"
#include "game/menu/map/InfoBoardManager.h"
#include "game/menu/map/Pager.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/energy/EnergyMgr.h"

namespace {

using namespace game;

class LevelMapTest : public MenuTest {
protected:
    // A negative distance drags to the left and brings in the next chapter, a positive one the
    // chapter before.
    void Swipe(float distance) { Game().Drag({400, 560}, {400 + distance, 560}, 0.2f); }

    // The strip of chapters moves 1750 units to the left for each page, so page 2 puts it at -638
    // - 3500 = -4138.
    void ExpectPage(int page) {
        Game().Wait(kSlideSeconds);
        EXPECT_EQ(engine::Scene::FindComponent<DirectionButtonEvent>()->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(engine::Scene::Find("allMap")->LocalPosition().x, -638.f - 1750.f * static_cast<float>(page));
    }

    // Both difficulties share forty buttons, levels 41 to 80 being the difficult ones: level 48
    // gives 47 % 40 + 1 = 8, so the marker must stand on level_8.
    void ExpectChosen(int level) {
        EXPECT_EQ(GlobalData::levelNum(), level);
        EXPECT_EQ(Game().TextOf("info_text"), level::Instance().getById(level, "name"));
        const engine::Node* button = engine::Scene::Find("level_" + std::to_string((level - 1) % 40 + 1));
        EXPECT_TRUE(engine::Near(engine::Scene::Find("ef_amin_node")->Position(), button->Position()));
        EXPECT_EQ(IsShown("ImageDifficult"), level > 40);
        EXPECT_EQ(IsShown("ImageSimple"), level <= 40);
    }
};

TEST_F(LevelMapTest, ArrowsAndSwipesReachEveryChapterAndStopAtBothEnds) {
    OpenMap();
    Game().Tap("leftButton");
    ExpectPage(0);
    Swipe(300);
    ExpectPage(0);

    for (int page = 1; page <= 7; ++page) {
        // Odd pages are reached by the arrow and even ones by a swipe, so one pass tries both ways
        // of turning.
        page % 2 ? Game().Tap("rightButton") : Swipe(-300);
        ExpectPage(page);
        EXPECT_EQ(Game().TextOf("info_text"), level_title::Instance().getById(page + 1, "level_name"));
        // The chosen level is still on page 0, so the other chapters show neither its marker nor a
        // start button.
        EXPECT_FALSE(IsShown("battleStart") || IsShown("ef_amin_node"));
    }
    Game().Tap("rightButton");
    ExpectPage(7);
    Swipe(-300);
    ExpectPage(7);

    for (int page = 6; page >= 0; --page) {
        page % 2 ? Swipe(300) : Game().Tap("leftButton");
        ExpectPage(page);
    }
    ExpectChosen(1);
}

TEST_F(LevelMapTest, ShortSwipesSnapBackAndSwipesDuringATurnEndOnAPage) {
    OpenMap();
    Swipe(-36);
    ExpectPage(0);

    Game().Tap("rightButton");
    Game().Wait(0.1f);
    // The swipe comes 0.1 seconds into the arrow's turn, and both count: the map ends on page 2,
    // not between pages.
    Swipe(-200);
    ExpectPage(2);
}

TEST_F(LevelMapTest, EachDifficultyOpensOnItsFurthestLevelAndLockedLevelsCannotBeChosen) {
    // With 47 levels passed, the simple side is complete and opens on its last level, 40, while
    // the difficult side opens on 48, the first level not yet passed.
    OpenMap(47);
    ExpectPage(7);
    ExpectChosen(40);

    Game().Tap("difficult");
    ExpectPage(1);
    ExpectChosen(48);
    EXPECT_TRUE(IsShown("level_7/starUnderboard_3/star_3"));
    EXPECT_FALSE(IsShown("level_8/starUnderboard_1"));
    EXPECT_TRUE(IsShown("lockImage3"));
    EXPECT_FALSE(IsShown("lockImage2"));
    // On the difficult side level_9 stands for level 49, one past the furthest open level, so the
    // choice stays at 48.
    Game().Tap("level_9");
    ExpectChosen(48);
    Game().Tap("level_6");
    ExpectChosen(46);

    Game().Tap("simple");
    ExpectChosen(40);
}

TEST_F(LevelMapTest, GoingToALevelShowsItsOwnChapter) {
    EnterMenu(47);
    MainFunc::gotoLevel(42);
    ExpectPage(0);
    ExpectChosen(42);
    EXPECT_EQ(engine::Scene::Find("info_image")->Get<engine::Image>()->GetSprite()->Name(), "chapter_1");
}

TEST_F(LevelMapTest, AReplayedLevelIsChosenOnTheReturn) {
    OpenMap(7);
    // Level 8 is the furthest here and lies on page 1, so the map must turn back before level_2
    // can be tapped. After the battle it has to open on page 0 again, not at level 8.
    TapAndWait("leftButton");
    Game().Tap("level_2");
    Game().Tap("battleStart");
    StartBattle();
    QuitBattle();
    ExpectPage(0);
    ExpectChosen(2);

    TapAndWait("BackBtn");
    EXPECT_TRUE(Game().Reachable("SceneButton") && Game().Reachable("Imagefuc1") && IsShown("UIPlayer"));
}

TEST_F(LevelMapTest, StartingWithoutEnergyOnlyOpensTheOffer) {
    OpenMap(3);
    Game().Tap("level_2");
    Game().Tap("battleStart");
    EnergyMgr& energy = EnergyMgr::Instance();
    const int cost = level::Instance().getIntById(2, "energy");
    // Leaves exactly cost - 1 energy, the largest amount that is still too little.
    energy.UseEnergy(energy.getCurrentEnergy() - cost + 1);

    TapAndWait("itemBattleButton");
    EXPECT_EQ(engine::Scene::Name(), "MenuScene");
    EXPECT_TRUE(IsShown("BuyEnergyBoard(Clone)"));
    EXPECT_EQ(energy.getCurrentEnergy(), cost - 1);
    EXPECT_FALSE(GlobalData::m_isfinishLevel);
}

TEST_F(LevelMapTest, UnmetConditionsAreListedAndCoverTheWayToTheBattle) {
    OpenMap(2);
    // Level 7 is the second of chapter 2, hence "Simple2-2". The condition of type 3 gets no line,
    // and the one after it moves up to number 2 without a gap.
    const std::pair<const char*, int> cells[]{{"condition_2_type", 1}, {"condition_2_param", 7},
                                              {"condition_3_type", 3}, {"condition_3_param", 6},
                                              {"condition_4_type", 2}, {"condition_4_param", 10}};
    for (const auto& [column, value] : cells) SetCell(level::Instance(), 3, column, value);

    Game().Tap("level_3");
    EXPECT_EQ(Game().TextOf("condition_1"), "1.Mission Completed Simple2-2 Unlock");
    EXPECT_EQ(Game().TextOf("condition_2"), "2.Role Level Reached 10 LV");
    EXPECT_EQ(Game().TextOf("condition_3"), "");
    EXPECT_FALSE(Game().Reachable("battleStart"));
    Game().Tap("level_1");
    EXPECT_TRUE(Game().Reachable("battleStart"));
}

TEST_F(LevelMapTest, TheLastLevelHasNoNextOneToChoose) {
    OpenMap();
    // With the number already at the maximum, a step to the next level must leave it as it is.
    GlobalData::SetLevelNum(SaveManager::m_maxLevelCount);
    engine::Scene::Find("battleStart")->Add<NextLevelManager>()->RefreshNextLeve();
    EXPECT_EQ(GlobalData::levelNum(), SaveManager::m_maxLevelCount);
}

}  // namespace
