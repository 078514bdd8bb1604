// Winning a battle, and what its board stores and pays.

#include "BattleTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Ui.h"
#include "game/battle/boards/BoardParts.h"
#include "game/battle/damage/DamageHandler.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/economy/LuckBagManager.h"
#include "game/economy/PushManager.h"
#include "game/economy/live/RankManager.h"
#include "game/economy/live/signin/AttendanceManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/VipManage.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/items/ItemManager.h"
#include "playtest/pilot/Closers.h"
#include "support/WindowSizes.h"

namespace {

using namespace engine;
using namespace game;

constexpr int kMaterial = 301;

// Adds to the battle fixture two ways to bring an enemy down: a blast straight to the board, or
// aimed fire through the player's own controls.
class VictoryTest : public BattleTest {
protected:
    /// Kills the only enemy with a blast, which leaves no loot of its own, and waits for the board.
    void Win() {
        // A hit needs a loaded enemy. A failed assertion here ends only this helper, not the test
        // that called it.
        ASSERT_TRUE(UntilLoaded(Enemy(1)));
        Hurt(Enemy(1), 1e6f, DamageType::EnemyFireGround);
        Game().UntilShown("resultSucessImage");
    }

    static void Drop(int id, int count) { EventBus::Send(EventName::DROPITEM, DropItem{id, count}); }
    static int Materials() { return ItemManager::instance().getItemNumById(kMaterial); }
    // Read from the settings store and not from the profile in memory, so it counts only bags that
    // have been written.
    static int StoredLuckBags() { return SettingsStore::Get().GetInt("LuckBagNumber"); }

