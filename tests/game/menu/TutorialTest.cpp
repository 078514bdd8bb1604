// The tutorial from an empty save, with players who follow it and players who do not.

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Layers.h"
#include "game/data/Tables.h"
#include "game/economy/PresentModel.h"
#include "game/economy/PushManager.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/tutorial/Level15BoosAk.h"
#include "game/menu/tutorial/Level3SkillGuid.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/menu/tutorial/TextPopEffect.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Gear.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Closers.h"
#include "support/GameTest.h"
#include "support/ProfileTest.h"
#include "support/WindowSizes.h"

namespace {

using namespace game;
using namespace playtest;
using engine::Node;
using engine::EventBus::Send;
using GameDefine::E_GameState;
namespace Scene = engine::Scene;

// Item id of the airstrike in the player's stock. One test counts it to see that a repeated lesson
// hands out no second one, another adds one so that the button has something to use.
constexpr int kAirstrike = 901;

// Turns the tutorial on in its constructor, before a test body runs, and gives the tests two kinds
// of helper: those that play along until a condition holds, and those that compare the manager's
// state in memory with what the save holds.
class TutorialTest : public GameTest {
protected:
    TutorialTest() { options.tutorial = true; }

    static GuideManager& Tutorial() { return GuideManager::Instance(); }
    static PlayerDataManager& Profile() { return PlayerDataManager::GetInstance(); }
    // Reads the step from the save, not from the manager. The two may differ on purpose: in the
    // middle of a group the save keeps the group's first step while GetCurrentID() is already
    // further on.
    static int StoredStep() { return SaveManager::Instance().loadGuide(1); }
    static bool IsUsable(std::string_view button) { return Scene::Find(button)->Require<engine::Button>()->IsUsable(); }

    // Asks for the overlay only when a step is presented, since Overlay() is null while nothing
    // shows. With no step or no highlighted control the answer is false. The match is by node name
    // alone, not by path.
    static bool IsPointingAt(std::string_view control) {
        const Node* highlighted = PresentedStep() != 0 ? Tutorial().Overlay()->Highlighted() : nullptr;
        return highlighted && highlighted->Name() == control;
    }
    // Plays the tutorial until the condition holds. FollowTutorial also returns when the tutorial
    // runs out, so the assertion tells a condition that was met from one that never came. The
    // tutorial only goes forward from here: a test that names two controls has to name them in
    // lesson order.
    void FollowUntil(const std::function<bool()>& stop) {
        FollowTutorial(Game(), stop);
        ASSERT_FALSE(IsTutorialOver());
    }
    void FollowTo(std::string_view control) {
        FollowUntil([&] { return IsPointingAt(control); });
    }
    // Covers controls that appear or become free a little later. If the control is still out of
    // reach after 30, the fatal assertion leaves this helper before the tap and prints the
    // control's name.
    void TapWhenReady(std::string_view control) {
        ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable(control); }, 30)) << control;
        Game().Tap(control);
    }
    void LeaveBattle() {
        TapWhenReady("pauseButton");
        TapWhenReady("quitGame");
        Game().UntilScene("MenuScene");
    }
    // The common end state: the tutorial counts as over, a button that it used to lock is open,
    // and the save agrees with the manager, so that a restart would not bring lessons back.
    void ExpectAllUnlocked() {
        EXPECT_TRUE(IsTutorialOver());
        EXPECT_FALSE(LevelLockManager::Instance().GetInterfaceIsLock(LevelLockManager::btnId_bazooka));
        EXPECT_EQ(StoredStep(), Tutorial().GetCurrentID());
    }
};

TEST_F(TutorialTest, AnEmptySaveIsShownEveryLesson) {
    std::set<int> seen;
    // The comma expression records the presented step and then yields false, so the run never
    // stops early and goes on to the tutorial's end. Moments without a tip add 0 to the set, which
    // does no harm because the loop below starts at step 1.
    FollowTutorial(Game(), [&] { return seen.insert(PresentedStep()), false; });

    ExpectAllUnlocked();
    constexpr int kWounded = 43, kNever = 999;
    // Walks the whole guide table, whose ids run from 1 to num(). A row must have been shown
    // unless it waits for code 43 or 999: a row starting on 43 passes whether it was seen or not,
    // while any other unseen row fails with its number.
    for (int step = 1; step <= guide::Instance().num(); ++step) {
        const int start = guide::Instance().getIntById(step, "conditions_start");
        EXPECT_TRUE(seen.contains(step) || start == kWounded || start == kNever) << "step " << step;
    }
    // Status 1 stands for upgraded weapons, 2 for upgraded equipment and 3 for the bought sniper
    // rifle. All three being set means that the follower could pay for each lesson instead of
    // having it skipped for want of money.
    EXPECT_TRUE(Tutorial().GetGuideModeStatus(1) && Tutorial().GetGuideModeStatus(2) &&
                Tutorial().GetGuideModeStatus(3))
        << "the upgrades and the purchase are affordable";
    // Tips stop or slow the battle through the time scale, so the last of them has to leave it at
    // 1.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(TutorialTest, TheFirstLevelBringsControlsOneByOneAndEndsWithTheKingsEscape) {
    // The order matters. Each button is checked as still locked just before the tutorial is
    // followed to it, so a button listed too late would already be interactable at its first
    // check.
    const std::vector<std::string> buttons{"fireButton", "crouchButton", "rightDirection", "leftDirection"};
    FollowTo("joystickImage");
    // The crouch button's dark disc is drawn with the button, and only while the button is.
    const auto backing = [] { return Scene::Find("crouchButton")->Require<engine::Image>()->Opacity() > 0 ? 1 : 0; };
    EXPECT_EQ(backing(), 0) << "a hidden control leaves no empty disc";
    for (const std::string& button : buttons) {
        EXPECT_FALSE(Scene::Find(button)->Require<engine::Button>()->IsInteractable()) << button;
        FollowTo(button);
        EXPECT_TRUE(Scene::Find(button)->Require<engine::Button>()->IsInteractable()) << button;
    }
    EXPECT_EQ(backing(), 1);
    EXPECT_EQ(Profile().m_gameState, E_GameState::E_GamePlay) << "the first steps' protection has ended";

    FollowUntil([] { return Scene::Find("fadeImage/dressing") != nullptr; });
    FollowTo("level_2");
    EXPECT_TRUE(Scene::Find("level_1/starUnderboard_3/star_3"));
    EXPECT_TRUE(IsUsable("level_2"));
}

// The King's fight closes the first level after its warning board has moved the tutorial on to the next level's
// steps; a fall there, however it comes and whatever the hero was doing, is offered a revival as any other is.
TEST_F(TutorialTest, EveryFallInTheKingsFightIsOfferedARevival) {
    // Start code of the step that shows the King's warning board. The step is looked up by this
    // code in the table, so the test does not depend on its row number.
    constexpr int kKingSeen = 102;
    const auto kingsBoard = [] {
        const int step = PresentedStep();
        return step != 0 && guide::Instance().getIntById(step, "conditions_start") == kKingSeen;
    };
    FollowUntil(kingsBoard);
    const int boardStep = PresentedStep();
    // Having no tip on the screen is not enough, as that could also be a gap before the board's
    // step is finished. The id must have passed the board too, and then the fight is on with
    // nothing over it.
    FollowUntil([&] { return PresentedStep() == 0 && Tutorial().GetCurrentID() > boardStep; });

    // Asks for the hero anew at every use, so no pointer to him is kept across falls and revivals.
    const auto role = [] { return engine::EventBus::Ask(EventName::GETPLAYERDATA); };
    // Sizes the blast by the health he has now: with 500 left, blast(0) deals 500 and fells him,
    // while blast(1) deals 499 and leaves him one point.
    const auto blast = [&](int leftOver) {
        const float amount = static_cast<float>(role()->Hero_CurHP() - leftOver);
        const auto damage =
            std::make_shared<DamageInfo>(nullptr, DamageType::EnemyExplosion, role()->GetNode(), amount);
        BattleUtil::Instance().AttackMulti(damage, 1, Layers::Mask::Players, nullptr);
    };
    const struct {
        const char* fall;
        std::function<void()> fell;
    } falls[] = {
        {"a blast at his cover", [&] { blast(0); }},
        {"a blast on his run to the next cover",
         [&] {
             Game().Tap("rightDirection");
             Game().Wait(0.3f);
             // Makes sure that the blast really meets him on the run. Had he already arrived, or
             // not yet set off, this case would merely repeat the one at his cover.
             ASSERT_TRUE(engine::EventBus::Ask(EventName::RUNSTATE));
             blast(0);
         }},
        {"the King's own blows",
         [&] {
             // With one point left, the next hit that gets through fells him, so the fall comes
             // from the enemy's own attack code and not from the test's blast.
             blast(1);
             ASSERT_TRUE(Game().WaitFor([&] { return role()->Hero_CurHP() <= 0; }, 60));
         }},
    };
    // The three falls happen one after another in the same battle, so each pass has to end with
    // the hero alive, the notices closed and his protection over, or the next blow would not
    // count.
    for (const auto& [fall, fell] : falls) {
        SCOPED_TRACE(fall);
        fell();
        ASSERT_EQ(role()->Hero_CurHP(), 0);
        // Latched on every poll while waiting, because a fail board that flashed up and went away
        // before the offer would be missed by a single look at the end.
        bool failed = false;
        const auto offered = [&] {
            failed |= Scene::Find("resultFailImage") && Scene::Find("resultFailImage")->IsActive();
            return Scene::Find("ReBornPresent(Clone)") != nullptr;
        };
        ASSERT_TRUE(Game().WaitFor(offered, 10));
        EXPECT_FALSE(failed);
        // The offer may carry either of two buttons, so the one that can be reached is taken.
        TapWhenReady(Game().Reachable("ButtonFirstReborn") ? "ButtonFirstReborn" : "ButtonReborn");
        ASSERT_TRUE(
            Game().WaitFor([&] { return !Scene::Find("ReBornPresent(Clone)") && role()->Hero_CurHP() > 0; }, 10));
        // The purchase's own notice comes over the battle.
        ASSERT_TRUE(Game().WaitFor([&] { return WindowCloser(Game()) != nullptr; }, 10));
        Game().Tap(*WindowCloser(Game()));
        // Out of the revival's protection.
        Game().Wait(4);
    }
}