    /// Drags the view towards the unit's chest and taps the fire button, as a player would, until it has no HP left.
    void ShootDead(const EnemyModel& unit) {
        ASSERT_TRUE(UntilLoaded(unit));
        // The middle of the 1280 by 720 window, where the shots go.
        const Vec2 middle{640, 360};
        for (int tries = 0; tries < 300 && unit.Enemy_CurrentHp() > 0; ++tries) {
            const Vec3 chest = Head(unit).Position() - kUp * 0.3f;
            const Vec2 miss = Vec2(Camera::Main()->WorldToScreen(chest)) - middle;
            // Within 20 pixels of the chest it fires; otherwise it drags by a third of the miss,
            // held between 12 and 100 pixels. A miss of 150 gives a drag of 50, one of 600 is
            // capped at 100, and one of 24 is raised to 12. The view closes in over several tries
            // instead of swinging past.
            if (glm::length(miss) > 20) {
                Game().Drag(middle, middle + glm::normalize(miss) * std::clamp(glm::length(miss) / 3, 12.f, 100.f),
                            0.1f);
            } else {
                Game().Tap("fireButton");
            }
            Wait(0.05f);
        }
        // HP is checked and not IsDead, because the last enemy's death is held back while the
        // camera rides the bullet. Running out of the 300 tries also fails here.
        ASSERT_EQ(unit.Enemy_CurrentHp(), 0);
    }
};

TEST_F(VictoryTest, TheLastBulletIsRiddenAndTheLevelIsStoredAndPaid) {
    Begin(
        {kTarget}, Mode::NORMAL,
        {{"obj_1_type", "1"}, {"obj_2_type", "10"}, {"obj_2_param", "3"}, {"obj_3_type", "8"}, {"obj_3_param", "900"}});
    // Marked as current first, so that finishing it and opening the next level are both this win's
    // doing.
    Save().saveLevelStatus(level, LevelData::CurrentLevel);
    const int gold = Profile().GoldMoney();

    ShootDead(Enemy(1));
    // Half a second on, the ride is under way: time is slowed, the camera hangs under the bullet,
    // and the enemy has no HP left but is not yet dead.
    Game().Wait(0.5f);
    EXPECT_LT(Time::Scale(), 0.1f);
    EXPECT_TRUE(Camera::Main()->GetNode()->IsUnder(EventBus::Ask(EventName::GETBULLET)));
    EXPECT_FALSE(Enemy(1).IsDead());

    Game().UntilShown("resultSucessImage");
    EXPECT_TRUE(Enemy(1).IsDead());
    // Late enough for the objectives to be judged, but just before the pay: gold is unchanged and
    // the exit button cannot be used yet.
    Game().Wait(4.3f);
    EXPECT_TRUE(Shows("awardNode_1") && !Shows("awardNode_2") && Shows("awardNode_3"));
    EXPECT_EQ(Game().TextOf("award_text_2"), "Using a grenade 3 times");
    EXPECT_EQ(Profile().GoldMoney(), gold);
    EXPECT_FALSE(IsUsable("exitButtonFirst"));

    TapWhenReady("exitButtonFirst");
    Game().UntilScene("MenuScene");
    Save().LoadModeData();
    EXPECT_EQ(Save().loadLevelStatusForLevel(level), LevelData::FinishLevel);
    // Two stars for the two objectives met, the first and the third; no grenade was used for the
    // second.
    EXPECT_EQ(Save().loadLevelStarForLevel(level), 2);
    EXPECT_EQ(Save().loadLevelStatusForLevel(level + 1), LevelData::CurrentLevel);
    EXPECT_EQ(Save().LoadPlayerInfo().m_GoldMoney, gold + kGold);
    EXPECT_EQ(Save().LoadPlayerData().m_curExp, 10);
    EXPECT_EQ(Save().loadSuccessNum(), 1);
    EXPECT_EQ(GameStatistics::GetKillEnemyCount(), 0);

    // The pooled enemy can be hit again, and a worse result leaves the stars alone.
    Begin({kTarget}, Mode::NORMAL, {{"obj_3_type", "10"}});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    Shoot(Head(Enemy(1)));
    Game().UntilShown("awardNode_1");
    EXPECT_EQ(Save().loadLevelStarForLevel(level), 2);
}

// The ride hands the held-back hit on as it was, and the death throws the body: the head, which that throw leaves
// alone, is still nearly at rest on the frame of the death.
TEST_F(VictoryTest, TheKillCameraHandsOnTheHitAndPushesNothingOfItsOwn) {
    Begin({kTarget});
    EnemyModel& target = Enemy(1);
    ASSERT_TRUE(UntilLoaded(target));
    Shoot(Head(target));
    ASSERT_LT(Time::Scale(), 0.1f);
    ASSERT_TRUE(Game().WaitFor([&] { return target.IsDead(); }, 10));
    const RigidBody* head = Head(target).Get<RigidBody>();
    ASSERT_TRUE(head);
    // The limit leaves room for the body's own movement, while a push given to the head by the
    // ride would exceed it.
    EXPECT_LT(glm::length(head->Velocity()), 1.5f);
}

// A ride that ends farther than 5 m from its mark still lets the camera go: else the game would stay slowed, seen
// from the bullet.
TEST_F(VictoryTest, ARideThatEndsFarFromItsMarkStillGivesTimeBack) {
    Begin({kTarget});
    EnemyModel& target = Enemy(1);
    ASSERT_TRUE(UntilLoaded(target));
    const auto shot = Shoot(Head(target));
    ASSERT_LT(Time::Scale(), 0.1f);
    Game().Step();  // the bullet knows how far it is from the head
    const Node& bullet = *EventBus::Ask(EventName::GETBULLET);
    // A mark 20 units behind the bullet turns it away from the head, so the ride ends well beyond
    // the 5 m.
    const Vec3 behind = bullet.Position() - bullet.Forward() * 20.f;
    // The message carries the same shot as the real hit, so the enemy must still die of it when
    // the ride is over.
    EventBus::Send(EventName::BULLETTARGET, std::any(DamageHandler::MessageStu{target.GetNode(), 0, behind, shot}));
    EXPECT_TRUE(Game().WaitFor([] { return Time::Scale() == 1; }, 10));
    EXPECT_TRUE(target.IsDead());
    EXPECT_FALSE(Camera::Main()->GetNode()->IsUnder(&bullet));
    // The camera must be back under its own root, not merely free of the bullet.
    EXPECT_TRUE(Camera::Main()->GetNode()->IsUnder(Scene::Find("CameraRoot")));
}

TEST_F(VictoryTest, BonusesRaiseThePayButOnlyActivitiesAndTheBuffAreShown) {
    Begin({kTarget});
    VipManage::GetInstance().SetIsBuyVip(true);
    GlobalData::m_dropRatio = 2;
    Profile().m_battlebuffID = 605;
    Profile().m_battlebuffValue = 1;
    // Taken before the drops, so the sums below hold everything this battle gives.
    const int gold = Profile().GoldMoney(), diamonds = Profile().Diamonds(), materials = Materials();
    Drop(kMaterial, 1);
    Drop(GameDefine::LUCKBAG_ID, 3);
    Drop(GameDefine::DIAMOND_ID, 5);
    Drop(kMaterial, 3);

    Win();
    // The pay has landed by now without a tap on the exit; at 4.3 s the first test still finds the
    // gold untouched.
    Game().Wait(4.6f);
    // The board shows 1000 coins and the VIP's 20% beside them, and 1200 are paid. Of the
    // experience it shows 20 while 30 are stored.
    EXPECT_EQ(Game().TextOf("coin_value"), "1000");
    EXPECT_EQ(Game().TextOf("goldPercent/vipValue"), "+20%");
    EXPECT_EQ(Game().TextOf("expCount"), "20");
    // The two drops of the material share one cell: 1 + 3 = 4, doubled to 8. Luck bags are not
    // doubled: three dropped, three stored.
    EXPECT_EQ(Game().TextOf("SucDropItem(Clone)/num"), "8");
    EXPECT_EQ(playtest::FindAll("SucDropItem(Clone)").size(), 2u);

    EXPECT_EQ(Profile().GoldMoney(), gold + 1200);
    EXPECT_EQ(Profile().Diamonds(), diamonds + 20);
    EXPECT_EQ(Profile().P_playerData.m_curExp, 30);
    EXPECT_EQ(Materials(), materials + 8);
    EXPECT_EQ(StoredLuckBags(), 3);
}

// The strip of dropped items never cuts a cell at its edge: each is wholly in view or wholly out of it, at any shape
// of window and for as many kinds as a level can drop; and while any is out of view, the strip shows that it
// scrolls, by a rail whose mark covers what is seen of the row.
TEST_F(VictoryTest, TheDropStripShowsWholeCellsAndARailWhenMoreFollow) {
    Begin({kTarget});
    Win();
    const Node& board = *Scene::Find("resultSucessImage");
    Node& row = *board.Require("sucess_ScrollP/sucess_ScrollZ");
    const Node& strip = *board.Require("sucess_ScrollP");
    const Node& thumb = *board.Require("sucess_ScrollP/rail/thumb");
    // Every kind the first level's troops can drop, the luck bag last.
    const std::vector<int> kinds{301, 304, 307, 310, 313, 316, 319, 322, GameDefine::LUCKBAG_ID};
    for (const auto& [width, height] : kWindowSizes) {
        for (std::size_t count = 1; count <= kinds.size(); ++count) {
            SCOPED_TRACE(std::to_string(width) + " wide, " + std::to_string(count) + " kinds");
            // Walks a copy of the children, because destroying a cell changes the row's own list.
            for (Node* cell : std::vector<Node*>(row.Children())) cell->DestroyNow();
            std::vector<DropItem> drops;
            for (std::size_t n = 0; n < count; ++n) drops.push_back({kinds[n], 1});
            // Fills the board directly, so each count of kinds can be tried without another
            // battle.
            BoardParts::ListDrops(board, drops);
            Screen::SetSize(width, height);
            Ui::UpdateLayout();
            // Boxes are read only after the layout and a frame have caught up with the new size
            // and cells.
            Game().Step();

            const Box view = *Ui::ScreenBox(strip);
            // Checks that each cell is wholly in or wholly out, with a pixel of tolerance at the
            // edges, and returns how many are out.
            const auto countHidden = [&] {
                int hidden = 0;
                for (const Node* cell : row.Children()) {
                    const Box box = *Ui::ScreenBox(*cell);
                    const bool inside = box.min.x >= view.min.x - 1 && box.max.x <= view.max.x + 1;
                    const bool outside = box.min.x >= view.max.x - 1 || box.max.x <= view.min.x + 1;
                    EXPECT_TRUE(inside || outside) << "a cell is cut at " << box.min.x << ".." << box.max.x;
                    hidden += outside;
                }
                return hidden;
            };
            const int hidden = countHidden();
            // Dragged by a cell and a half, slowly or flung, it comes to rest on whole cells again.
            if (count == kinds.size()) {
                // The strip is six cells wide, so a view of 600 pixels gives a drag of 150, which
                // would leave a cell cut in half if the row did not settle.
                const float step = 1.5f * view.Size().x / 6;
                for (const float seconds : {0.6f, 0.1f}) {
                    SCOPED_TRACE(seconds);
                    // The drag is centred on the strip, half a step to either side, so the finger
                    // begins and ends inside it.
                    const engine::Vec2 from = view.Center() + engine::Vec2(step / 2, 0);
                    Game().Drag(from, from - engine::Vec2(step, 0), seconds);
                    Game().Wait(2);
                    EXPECT_GT(countHidden(), 0);
                    Game().Drag(from - engine::Vec2(step, 0), from, seconds);
                    Game().Wait(2);
                    // Called for its check on cut cells; how many are hidden after the drag back
                    // does not matter.
                    countHidden();
                }
            }
            ASSERT_EQ(row.Children().size(), count);
            EXPECT_EQ(thumb.IsActive(), hidden > 0) << hidden << " cells out of view";
            if (hidden > 0) {
                const Box mark = *Ui::ScreenBox(thumb);
                EXPECT_TRUE(view.Contains(mark.min) && view.Contains(mark.max)) << "the rail is not in view";
                // The mark's share of the rail is the share of cells in view: with nine kinds and
                // three hidden, 6/9 or about 0.67.
                EXPECT_NEAR(mark.Size().x / view.Size().x, float(count - hidden) / float(count), 0.05f);
            }
        }
    }
    // Puts back the usual window, which other tests take for granted, as the aim at 640 by 360
    // does.
    Screen::SetSize(1280, 720);
}

TEST_F(VictoryTest, ExperienceThatExactlyFillsTheBarOpensThePopUp) {
    Game().UntilScene("TitleScene");
    // The reward is just what the bar holds, read from the profile once the title scene is up.
    // Reaching the limit must count as filling it: level 2, with nothing left over.
    Begin({kTarget}, Mode::NORMAL, {{"reward_exp", std::to_string(int(Profile().m_playerData->hero_MaxEXP))}});
    Win();
    Game().UntilShown("PlayerLvUpUi(Clone)");
    EXPECT_EQ(Game().TextOf("lvBG/lvNumber"), "2");
    EXPECT_EQ(Save().LoadPlayerData().m_curExp, 0);
}

TEST_F(VictoryTest, LeavingWhileTheBarStillFillsLosesNoExperienceAndStopsAtTheTopLevel) {
    Begin({kTarget}, Mode::NORMAL, {{"reward_exp", "9999999"}});
    Win();
    // The exit is tapped without waiting for the bar, so the levels still to come must be settled
    // on the way out.
    TapWhenReady("exitButtonFirst");
    Game().UntilScene("MenuScene");

    EXPECT_EQ(Save().LoadPlayerData().m_level, 40);
    const EnergyData& energy = *EnergyMgr::Instance().m_myData;
    // The energy limit must follow the level reached: its base plus the bonus for that level.
    EXPECT_EQ(energy.m_recoverLimit, energy.m_recoverLimitBase + int(Profile().m_playerData->hero_Energy_max));
}

TEST_F(VictoryTest, OnlyTheLastOfTwoTargetsStartsTheKillCamera) {
    const WaveRow fugitive{Kind::Fugitive, 1, "41|42|43|44|45"};
    Begin({fugitive, {Kind::Fugitive, 2, "45|44|43|42|41"}, kLatecomer}, Mode::DARK_KILL);
    Shoot(Head(Enemy(1)));
    // Dead on the spot: with another target still to kill, the shot is not held back for a ride.
    EXPECT_TRUE(Enemy(1).IsDead());
    EXPECT_EQ(seen["won"], 0);

    Shoot(Head(Enemy(2)));
    // The last target's death is held back by the ride, so it is not dead yet although the shot
    // has been fired.
    EXPECT_FALSE(Enemy(2).IsDead());
    Game().UntilShown("resultSucessImage");
    EXPECT_EQ(seen["won"], 1);
    // By the time the board is up the ride has given time back, and the win was announced once
    // only.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VictoryTest, TheBossesDeathWinsThoughHisTroopsLive) {
    Begin({{Kind::Cowboy, 9, "25"}, kTarget}, Mode::BOSS);
    // The shot waits until the enemy has loaded and reached its normal state.
    ASSERT_TRUE(Until([] { return Enemy(1).Loaded() && Enemy(1).State() == EnemyModel::E_ENEMY_STATE::Normal; }));
    Wait(8);
    Shoot(Head(Enemy(1)));
    EXPECT_FALSE(Enemy(1).IsDead());
    Game().UntilShown("resultSucessImage");
    // The other enemy still stands while the victory board is up, so the win did not wait for him.
    EXPECT_FALSE(Enemy(2).IsDead());
}

TEST_F(VictoryTest, AnEndlessRunIgnoresTheLastStoryRuleAndIsScoredAndPaidWhicheverWayItEnds) {
    Begin({{Kind::Fugitive, 1, "41|45"}}, Mode::DARK_KILL);
    AttendanceManager::RunDailyResets();  // As the menu would have: the clock reads Monday.
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies);
        // Cleared on each pass, so that the week's score comes from this run alone.
        RankManager::Instance().Reset();
        BeginEndless();
        mortal = false;
        for (int number : {1, 2}) {
            EnemyModel& enemy = EndlessEnemy(number);
            Shoot(Head(enemy));
            // Dead at once means no ride: the target that would be the last in a story battle is
            // just one of many here.
            ASSERT_TRUE(enemy.IsDead()) << "no kill camera";
        }
        // A third enemy is brought on but not shot, so the run ends with two kills.
        EndlessEnemy(3);
        Drop(GameDefine::LUCKBAG_ID, 100);
        const int gold = Profile().GoldMoney(), luckBags = StoredLuckBags();

        if (dies) {
            Die();
            Game().UntilShown("resultSucessImage2", 10);
            EXPECT_TRUE(Profile().m_IsGameOver);
            EXPECT_EQ(Game().TextOf("endCounts/headCount"), "Headshot : 2");
            TapWhenReady("resultSucessImage2/ok");
        } else {
            // The other way out: the player quits from the pause menu, and must be paid as if he
            // had fallen.
            TapWhenReady("pauseButton");
            TapWhenReady("quitGame");
        }
        Game().UntilScene("loading");
        EXPECT_EQ(Profile().GoldMoney(), gold + 100);
        EXPECT_GE(StoredLuckBags(), luckBags + 100);
        // Two headshots at 20 + 150 each, 340 at the least.
        EXPECT_GE(RankManager::Instance().PlayerRankData.m_weekScore, 2 * (20 + 150));
        // Neither falling nor quitting counts an endless run as a lost battle.
        EXPECT_EQ(Save().loadFailNum(), 0);
        Game().UntilScene("MenuScene");
    }
}

TEST_F(VictoryTest, AGiftOfferAtTheWinOpensOverABoardThatHasStoredTheWin) {
    Begin({kTarget});
    Save().saveLevelStatus(level, LevelData::CurrentLevel);
    // An entry for all missions, so the offer comes up whichever level this is.
    PushManager::Instance().GetConfig(
        Value::Parse(R"({"successPush": [{"missionid": "all", "rate": 1, "payPoint": [12]}]})"));
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    Hurt(Enemy(1), 1e6f, DamageType::EnemyFireGround);
    ASSERT_TRUE(Game().WaitFor([] { return Shows("PresentModel(Clone)"); }, 30));
    Game().Wait(0.1f);

    EXPECT_TRUE(Shows("resultSucessImage"));
    EXPECT_EQ(Save().loadLevelStatusForLevel(level), LevelData::FinishLevel) << "stored before the offer is answered";
    // The offer is still unanswered, yet the pay is already on record as owed.
    EXPECT_TRUE(OwedRewards::IsOwed(OwedRewards::kVictory));
}