TEST_F(TutorialTest, OnlyTheLiftedControlAnswersAndItGoesBackToItsPlace) {
    FollowTo("level_1");
    const Node& prepare = *Scene::Find("battleStart");
    // The overlay moves the highlighted control into its own layer, which changes its parent, its
    // place among its siblings and its local position. All three must come back, or the button
    // would end up in another parent, drawn in another order or shifted.
    const auto place = [&] { return std::tuple(prepare.Path(), prepare.SiblingIndex(), prepare.LocalPosition().y); };
    const auto home = place();
    // Measured before the lift, to check below that the button stays within one pixel of where the
    // player saw it although its parent has changed.
    const engine::Vec2 centre = engine::Ui::ScreenBox(prepare)->Center();

    Game().Tap("level_1");
    Game().Wait(1);
    EXPECT_FALSE(Game().Reachable("BackBtn"));
    EXPECT_LT(glm::distance(*Game().TouchPoint(prepare), centre), 1);
    // A tap on the shade near the corner, away from the lifted button, must be swallowed without
    // moving the tutorial on.
    const int step = PresentedStep();
    Game().TapAt({20, 20});
    EXPECT_EQ(PresentedStep(), step);

    Game().Tap("battleStart");
    EXPECT_EQ(place(), home);
}

TEST_F(TutorialTest, ALiftedControlIsDrawnOverAllOfTheOverlayButItsHand) {
    std::set<int> lifted;
    FollowTutorial(Game(), [&] {
        const GuideEffectManager* overlay = PresentedStep() != 0 ? Tutorial().Overlay() : nullptr;
        const Node* control = overlay ? overlay->Highlighted() : nullptr;
        const int step = PresentedStep();
        // The insertion stands last in the chain, so a step is recorded only once its control has
        // really been moved under the overlay. Later polls of the same step fail the insertion and
        // are passed over, which checks every step once.
        if (!control || !control->IsUnder(overlay->GetNode()) || !lifted.insert(step).second) return false;
        const Node& layer = *overlay->GetNode();
        // The hand must be the last child and the control the one just before it, since later
        // siblings are drawn on top. In a layer of five children the control sits at index 3 and
        // the hand at 4.
        EXPECT_EQ(control->SiblingIndex() + 1, layer.Require("hand")->SiblingIndex()) << "step " << step;
        EXPECT_EQ(layer.Require("hand")->SiblingIndex() + 1, std::ssize(layer.Children())) << "step " << step;
        EXPECT_TRUE(Game().TouchPoint(*control)) << "step " << step;
        return false;
    });
    // Guards against an empty success: if no control were ever lifted, the checks inside the
    // callback would never run.
    EXPECT_GT(lifted.size(), 20u);
}

TEST_F(TutorialTest, TheShadeStandsAsideForAPopUp) {
    FollowTo("itemBattleButton");
    // Spends energy a unit at a time until the manager refuses, so that the tap on the battle
    // button opens a pop-up instead of starting the battle.
    while (EnergyMgr::Instance().UseEnergy(1)) {
    }
    Game().Tap("itemBattleButton");
    Game().Wait(1);
    EXPECT_EQ(PresentedStep(), 0);
    Game().Tap("Close");
    // The lesson was set aside, not finished, so it has to come back to the same button soon after
    // the pop-up closes.
    EXPECT_TRUE(Game().WaitFor([] { return IsPointingAt("itemBattleButton"); }, 1));
}

TEST_F(TutorialTest, APlayerWithoutMoneyGetsThrough) {
    // The callback empties both purses whenever the follower polls it, so that money earned on the
    // way is gone again before a lesson can ask for it. Returning false keeps the run going to the
    // end.
    FollowTutorial(Game(), [] {
        Profile().MoneyChange(-Profile().GoldMoney());
        Profile().DiamondsChange(-Profile().Diamonds());
        return false;
    });
    ExpectAllUnlocked();
    EXPECT_TRUE(Tutorial().GetGuideModeStatus(3)) << "the sniper rifle is paid for";
}

TEST_F(TutorialTest, ALeftOrLostBattleRepeatsItsLessonButNotItsGift) {
    FollowTo("fireButton");
    LeaveBattle();
    // Leaving the battle takes the tutorial back to the first step of its group, in memory as well
    // as in the save. That is why the joystick lesson, which comes before the fire button's, shows
    // again below.
    EXPECT_EQ(StoredStep(), Tutorial().GetCurrentOrderCurrentID());
    EXPECT_EQ(StoredStep(), Tutorial().GetCurrentID());
    FollowTo("joystickImage");

    FollowTo("BigSkill");
    EXPECT_EQ(Fight(Game(), {.idle = true}).outcome, Outcome::Lost);
    EXPECT_EQ(PresentedStep(), 0) << "no tip lies over the fail board";
    FollowTo("BigSkill");
    // The airstrike lesson has now been reached twice, with a lost battle in between, yet the
    // stock is one.
    EXPECT_EQ(ItemManager::instance().getItemNumById(kAirstrike), 1);

    FollowTutorial(Game());
    ExpectAllUnlocked();
}