// The last enemy falls to a grenade still in flight as the role falls: the win came first, so his fall ends in the
// win's board, once, whether or not a revival could have been bought, and none is sold for a battle that is won.
TEST_F(VictoryTest, ABattleWonAsTheRoleFallsIsWonAndSellsNoRevival) {
    for (const bool bombed : {false, true}) {
        SCOPED_TRACE(bombed);
        Begin({kTarget});
        // Set again on each pass, since the pass before left the level finished.
        Save().saveLevelStatus(level, LevelData::CurrentLevel);
        ASSERT_TRUE(UntilLoaded(Enemy(1)));
        const int gold = Profile().GoldMoney(), wins = Save().loadSuccessNum(), losses = Save().loadFailNum();
        const int battlesLost = GlobalData::m_totalBattleFaile;

        mortal = true;
        // The order matters: the role falls first and the enemy's death follows before any frame
        // has run, so both are settled together.
        HurtRole(1e6f);
        if (bombed) EventBus::Send(EventName::NO_REBORN);
        Hurt(Enemy(1), 1e6f);
        bool offered = false;
        ASSERT_TRUE(Game().WaitFor(
            [&] {
                // Gathered over every frame of the wait, because an offer could open and close
                // again before a board shows.
                offered |= Shows("ReBornPresent(Clone)");
                // Either board ends the wait, so a wrong defeat fails the check below and not by
                // running out of time.
                return Shows("resultSucessImage") || Shows("resultFailImage");
            },
            15));
        EXPECT_FALSE(offered) << "a revival sold in a battle already won";
        EXPECT_TRUE(Shows("resultSucessImage"));
        // Long enough for the pay to land and for a fail board to open late over the victory.
        Game().Wait(4.6f);
        EXPECT_FALSE(Shows("resultFailImage"));
        EXPECT_EQ(seen["fail board"], 0);
        EXPECT_EQ(Role().Hero_CurHP(), 0) << "the role stays down";
        EXPECT_EQ(Profile().GoldMoney(), gold + kGold);
        EXPECT_EQ(Save().loadLevelStatusForLevel(level), LevelData::FinishLevel);
        EXPECT_EQ(Save().loadSuccessNum(), wins + 1);
        EXPECT_EQ(Save().loadFailNum(), losses);
        EXPECT_EQ(GlobalData::m_totalBattleFaile, battlesLost);
    }
}

TEST_F(VictoryTest, AnEndlessRunOwesItsPayFromTheFallAndARevivalCarriesTheDebtOnToBePaidOnce) {
    Begin({{Kind::Fugitive, 1, "41|45"}}, Mode::DARK_KILL);
    BeginEndless();
    mortal = false;
    EndlessEnemy(1);
    Drop(GameDefine::LUCKBAG_ID, 100);
    // The 100 bags just dropped are not in the store yet; they belong to the run until it is paid.
    const int luckBags = StoredLuckBags();

    Die();
    EXPECT_TRUE(OwedRewards::IsOwed(OwedRewards::kEndless)) << "owed as the hero falls, before the offer is answered";
    TapWhenReady("ButtonFirstReborn");
    ASSERT_TRUE(Game().WaitFor([] { return !Shows("ReBornPresent(Clone)"); }, 5));
    EXPECT_TRUE(OwedRewards::IsOwed(OwedRewards::kEndless)) << "the revival carries the debt on";
    EXPECT_EQ(StoredLuckBags(), luckBags);
    // The purchase's own board.
    for (int window = 0; window < 3; ++window) {
        Game().Wait(0.5f);
        if (const Node* closer = playtest::WindowCloser(Game())) Game().Tap(*closer);
    }

    Drop(GameDefine::LUCKBAG_ID, 50);
    EventBus::Send(EventName::ENDLESS_BOARD);  // As the run's next end would.
    TapWhenReady("resultSucessImage2/ok");
    Game().UntilScene("loading");
    // 100 from before the revival and 50 after it. Had the fall been paid as well as the end, it
    // would be 250.
    EXPECT_EQ(StoredLuckBags(), luckBags + 150) << "the whole run, once";
    EXPECT_FALSE(OwedRewards::IsOwed(OwedRewards::kEndless));
}