TEST_F(TutorialTest, AGroupReachedBySkippingALessonIsResumedFromItsFirstStep) {
    constexpr int kGunLesson = 32, kNextGroup = 38, kWeaponsUpgraded = 1;
    FollowUntil([] { return Tutorial().GetCurrentID() == kGunLesson; });
    // The guns were upgraded outside the lesson, which the next code then skips.
    Tutorial().SetGuideModeStatus(kWeaponsUpgraded);
    // Goes past the first step of the new group on purpose. While the tutorial stands on that step
    // itself, memory and save would agree even if the save simply followed every step.
    FollowUntil([] { return Tutorial().GetCurrentID() > kNextGroup; });
    EXPECT_EQ(StoredStep(), kNextGroup) << "a restart begins the group that shows";
}

TEST_F(TutorialTest, AnIgnoredBattleTipGivesWayToTheNextWhenItsCueComes) {
    // Each pair holds the control of a tip that is left unanswered and the control that the
    // following step points at. The pairs stand in lesson order, because one run passes through
    // all of them.
    const std::vector<std::pair<std::string, std::string>> ignoredThenNext{
        {"addBulletButton", "item_2"},
        {"wp_change_button_1", "ReloadSpecialBullet"},
        {"ReloadSpecialBullet", "BigSkill"},
        {"item_1", "item_3"},
    };
    for (const auto& [ignored, next] : ignoredThenNext) {
        FollowTo(ignored);
        // Takes the start code from the next row of the table and sends it by hand, as if its
        // moment in the battle had come while the current tip was still waiting.
        const int cue = guide::Instance().getIntById(Tutorial().GetCurrentID() + 1, "conditions_start");
        Send(EventName::GUIDE_START, cue);
        EXPECT_TRUE(Game().WaitFor([&] { return IsPointingAt(next); }, 1)) << ignored;
    }
    FollowTutorial(Game());
    ExpectAllUnlocked();
}

TEST_F(TutorialTest, TheLessonGunGivenAnyOtherWaySettlesTheShopLessonAtOnce) {
    constexpr int kLessonGun = 1201;
    FollowTo("BackBtn");
    ASSERT_EQ(Tutorial().Cell("skip"), 3) << "the shop lesson";
    // Must be read before the gun is given, because afterwards the current group is already the
    // next one and the answer would be a group too far.
    const int afterShop = Tutorial().GetNextOrderCurrentID();

    // Gives the gun by way of the general item grant and not through the shop. The checks follow
    // without a wait, so the lesson, the save and the overlay have to be settled within this call.
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectWeapen, kLessonGun, 1});
    EXPECT_EQ(Tutorial().GetCurrentID(), afterShop);
    EXPECT_EQ(StoredStep(), afterShop);
    EXPECT_FALSE(Tutorial().Overlay());
}

TEST_F(TutorialTest, ATipThatEndsUnderAPopUpLeavesTheBattlePaused) {
    constexpr int kReloadPressed = 9;
    FollowTo("addBulletButton");
    // Two things now want the battle stopped: the tip and the pop-up above it. Finishing the tip
    // must not start time again, as the pop-up still needs it at 0; closing the pop-up then sets
    // it to 1.
    PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_Vip, true);
    Send(EventName::GUIDE_FINISH, kReloadPressed);
    EXPECT_FALSE(Tutorial().Overlay());
    EXPECT_EQ(engine::Time::Scale(), 0);
    Game().Tap(*PopUpCloser(Game()));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(TutorialTest, TheEndlessModeCanBePlayedBeforeTheFirstLesson) {
    FollowTo("joystickImage");
    LeaveBattle();
    // The first lesson is still unfinished, and in a normal battle the fire button would be locked
    // at this point. The endless mode is entered by loading its battle directly, where no lesson
    // would come to unlock it.
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    Scene::Load("loading");
    Game().UntilShown("fireButton");
    EXPECT_TRUE(Scene::Find("fireButton")->Require<engine::Button>()->IsInteractable());
}

TEST_F(TutorialTest, AShelfLeftBeforeItsLessonShowsKeepsTheLessonForItsReturn) {
    constexpr int kSniperRifleCell = 31;
    FollowTo("Icon3");
    Game().Tap("Icon3");
    // Leaves the gun shelf at once, before its lesson has had time to appear. The wait that
    // follows is long enough for a late tip to show up over the wrong shelf.
    Game().Tap("Icon1");
    Game().Wait(1.5f);
    EXPECT_EQ(PresentedStep(), 0) << "nothing points into the gun shelf while the diamonds are shown";

    Game().Tap("Icon3");
    EXPECT_TRUE(Game().WaitFor([] { return PresentedStep() != 0; }, 2));
    EXPECT_EQ(Tutorial().Cell("button"), kSniperRifleCell);
}