TEST_F(VictoryTest, ObjectivesAreJudgedByTheirOwnCounters) {
    Begin({kLatecomer});
    // Two snipers and one medic make three headshots in all, so three is met and four is not,
    // while each kind is also judged by its own count.
    GameStatistics::addHitHeadCount(2, EnemyModel::SNIPE);
    GameStatistics::addHitHeadCount(1, EnemyModel::CURE);
    GameStatistics::setMaxCommboCount(4);
    // A smaller combo must not lower the best one, so the combo objective of 4 still holds.
    GameStatistics::setMaxCommboCount(2);
    GameStatistics::setHpPercent(50);

    using M = MissionInfo;
    // Each row is a type, its value and whether it should be met. The last two types are not
    // objectives at all and must come out unmet, not as a success by default.
    const std::tuple<int, float, bool> cases[] = {{M::KillAll, 0, false},
                                                  {M::HeadShots, 3, true},
                                                  {M::HeadShots, 4, false},
                                                  {M::SniperHeadShots, 2, true},
                                                  {M::MedicHeadShots, 1, true},
                                                  {M::MedicHeadShots, 2, false},
                                                  {M::GunnerHeadShots, 1, false},
                                                  {M::Combo, 4, true},
                                                  {M::HealthLeft, 50, true},
                                                  {M::HealthLeft, 51, false},
                                                  {M::TimeLimit, 60, false},
                                                  {M::OneGun, 1, true},
                                                  {M::OneGun, 2, false},
                                                  {15, 0, false},
                                                  {-1, -1, false}};
    for (const auto& [type, value, met] : cases)
        EXPECT_EQ(M::isFinishMission(type, value), met) << type << " " << value;

    // One gun was met in the table above; a second weapon takes it away.
    GameStatistics::setOnlyUseWeapon(false);
    EXPECT_FALSE(M::isFinishMission(M::OneGun, 1));
    GameStatistics::ResetData();
    // The two sniper headshots are forgotten after the reset, so not even one is counted.
    EXPECT_FALSE(M::isFinishMission(M::SniperHeadShots, 1));
}

}  // namespace