TEST_F(TutorialTest, TheCrouchLessonEndsForAHeroWhoIsDownAlready) {
    constexpr int kEnemyKilled = 7;
    FollowTo("fireButton");
    // Finishes the fire lesson by its code, without a shot being needed, which brings up the
    // crouch tip.
    Send(EventName::GUIDE_FINISH, kEnemyKilled);
    Game().Wait(1);
    ASSERT_TRUE(IsPointingAt("crouchButton"));
    Game().Tap("crouchButton");
    Game().Wait(1);
    EXPECT_FALSE(IsPointingAt("crouchButton"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(TutorialTest, TheCoverLessonEndsForAHeroWhoIsReloading) {
    FollowUntil([] { return Scene::Find("closeUp") != nullptr; });
    Send(EventName::RELOADCLIP, 0);
    Game().Wait(0.2f);
    // Ends the close-up early while the reload begun above is still running, so that the tap on
    // the cover button meets a hero who is busy reloading.
    Tutorial().skipNext();
    ASSERT_TRUE(Game().WaitFor([] { return IsPointingAt("rightDirection"); }, 1));
    Game().Tap("rightDirection");
    EXPECT_TRUE(Game().WaitFor([] { return IsPointingAt("leftDirection"); }, 5));
}

TEST_F(TutorialTest, StepsThatWereFoughtPastAreDropped) {
    Game().UntilScene("TitleScene");
    // Marks the levels before the sixth as won while the title screen is up, so the menu is
    // entered with progress far ahead of the stored tutorial step.
    ClearLevelsBefore(6);
    EnterMenu(Game());
    Game().Wait(1);
    ExpectAllUnlocked();
    EXPECT_FALSE(Tutorial().Overlay());
}

// A launch on a save whose tutorial stopped in the middle: the step that it resumes at shows without the player having
// to find its screen, be it on the level map or on the main menu.
TEST_F(TutorialTest, ALaunchShowsTheStepThatTheTutorialResumesAt) {
    constexpr struct {
        int step, levelsWon;
        const char* screen;
        int shown;
    } kResumes[] = {{12, 1, "LevelCanvas", 12}, {49, 4, "MainCanvas", 49}, {46, 4, "MainCanvas", 47}};
    for (const auto& resume : kResumes) {
        SCOPED_TRACE(resume.step);
        Game().UntilScene("TitleScene");
        ClearLevelsBefore(resume.levelsWon + 1);
        Tutorial().SetCurrentID(resume.step);
        EnterMenu(Game());
        EXPECT_TRUE(Game().WaitFor([] { return PresentedStep() != 0; }, 3)) << "no tip on the screen";
        EXPECT_EQ(PresentedStep(), resume.shown);
        EXPECT_TRUE(Scene::Find(resume.screen)) << "not on " << resume.screen;
        // Goes back to the title so that the next case is a launch of its own and not a change of
        // step inside a running menu.
        Scene::Load("TitleScene");
    }
}

// Nor does an offer open by itself over a lesson of the menus, though the tutorial has unlocked the offers by then: at
// a launch on the gear lesson the launch's offer waits, and once the tutorial is over, offers come again.
TEST_F(TutorialTest, NoOfferOpensByItselfOverALessonOfTheMenus) {
    constexpr int kGearGroup = 46, kOver = 50;
    Game().UntilScene("TitleScene");
    ClearLevelsBefore(5);
    Tutorial().SetCurrentID(kGearGroup);
    // The last expectation of this test shows that offers do open under these flags and this
    // configuration, so their absence before it is owed to the lesson and not to the setup.
    GlobalData::m_isNewPlayer = false;
    GlobalData::m_isAttenderShow = true;
    PushManager::Instance().GetConfig(engine::Value::Parse(
        R"({"enterPush": [{"missionid": "all", "rate": 1, "payPoint": [12]}],
            "returnPush": [{"missionid": "all", "rate": 1, "payPoint": [12]}]})"));
    EnterMenu(Game());
    ASSERT_TRUE(Game().WaitFor([] { return PresentedStep() != 0; }, 3));
    Game().Wait(1);
    EXPECT_FALSE(Scene::FindComponent<PresentModel>()) << "an offer stands over the gear lesson";
    PopUiManager::GetInstance().ShowVIPPresentOrDiamondByAuto();
    EXPECT_FALSE(Scene::FindComponent<PresentModel>()) << "the daily offer stands over the gear lesson";

    // With the tutorial over, a screen is opened and left again, because coming back to the main
    // menu is the other occasion on which an offer may open.
    Tutorial().SetCurrentID(kOver);
    Game().Tap("Imagefuc3");
    Game().Wait(1);
    MainFunc::back();
    EXPECT_TRUE(Scene::FindComponent<PresentModel>()) << "the offers never come back";
}

TEST_F(TutorialTest, AStepWithoutARowLocksNothing) {
    FollowTo("SceneButton");
    // No row has this id. The manager has to drop the current tip and its locks, and a later tap
    // on a lesson's button must not move it to some other step.
    Tutorial().SetCurrentID(-1);
    EXPECT_TRUE(Game().Reachable("BackBtn")) << "the shade has gone with its step";
    EXPECT_FALSE(LevelLockManager::Instance().GetInterfaceIsLock(LevelLockManager::btnId_bazooka));
    Game().Tap("SceneButton");
    Game().Wait(1);
    EXPECT_EQ(Tutorial().GetCurrentID(), -1);
}

TEST_F(TutorialTest, ASkipInMidCloseUpGivesTheBattleBack) {
    FollowUntil([] { return Scene::Find("closeUpText") != nullptr; });
    EXPECT_FALSE(Scene::Find("sceneUI"));
    EXPECT_EQ(Profile().m_gameState, E_GameState::E_God);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.8f);

    // Jumps to the last step while the close-up runs. It has hidden the battle's controls, put the
    // hero under protection and slowed time to 0.8, and all of this has to be undone within the
    // call, since nothing waits before the checks.
    Tutorial().SetCurrentID(guide::Instance().num());
    EXPECT_TRUE(Scene::Find("sceneUI"));
    EXPECT_FALSE(Scene::Find("closeUp"));
    EXPECT_EQ(Profile().m_gameState, E_GameState::E_GamePlay);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

/// Every tip of the tutorial, in windows of three shapes.
class TipTest : public TutorialTest, public testing::WithParamInterface<WindowSize> {
protected:
    TipTest() {
        options.application.width = GetParam().width;
        options.application.height = GetParam().height;
    }
};

// A tip keeps off the hero where it has room: it sees him where his figure stands, on the main menu and on the gear
// screen alike, rather than the whole surface that turns him or nowhere at all.
TEST_P(TipTest, SeesTheHeroWhereHisFigureStands) {
    constexpr int kFirst = 1, kGear = 48;
    std::set<int> seen;
    FollowTutorial(Game(), [&] {
        const int step = PresentedStep();
        // Looks at each of the two steps once, and only when its tip is already up. The step is
        // compared first, so with no step presented the overlay is never touched. The result ends
        // the run as soon as a step after the gear lesson shows.
        if ((step != kFirst && step != kGear) || !Tutorial().Overlay()->Tip()->IsActive() || !seen.insert(step).second)
            return step > kGear;
        const auto& camera = *Scene::Find("PlayerCamera")->Require<engine::Camera>();
        const Node& hero = *Scene::Find("UIPlayer");
        std::optional<engine::Box> bones;
        for (const char* bone : {"head", "hand_r", "hand_l", "foot_r", "foot_l"}) {
            const engine::Vec2 at(camera.WorldToScreen(hero.FindDescendant(bone)->Position()));
            // The first bone starts a box without any size at its own point on the screen, and the
            // other four stretch it to hold them too.
            bones = bones ? engine::Box{glm::min(bones->min, at), glm::max(bones->max, at)} : engine::Box{at, at};
        }
        // His flesh and clothes, and the gun that he holds, reach no further round his bones than a third of his
        // height.
        const engine::Box screen{engine::Vec2(0), engine::Screen::Size()};
        const engine::Box shown = bones->Intersection(screen);
        // Together with the box of the bones this brackets the answer: a box the tip avoids must
        // hold all visible bones, yet stay within the grown box. With bones 300 high the margin is
        // 100 on every side, so a box over the whole turning surface is refused as too large.
        const engine::Box figure = bones->Grown(bones->Size().y / 3).Intersection(screen);
        const auto& models = Tutorial().Overlay()->PlacedAgainst().windowsOntoModels;
        const auto standsIn = [&](const engine::Box& model) {
            return model.Contains(shown.min) && model.Contains(shown.max) && figure.Encloses(model);
        };
        std::string all;
        for (const engine::Box& model : models)
            all += fmt::format(" {:.0f},{:.0f} {:.0f},{:.0f}", model.min.x, model.min.y, model.max.x, model.max.y);
        EXPECT_TRUE(std::ranges::any_of(models, standsIn))
            << "step " << step << " does not see the hero, whose bones stand within " << bones->min.x << ","
            << bones->min.y << " " << bones->max.x << "," << bones->max.y << ", but sees" << all;
        return false;
    });
    // Fails if either step was never caught with its tip up, in which case the checks above would
    // not have run for it.
    EXPECT_EQ(seen, (std::set{kFirst, kGear}));
}

INSTANTIATE_TEST_SUITE_P(Windows, TipTest, testing::ValuesIn(kWindowSizes), WindowName);

/// What each of two groups of one level waits for (`level_out`), the first of which the second may stand in for.
struct TogetherCase {
    int firstLevelOut, secondLevelOut;
    bool shown;
};

class LevelConditionTest : public ProfileTest, public testing::WithParamInterface<TogetherCase> {
protected:
    static constexpr int kCode = 77;
    LevelConditionTest() { options.tutorial = true; }
};

TEST_P(LevelConditionTest, IsJudgedOnTheStepThatTheStartCodeFound) {
    const auto [first, second, shown] = GetParam();
    // Row 1 waits for code 99, which is never sent, and names group 2 in its together cell. Row 2
    // waits for the code that is sent. So the code can only be met through the second group, while
    // the tutorial still stands on the first.
    ReplaceTable("guide", fmt::format("ID,level,level_out,guide_order,guide_step,together,conditions_start,"
                                      "conditions_finish,musicId,god_state,button,dialog\n"
                                      "1,-1,{},1,1,2,99,1,-1,-1,-1,-1\n"
                                      "2,-1,{},2,1,-1,{},1,-1,-1,-1,-1\n",
                                      first, second, kCode));
    Start();
    ASSERT_EQ(GuideManager::Instance().GetCurrentID(), 1);

    Send(EventName::GUIDE_START, kCode);
    // The id moves to the second step in all three cases, even when its tip is not shown. Only the
    // overlay depends on the level condition.
    EXPECT_EQ(GuideManager::Instance().GetCurrentID(), 2) << "the second group's step has taken over";
    EXPECT_EQ(GuideManager::Instance().Overlay() != nullptr, shown);
}

// The first step's level_out decides on this fresh profile. With 2 on the first step nothing shows
// although the second asks for nothing; with 2 on the second it shows all the same; with 1 on both
// the condition is met.
INSTANTIATE_TEST_SUITE_P(Groups, LevelConditionTest,
                         testing::Values(TogetherCase{.firstLevelOut = 2, .secondLevelOut = -1, .shown = false},
                                         TogetherCase{.firstLevelOut = -1, .secondLevelOut = 2, .shown = true},
                                         TogetherCase{.firstLevelOut = 1, .secondLevelOut = 1, .shown = true}));

/// Two groups of menu steps that wait for codes of their own; the first is skipped once equipment has been upgraded.
class SkipWhileShowingTest : public ProfileTest {
protected:
    static constexpr int kFirstCode = 77, kSecondCode = 88;
    SkipWhileShowingTest() { options.tutorial = true; }
};

TEST_F(SkipWhileShowingTest, ACodeThatComesWhileAStepShowsOnlyServesTheSkip) {
    // Only row 1 has a skip value, and the test meets it by setting status 2: the number in the
    // skip cell is not the number of the status. The table must be replaced before Start(), so
    // that the manager begins with these rows.
    ReplaceTable("guide", fmt::format("ID,level,level_out,guide_order,guide_step,together,conditions_start,"
                                      "conditions_finish,skip,musicId,god_state,button,dialog\n"
                                      "1,-1,-1,1,1,-1,{},1,1,-1,-1,-1,-1\n"
                                      "2,-1,-1,2,1,-1,{},1,-1,-1,-1,-1,-1\n",
                                      kFirstCode, kSecondCode));
    Start();
    GuideManager& tutorial = GuideManager::Instance();
    Send(EventName::GUIDE_START, kFirstCode);
    ASSERT_TRUE(tutorial.isGuide());

    tutorial.SetGuideModeStatus(2);
    // The second step's own code arrives while the first still shows. It is used up in skipping
    // the first, so the tutorial stands on step 2 without a tip until the same code comes again.
    Send(EventName::GUIDE_START, kSecondCode);
    EXPECT_EQ(tutorial.GetCurrentID(), 2);
    EXPECT_FALSE(tutorial.Overlay()) << "the skipped step's overlay has gone";
    EXPECT_FALSE(tutorial.isGuide()) << "the code has shown the step that it skipped to";

    Send(EventName::GUIDE_START, kSecondCode);
    EXPECT_TRUE(tutorial.isGuide());
}

/// Where a battle step's start code may come: the level map of the menus sends one that a step may be waiting for.
enum class Place { Menu, Fight, FightOver };

/// A step of the first level's battle that points at the airstrike button, which it brings out itself.
class BattleStepTest : public ProfileTest, public testing::WithParamInterface<Place> {
protected:
    static constexpr int kCode = 1;
    BattleStepTest() { options.tutorial = true; }
};

TEST_P(BattleStepTest, StartsOnlyWhileTheFightGoesOn) {
    const Place place = GetParam();
    ReplaceTable("guide", fmt::format("ID,level,level_out,guide_order,guide_step,together,conditions_start,"
                                      "conditions_finish,musicId,god_state,start_UI,button,dialog,unlock_UI\n"
                                      "1,1,-1,1,1,-1,{},52,-1,-1,16,47,-1,99\n",
                                      kCode));
    if (place == Place::Menu) {
        EnterMenu(Game());
        // Sets the same level number that the battle cases enter, so that the place, not the
        // level, is what holds the step back.
        GlobalData::SetLevelNum(2);
    } else {
        EnterBattle(Game(), 2);
        Game().Wait(1);
    }
    // As the last enemy's bullet ride and the end of the battle do.
    if (place == Place::FightOver) Send(EventName::DISABLE_BATTLEUI, true);

    Send(EventName::GUIDE_START, kCode);
    const GuideEffectManager* overlay = GuideManager::Instance().Overlay();
    EXPECT_EQ(overlay != nullptr, place == Place::Fight);
    // In the two other places no overlay is expected, and there is nothing to look into.
    if (overlay) {
        EXPECT_EQ(overlay->Highlighted()->Name(), "BigSkill");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, BattleStepTest, testing::Values(Place::Menu, Place::Fight, Place::FightOver));

/// A close-up step of a later level that gives way to the next step when the level's marked enemy dies.
class MarkedEnemyTest : public ProfileTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    MarkedEnemyTest() { options.tutorial = true; }
};

TEST_P(MarkedEnemyTest, MovesOnlyTheStepOfItsOwnLevel) {
    const auto [battle, step] = GetParam();
    // Both rows belong to level 4 and to one group, and the first allows skipNext. In battle 2 the
    // call must leave the tutorial at step 1; in battle 4 it moves on to step 2.
    ReplaceTable("guide",
                 "ID,level,level_out,guide_order,guide_step,together,conditions_start,conditions_finish,"
                 "skipNext,musicId,god_state,button,dialog,unlock_UI\n"
                 "1,4,-1,1,1,-1,101,23,1,-1,-1,-1,-1,99\n"
                 "2,4,-1,1,2,-1,99,99,-1,-1,-1,-1,-1,99\n");
    EnterBattle(Game(), battle);
    // Called directly, in place of the marked enemy's death.
    GuideManager::Instance().skipNext();
    EXPECT_EQ(GuideManager::Instance().GetCurrentID(), step);
}

INSTANTIATE_TEST_SUITE_P(Battles, MarkedEnemyTest, testing::Values(std::pair{2, 1}, std::pair{4, 2}));

/// Each seed strays from the tutorial at other moments.
class StrayingTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(StrayingTest, RandomTapsNeverShutThePlayerOut) {
    engine::RandomStream dice(GetParam());
    // Before the first scene has loaded its name is empty, and the tutorial is not yet asked
    // whether it is over.
    while (Scene::Name().empty() || !IsTutorialOver()) {
        // Follows the lessons for a random stretch of 8 to 30, then makes twelve random taps 0.1
        // apart, and so on until the tutorial is over. A seed draws the same numbers on every run,
        // which helps to repeat a failure.
        const float strayAt = engine::Time::RealNow() + dice.Range(8.f, 30.f);
        FollowTutorial(Game(), [&] { return engine::Time::RealNow() > strayAt; });
        for (int tap = 0; tap < 12; ++tap) {
            Game().TapAt(engine::Screen::Size() * engine::Vec2(dice.Range(0.f, 1.f), dice.Range(0.f, 1.f)));
            Game().Wait(0.1f);
        }
        // Ends a run in which stray taps have left the tutorial stuck; without it the loop would
        // go on forever. The message names the step it hung at.
        ASSERT_LT(engine::Time::RealNow(), 1800) << "at step " << Tutorial().GetCurrentID();
    }
    ExpectAllUnlocked();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrayingTest, testing::Range(1, 4));

class BattleTipTest : public TutorialTest {
protected:
    // Runs after the base constructor and so overrides its setting: these battle tips are tested
    // with the tutorial off.
    BattleTipTest() { options.tutorial = false; }
};

TEST_F(BattleTipTest, TheFifteenthLevelLendsAGunForTheBattleAndThenOffersThePass) {
    Game().UntilScene("TitleScene");
    Gear::Par(Level15BoosAk::kLevel + 5).Grant();
    // Remembered because the battle has weapon data of its own. The trial gun must show up there,
    // while the first slot of the profile still holds this gun after the battle.
    const int ownGun = Profile().P_weaponData[0].m_weaponID;
    EnterBattle(Game(), Level15BoosAk::kLevel);

    // Stops as soon as the tip's button exists. The later call to Fight() takes up the same battle
    // and plays it to the end.
    Fight(Game(), {.stopEarly = [] { return Scene::Find("TipButton") != nullptr; }});
    EXPECT_EQ(engine::Time::Scale(), 0);
    Game().Tap("TipButton");
    EXPECT_EQ(engine::EventBus::Ask(EventName::GETPLAYERDATA)->P_weapondata[0].m_weaponID, Level15BoosAk::kTrialGun);

    ASSERT_EQ(Fight(Game()).outcome, Outcome::Won);
    EXPECT_TRUE(Game().WaitFor([] { return Scene::Find("PresentModel(Clone)") != nullptr; }, 20));
    EXPECT_EQ(Profile().P_weaponData[0].m_weaponID, ownGun);
}

TEST_F(BattleTipTest, TheAirstrikeTipHoldsTheBattleUntilItsButtonIsUsed) {
    EnterBattle(Game(), 2);
    // Puts an airstrike in stock before the tip asks for the button to be used.
    ItemManager::instance().AddItem(kAirstrike, 1);
    Game().Wait(4);
    Node::Create("tip")->Add<Level3SkillGuid>();
    Send(EventName::GUIDSKILL, std::string("BigSkill"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(Game().Reachable("fireButton"));

    Game().Tap("BigSkill");
    EXPECT_EQ(engine::Time::Scale(), 1);
    // The tip had taken the button out of its parent to show it over everything else; using it
    // must put it back among the battle controls.
    EXPECT_TRUE(Scene::Find("joyStickControl/BigSkill"));
}

TEST_F(BattleTipTest, TheClosingWordsAreTypedByWholeLettersUntilATapShowsThemAllAndTheLevelEndsWon) {
    EnterBattle(Game(), 2);
    Node& curtain = *engine::Instantiate("items/fadeSystem")->Require("fadeCanvas/fadeImage");
    const auto shown = [&] { return curtain.Require<engine::Text>("Text")->GetText(); };
    // The first letter takes two bytes in UTF-8, so typing by bytes would show half a character at
    // first. The text must go from nothing to one whole letter and then to two, before the tap
    // brings out the rest.
    curtain.Require<TextPopEffect>()->ShowTextContent("Ça ira, chef !");

    Game().Wait(0.25f);
    EXPECT_EQ(shown(), "Ç");
    Game().Wait(0.1f);
    EXPECT_EQ(shown(), "Ça");
    Game().Tap(curtain);
    EXPECT_EQ(shown(), "Ça ira, chef !");
    Game().UntilScene("MenuScene", 4);
    EXPECT_EQ(SaveManager::Instance().loadLevelStarForLevel(1), 3);
}

}  // namespace
