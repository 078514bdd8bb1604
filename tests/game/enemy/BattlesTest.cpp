// Waves, deaths, battle rules and the reuse of pooled units, in whole battles.

#include "FieldTest.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/effects/SimpleBullet.h"
#include "game/core/GlobalData.h"
#include "game/core/PauseGameManager.h"
#include "game/enemy/covers/BlindageDamage.h"
#include "game/enemy/turret/Cannon.h"
#include "game/menu/tutorial/LevelBoosAk.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Gear.h"
#include "playtest/Shortcuts.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/TutorialFollower.h"

namespace {

using namespace game;
using engine::EventBus::Send;
namespace Scene = engine::Scene;

// A unit is limp when physics moves its body. The first rigid body found beneath it speaks for the
// others, inactive ones included, so the unit must have at least one.
bool IsLimp(const EnemyModel& unit) {
    return !unit.GetNode()->GetInChildren<engine::RigidBody>(engine::Search::IncludeInactive)->IsKinematic();
}

bool DialShows() {
    return Scene::Find("CountDownView(Clone)") != nullptr;
}

using WaveTest = FieldTest;

TEST_F(WaveTest, GroupsFollowTheDeathsAndThreeBattlesInARowPlayAlike) {
    const auto row = [](int wave, int left) { return WaveRow{.wave = wave, .left = left}; };
    std::set<const EnemyModel*> models;
    for (int battle = 0; battle < 3; ++battle) {
        SCOPED_TRACE(battle);
        Fight({row(1, 0), row(1, 0), row(2, 1), row(2, 1), row(2, 0), row(3, 0)});
        for (int id = 1; id <= 6; ++id) models.insert(&Enemy(id));
        ASSERT_TRUE(Until([] { return StateOf(Enemy(1)) == 11 && StateOf(Enemy(2)) != 2; }));
        EXPECT_NE(Enemy(1).m_nextTarget, Enemy(2).m_nextTarget);
        EXPECT_FALSE(IsLimp(Enemy(1)));

        // `left` is the number of living enemies of the wave before at which a row is released.
        // The first death leaves one of wave 1, which brings rows 3 and 4: 1 + 2 = 3. The second
        // leaves none, which brings row 5: 2 + 1 = 3. Row 6 waits until wave 2 is dead, so the
        // fifth death still leaves one.
        const int aliveAfter[] = {3, 3, 2, 1, 1, 0};
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(seen["won"], 0);
            Kill(Enemy(id));
            EXPECT_TRUE(IsLimp(Enemy(id)));
            EXPECT_EQ(Spawner().GetAvtiveEnemyCount(), aliveAfter[id - 1]) << "after row " << id;
        }
        EXPECT_EQ(seen["won"], 1);
        EXPECT_EQ(seen["kill"], 6);
    }
    // Three battles of six rows ask for 18 units, but the set holds each model once, however often
    // it is reused.
    EXPECT_LE(models.size(), 8u) << "the models made in advance are enough";
}

TEST_F(WaveTest, AHitMakesASoldierFlinchAndACorpseFallsAndGoes) {
    // The second row is too late to take part. It only keeps the battle from being won while the
    // corpse is watched.
    Fight({{}, {.delay = 999}});
    EnemyModel& soldier = Enemy(1);
    ASSERT_TRUE(Until([&] { return StateOf(soldier) == 11; }));
    Hurt(soldier, 5);
    Wait(0.3f);
    EXPECT_TRUE(soldier.m_animator->IsInState("heavy6", 2));
    EXPECT_TRUE(Until([&] { return StateOf(soldier) != 7; }, 1));

    Kill(soldier);
    Wait(2.5f);
    Picture("corpse");
    // The body must lie between -0.4 and 1.2 in height, so neither one left hanging in the air nor
    // one fallen through the ground passes.
    EXPECT_NEAR(soldier.m_hitPoint->GetNode()->Position().y, 0.4f, 0.8f);
    Wait(2);
    EXPECT_EQ(soldier.GetNode()->Position(), EnemyModel::kParked);
}

TEST_F(WaveTest, ADroneBlowsUpWhereItDiesAndLeavesTheBlastBehind) {
    Fight({{Kind::Drone, 10, "31"}});
    EnemyModel& drone = Enemy(1);
    ASSERT_TRUE(UntilLoaded(drone));
    // Looked up while the drone lives, because after its death the blast is no longer beneath it
    // and this search would not find it.
    engine::Node* blast = drone.GetNode()->FindDescendant("ef_m009_uav_idle(Clone)");
    ASSERT_TRUE(blast);
    Wait(1);
    Kill(drone);
    EXPECT_TRUE(blast->IsActive());
    EXPECT_FALSE(blast->IsUnder(drone.GetNode())) << "the blast stays in the world while the wreck goes";
    const engine::Vec3 where = blast->Position();
    Wait(4.5f);
    EXPECT_EQ(drone.GetNode()->Position(), EnemyModel::kParked);
    EXPECT_EQ(blast->Position(), where);
}

TEST_F(WaveTest, PooledEnemiesCanBeShotWithTheFireButtonBattleAfterBattle) {
    // The second round meets units that the first has already killed and put away.
    for (int battle = 0; battle < 2; ++battle) {
        // Straight ahead and without covers to run to, so that aim assist is enough.
        Fight({{Kind::Gunner, 9, "-1"}});
        Wait(2);
        Game().Press("fireButton");
        ASSERT_TRUE(Until([] { return Enemy(1).IsDead(); }));
        Game().Release("fireButton");
        ASSERT_TRUE(Until([] { return engine::Time::Scale() == 1; })) << "the kill camera ends";
        EXPECT_EQ(seen["won"], 1);
    }
}

TEST_F(WaveTest, AReusedModelTakesAllOfItsNewRow) {
    // Keeps the drone's model for the second battle, where a rocket drone is to take it over.
    KeepBetweenBattles(Kind::Drone);
    Fight({{Kind::Gunner}, {Kind::Drone, 10, "31"}});
    const EnemyModel* drone = &Enemy(2);
    const float armour = Enemy(1).Enemy_def_body();
    Kill(Enemy(2));

    Fight({{.kind = Kind::Gunner, .tier = 9}, {.kind = Kind::Gunner, .tier = 9}, {Kind::RocketDrone, 10, "31"}});
    // Both gunners are compared with the armour of the lower tier, so it does not matter which of
    // them got the model used before.
    EXPECT_GT(Enemy(1).Enemy_def_body(), armour);
    EXPECT_GT(Enemy(2).Enemy_def_body(), armour);
    // Without the same model, the checks below would say nothing about what a reused one takes
    // from its row.
    ASSERT_EQ(&Enemy(3), drone);
    EXPECT_TRUE(UntilSeen("rocket warning"));
    EXPECT_TRUE(drone->GetNode()->FindDescendant("Laser2(Clone)"));
}

TEST_F(WaveTest, AnEnemyKilledByFireIsNoKillButClearsTheLevel) {
    Fight({{}});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    // The death counts for clearing the wave, but this type of damage is not credited to the
    // player as a kill.
    Hurt(Enemy(1), 1e6f, DamageType::EnemyFireGround);
    EXPECT_EQ(seen["won"], 1);
    EXPECT_EQ(seen["kill"], 0);
}

TEST_F(WaveTest, EnemyFireBreaksThePlayersCoverAndANewLevelMendsIt) {
    Fight({{Kind::Gunner, 2, "3"}}, Mode::NORMAL, {{"player_move_point", "2"}, {"player_blindageHP", "30"}});
    const engine::Node& cover = *Scene::Find("barrier_shiTou");
    // Counts the parts of the cover that are still active. A broken part drops out of the count,
    // and a whole cover has six.
    const auto standing = [&] { return cover.GetAllInChildren<BlindageDamage>().size(); };
    EXPECT_TRUE(Until([&] { return standing() < 6; }));
    Send(EventName::NEWLEVEL);
    EXPECT_EQ(standing(), 6u);
}

TEST_F(WaveTest, ATurretKillsUnaidedAndAnUnknownTagIsSkipped) {
    Fight({{.spawn = 2, .places = "3"}, {.places = "1", .wave = 2}}, Mode::NORMAL,
          {{"cannon_points", "7|1"}, {"cannon_ID", "801"}});
    // Nothing in this test shoots, so the lost hit points are the turret's work.
    ASSERT_TRUE(Until([] { return Enemy(1).Enemy_CurrentHp() < Enemy(1).enemy_HP; }));
    Picture("turret");
    EXPECT_TRUE(UntilSeen("won", 60));
    // Unlike deaths by fire, those caused by a turret count as kills.
    EXPECT_EQ(seen["kill"], 2);
}

TEST_F(WaveTest, ALevelWhoseTurretListBeginsWithNoneHasNoTurrets) {
    // The leading -1 means no turrets at all, even though a point and an ID follow it.
    Fight({{}}, Mode::NORMAL, {{"cannon_points", "-1|1"}, {"cannon_ID", "801"}});
    const auto turrets = Scene::Find("cannons")->GetAllInChildren<SceneCannon>(engine::Search::IncludeInactive);
    // Keeps the loop below from passing on an empty list. Inactive turrets are included in the
    // search, since those are the ones expected.
    ASSERT_FALSE(turrets.empty());
    for (const SceneCannon* turret : turrets) EXPECT_FALSE(turret->GetNode()->IsActive()) << turret->m_tag;
}

TEST_F(WaveTest, ALevelClearedWhileThePlayerLiesDeadIsWon) {
    Fight({{}});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    Role().ChangeHp(-99999);
    // The role must be dead before the last enemy falls, or this would be an ordinary win.
    ASSERT_TRUE(Until([] { return PlayerDataManager::GetInstance().m_IsGameOver; }, 1));
    Kill(Enemy(1));
    Game().UntilShown("resultSucessImage");
    EXPECT_EQ(seen["won"], 1);
}

TEST_F(WaveTest, UnitsWithoutPlacesOrSkillsDoNotHoldUpTheBattle) {
    Game().UntilScene("TitleScene");
    // Takes the first skill away from the unit of row 1 before its battle begins.
    SetCell(enemyAI::Instance(), "2001", "skill_1", "-1");
    Fight({{Kind::Bloater, 1, "-1"}, {Kind::Rifleman, 9, "99"}, {Kind::Drone, 9, "-1"}, {Kind::Kidnapper, 9, "-1"}});
    // Nobody attacks row 1: with neither a place nor that skill it must die by itself, and without
    // hitting the player with acid. The other three are killed by hand, which must be enough to
    // win.
    ASSERT_TRUE(Until([] { return Enemy(1).IsDead(); }));
    EXPECT_EQ(seen["hit by acid"], 0);
    for (int row : {2, 3, 4}) Kill(Enemy(row));
    EXPECT_EQ(seen["won"], 1);
}

using RuleTest = FieldTest;

// The kidnapper comes together with his hostage, who is Person(1) in the tests.
const WaveRow kKidnapping{.kind = Kind::Kidnapper, .spawn = 3, .person = Kind::Hostage, .personPlaces = "45"};
// A row that does not arrive within a test, and so keeps the battle open after the other enemies
// are dead.
const WaveRow kLatecomer{.delay = 999};

// On the ninth level the riflemen stand on rising ground behind low walls, and their shots end at the player's cover or
// the player, but for a few fired on the turn: so must their tracers, rather than stop in mid-air.
TEST_F(WaveTest, AnEnemysTracerRunsAsFarAsItsShot) {
    Game().UntilScene("TitleScene");
    playtest::Gear::Par(9).Grant();
    playtest::EnterBattle(Game(), 9);
    engine::Listener ends;
    std::set<const engine::Node*> watched;
    int tracers = 0, atThePlayer = 0;
    // Runs in each frame of the fight and listens to each enemy tracer it has not met before. The
    // set keeps a node that is found again from getting a second listener, which would count its
    // shots twice.
    const auto watch = [&] {
        for (const SimpleBullet* tracer : Scene::FindComponents<SimpleBullet>()) {
            const engine::Node* node = tracer->GetNode();
            if (!node->GetInParents<EnemyModel>() || !watched.insert(node).second) continue;
            ends.ListenOn(node, EventName::PROJECTEND, [&](engine::Vec3 end) {
                ++tracers;
                // The comparison adds 1 when the tracer ends within 2 units of the player, and 0
                // otherwise.
                atThePlayer += engine::Distance(end, Role().GetNode()->Position()) < 2;
            });
        }
    };
    watch();
    ASSERT_EQ(playtest::Fight(Game(), {.everyFrame = watch}).outcome, playtest::Outcome::Won);
    // The share below would mean little with only a few tracers.
    ASSERT_GT(tracers, 10);
    // More than four fifths must reach the player, in whole numbers: of 11 tracers, 11 * 4 / 5 =
    // 8, so at least 9.
    EXPECT_GT(atThePlayer, tracers * 4 / 5) << "of " << tracers;
}

TEST_F(RuleTest, KillingTheKidnapperClosesTheDialAndFreesTheHostage) {
    Fight({kKidnapping, kLatecomer}, Mode::SAVE_PEOPLE);
    ASSERT_TRUE(Until(DialShows));
    Kill(Enemy(1));
    Wait(0.2f);
    EXPECT_FALSE(DialShows());
    EXPECT_TRUE(Person(1).m_animator->IsInState("Cheer"));
    // Long enough for a countdown that had gone on unseen to run out and break the rule.
    Wait(20);
    EXPECT_EQ(seen["rule broken"], 0);
}

TEST_F(RuleTest, AHostageDiesOnceWhetherExecutedOrShot) {
    // In the first round nobody interferes and the countdown ends in the execution. In the second
    // she is shot while it still runs.
    for (const bool shot : {false, true}) {
        Fight({kKidnapping}, Mode::SAVE_PEOPLE);
        ASSERT_TRUE(Until(DialShows));
        if (shot) {
            // Through the collider cache, as a bullet finds her.
            ASSERT_EQ(ColliderCache::Instance().GetRootDamages(Person(1).m_hitPoint->GetNode()), Person(1).GetNode());
            Kill(Person(1));
        }
        ASSERT_TRUE(UntilSeen("fail board"));
        // Leaves time for a second report of the same death, which the counts of exactly 1 would
        // reveal.
        Wait(5);
        EXPECT_EQ(seen["rule broken"], 1);
        EXPECT_EQ(seen["fail board"], 1);
        // The next round must not begin in a paused game.
        PauseGameManager::Instance().ResumeGame();
    }
}

TEST_F(RuleTest, ABombIsDefusedByItsPlantersDeathOrEndsEverything) {
    const WaveRow bomber{Kind::Bomber, 1, "22"};
    // This battle is given up as soon as the bomb ticks, so that the next one starts from its
    // remains.
    Fight({bomber}, Mode::BUST);
    ASSERT_TRUE(Until(DialShows));

    // Left with the bomb ticking: the same model plants again.
    Fight({bomber, kLatecomer}, Mode::BUST);
    ASSERT_TRUE(Until(DialShows));
    Kill(Enemy(1));
    // Outlasts the countdown: the bomb must have gone with its planter instead of exploding later.
    Wait(20);
    EXPECT_FALSE(Scene::Find("Bomb(Clone)"));
    EXPECT_EQ(seen["no revival"], 0);

    // This time the planter is left alone. The explosion loses the battle and also rules out a
    // revival.
    Fight({bomber}, Mode::BUST);
    ASSERT_TRUE(UntilSeen("fail board"));
    EXPECT_EQ(seen["no revival"], 1);
    EXPECT_EQ(seen["won"], 0);
}

TEST_F(RuleTest, EnemiesWaitForTheEscortAtEachPointAndCanKillHim) {
    const WaveRow first{
        .spawn = 2, .places = "3", .delay = 1, .person = Kind::Escort, .personSpawn = 1, .personPlaces = "42|44"};
    Fight({first, {.kind = Kind::Gunner, .spawn = 4, .places = "7", .wave = 2, .tier = 9}}, Mode::GUARD);
    // Row 1 may appear only when the escort has reached point 42, and row 2 only at point 44. He
    // must be within 0.7 of the point when the enemy is there.
    for (const auto& [row, point] : {std::pair{1, "blindage_42"}, {2, "blindage_44"}}) {
        ASSERT_TRUE(UntilLoaded(Enemy(row)));
        EXPECT_LT(engine::Distance(Person(1).GetNode()->Position(), Scene::Find(point)->Position()), 0.7f);
        if (row != 1) continue;
        // A second activation would fill up his hit points, so the 10 taken here must still be
        // missing two seconds later.
        Hurt(Enemy(1), 10);
        Wait(2);
        EXPECT_LT(Enemy(1).Enemy_CurrentHp(), Enemy(1).enemy_HP) << "he was activated again";
        Kill(Enemy(1));
    }
    // The second enemy is left alive on purpose, and has 90 seconds to kill the escort.
    EXPECT_TRUE(UntilSeen("fail board", 90));
    EXPECT_TRUE(Person(1).IsDead());
}

TEST_F(RuleTest, AFugitiveLosesTheBattleByEscapingEachTime) {
    // The second round shows that a fugitive who has escaped once can do so again.
    for (int battle = 0; battle < 2; ++battle) {
        Fight({{Kind::Fugitive, 1, "41|42"}}, Mode::DARK_KILL);
        ASSERT_TRUE(UntilSeen("fail board", 40));
        PauseGameManager::Instance().ResumeGame();
    }
    // The latecomer has not arrived when the battle is won, so the fugitive's death alone decides
    // this mode.
    Fight({{Kind::Fugitive, 1, "41|42"}, kLatecomer}, Mode::DARK_KILL);
    Kill(Enemy(1));
    EXPECT_EQ(seen["won"], 1);
}

using BossTest = FieldTest;

TEST_F(BossTest, TheFirstKingFleesBelowATenthOfHisHp) {
    level = 1;
    KeepBetweenBattles(Kind::FirstKing);
    CSVReader& marks = levelGuide::Instance();
    // The table is emptied and filled with one row for the king, who is 1_1, that is row 1 of
    // level 1. The dictionary is refreshed last, so that lookups by ID find the new row.
    marks.DataList().clear();
    marks.Parse("\nID,enemyname,arrived,killed,fire,blood1,blood1_guide,guideKilled\n1_1,-1,-1,-1,-1,50,99,-1\n");
    marks.RefreshDataDic();
    Fight({{Kind::FirstKing, 10, "25"}}, Mode::BOSS);
    EnemyModel& king = Enemy(1);
    ASSERT_TRUE(UntilSeen("hit by blow"));

    // Taking 95 of every 100 hit points leaves 5, which is under the tenth at which he flees, but
    // does not kill him.
    Hurt(king, king.enemy_HP * 0.95f);
    ASSERT_TRUE(Until([] {
        const engine::Node* words = Scene::Find("fadeImage/Text");
        return words && words->Require<engine::Text>()->GetText() == "Shield King escaped and continued to pursue!";
    }));
    Picture("the king has fled");
    EXPECT_FALSE(king.IsDead());
    EXPECT_FALSE(SaveManager::Instance().IsGuidSpecial(GameDefine::GUID_BOSS_1_1_1)) << "stored with the win";
    Game().UntilScene("MenuScene");
    EXPECT_TRUE(SaveManager::Instance().Progress(EN_MODETYPE::E_Adventure).GetlevelIsUnlock(1));
    EXPECT_TRUE(SaveManager::Instance().IsGuidSpecial(GameDefine::GUID_BOSS_1_1_1));

    // On the second level an ordinary king takes over the same model. What made the first king
    // flee must be gone from it, or this one would escape too.
    level = 2;
    Fight({{Kind::King, 10, "25"}});
    ASSERT_EQ(&Enemy(1), &king);
    EXPECT_FALSE(king.GetNode()->Get<LevelBoosAk>());
    EXPECT_TRUE(UntilSeen("close-up")) << "his entrance plays again";
}

TEST_F(BossTest, ThePhantomsEntranceIsAShotOfTheTable) {
    Fight({{Kind::Phantom, 10, "25"}});
    ExpectEntrance(Enemy(1));
    // The camera made for the shots of the table is there, so the entrance did not come from
    // elsewhere.
    EXPECT_TRUE(Scene::Find("ConfigCamera(Clone)"));
}

TEST_F(BossTest, TheKingsShieldEndsWithHimEvenBeforeItIsUp) {
    // After 0.3 seconds the shield is not up yet, and after 2 seconds it is. The king is killed
    // once in each of these moments.
    for (const float secondsAfterGuard : {0.3f, 2.f}) {
        Fight({{Kind::King, 10, "25"}, {}});
        ASSERT_TRUE(Until([] { return Enemy(1).Loaded() && StateOf(Enemy(1)) == 21; }, 60));
        Wait(secondsAfterGuard);
        EXPECT_EQ(Enemy(2).State() == EnemyModel::E_ENEMY_STATE::Invincible, secondsAfterGuard > 1);
        Kill(Enemy(1));
        // Gives a shield that was still on its way time to appear, which it must not do once its
        // king is dead.
        Wait(2);
        EXPECT_EQ(Enemy(2).State(), EnemyModel::E_ENEMY_STATE::Normal);
        EXPECT_FALSE(Scene::Find("BossUI"));
    }
}

TEST_F(BossTest, TheStormHurtsOnlyAStandingPlayer) {
    Game().UntilScene("TitleScene");
    // With the other two skills off, the storm is what can take hit points from the player.
    for (const char* other : {"skill_1", "skill_3"}) SetCell(enemyAI::Instance(), "2201", other, "-1");
    Fight({{Kind::Abomination, 10, "25"}, kLatecomer});
    mortal = true;
    const int full = Role().Hero_CurHP();
    ASSERT_TRUE(UntilSeen("hit by storm"));
    Wait(0.5f);
    // The storm has struck, but the role is still crouching and loses nothing. The event below
    // makes him stand up.
    EXPECT_EQ(Role().Hero_CurHP(), full);
    Send(EventName::CROUCH, false);
    Wait(1);
    EXPECT_LT(Role().Hero_CurHP(), full);

    Kill(Enemy(1));
    Wait(0.1f);
    EXPECT_FALSE(Scene::Find("Storm(Clone)"));
    EXPECT_FALSE(Scene::Find("BossUI"));
}

class EndlessTest : public FieldTest {
protected:
    /// Three levels of the same rows, begun straight after an escort level.
    void BeginRun(const std::vector<WaveRow>& rows = {{}, {.wave = 2, .delay = 1}}) {
        // Fought first so that the endless run has to cope with whatever an escort level leaves
        // behind.
        Fight({{.person = Kind::Escort, .personSpawn = 1, .personPlaces = "42"}}, Mode::GUARD);
        CSVReader& levels = endless_level::Instance();
        // The level table is cut to three entries, which are then rewritten, while the table of
        // waves is emptied and refilled. Its row IDs begin with the level, so level 2 has the rows
        // 2_1 and 2_2.
        levels.DataList().resize(3);
        levels.RefreshDataDic();
        endless_level_all::Instance().DataList().clear();
        for (const std::string id : {"1", "2", "3"}) {
            SetRow(levels, id, {}, {});
            AddRows(endless_level_all::Instance(), id + "_", rows);
        }
        GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
        GlobalData::InfiniteLevelCount = 0;
        Scene::Load("PlayScene_Range");
        Game().Wait(0.1f);
        // Comes after the new scene has loaded, because the battle to be watched is the one in
        // that scene.
        WatchBattle();
    }

    // Waits for a row of the level being played: row 1 of level 2 is "2_1". The ID is fixed at the
    // call, so the level must already have changed when its first enemy is asked for. The unit may
    // not be loaded yet when it is returned.
    EnemyModel& Next(int row) {
        const std::string id = Spawner().GetLevelId() + "_" + std::to_string(row);
        if (!Until([&] { return Spawner().GetEnemy(id); })) throw playtest::Failure("no enemy " + id);
        return *Spawner().GetEnemy(id);
    }
};

TEST_F(EndlessTest, LevelsFollowOneAnotherAndNoCorpseTakesALivingEnemyAlong) {
    BeginRun();
    // After the last level the run goes back to the second, not to the first.
    for (int cleared = 0; const char* id : {"1", "2", "3", "2", "3"}) {
        ASSERT_EQ(Spawner().GetLevelId(), id);
        EnemyModel& first = Next(1);
        ASSERT_TRUE(UntilLoaded(first));
        // Long enough for a corpse of the level before to be put away, which must not hide or drop
        // the living enemy.
        Wait(4);
        EXPECT_TRUE(first.m_animator->GetNode()->IsActive());
        EXPECT_FALSE(IsLimp(first));
        Kill(first);
        Kill(Next(2));
        ++cleared;
        ASSERT_TRUE(Until([&] { return seen["new level"] == cleared; }));
    }
    // The record counts levels cleared, five here, and not the entries of the table.
    EXPECT_EQ(SaveManager::Instance().GetMaxInfinite(), 5);
}

TEST_F(EndlessTest, EveryBossOfARunIsShownEnteringAndHandsTheControlsBack) {
    std::vector<WaveRow> rows;
    // The cowboy comes first and last, so that one kind of boss has to enter twice in the same
    // run.
    for (const Kind boss : {Kind::Cowboy, Kind::Phantom, Kind::Abomination, Kind::King, Kind::Cowboy}) {
        // The size is read before the row is added, so the waves are numbered from 1 and each boss
        // waits for the death of the one before.
        rows.push_back({.kind = boss, .spawn = 10, .places = "25", .wave = static_cast<int>(rows.size()) + 1});
    }
    BeginRun(rows);
    for (int row = 1; row <= std::ssize(rows); ++row) {
        SCOPED_TRACE(row);
        ExpectEntrance(Next(row));
        Kill(Next(row));
    }
}

TEST_F(EndlessTest, AGroupReleasedWhileThePlayerLiesDeadAppearsOnRevival) {
    BeginRun();
    ASSERT_TRUE(UntilLoaded(Next(1)));
    Role().ChangeHp(-99999);
    ASSERT_TRUE(Until([] { return PlayerDataManager::GetInstance().m_IsGameOver; }, 1));
    Kill(Next(1));
    Game().UntilShown("ReBornPresent(Clone)");
    // The first death has released row 2, so its unit can be found, but it must not appear while
    // the player lies dead.
    EXPECT_FALSE(Next(2).Loaded());

    Game().Wait(1);
    Game().Tap("ButtonFirstReborn");
    Game().Wait(1);
    Game().Tap("shopSure");
    Kill(Next(2));
    EXPECT_TRUE(UntilSeen("new level"));
}

// The fall may come at any moment of the pause between two levels, and the next level may begin while the role lies
// dead: the revival hands the player the fight of that level, with the controls.
TEST_F(EndlessTest, ARoleRevivedAfterFallingBetweenLevelsTakesUpTheNextLevel) {
    for (const float fallAfter : {0.f, 1.2f}) {
        SCOPED_TRACE(fallAfter);
        // With a single row to a level, one kill ends it and starts the pause in which the role
        // falls.
        BeginRun({{}});
        Kill(Next(1));
        ASSERT_TRUE(UntilSeen("kill"));
        Wait(fallAfter);
        Role().ChangeHp(-99999);
        Game().UntilShown("ReBornPresent(Clone)");
        Game().Wait(1);
        // The first revival of a save is the cheaper one.
        Game().Tap(Scene::Find("ButtonFirstReborn") ? "ButtonFirstReborn" : "ButtonReborn");
        Game().Wait(1);
        Game().Tap("shopSure");
        // Asks for the row by its full ID, because Next would build it from the current level,
        // which may still be the first at this moment.
        EXPECT_TRUE(Until([] { return Spawner().GetEnemy("2_1") && Spawner().GetEnemy("2_1")->Loaded(); }, 15));
        EXPECT_TRUE(Until([&] { return Game().Reachable("fireButton") != nullptr; }, 15));
    }
}

}  // namespace

/// The tutorial's first level as a new player meets it, followed until the Shield King comes.
class FirstBossTest : public GameTest, public engine::Listener {
protected:
    FirstBossTest() { options.tutorial = true; }

    /// The wave row of the king once he has come, or an empty text.
    static std::string KingsRow() {
        const EnemyBornManager* spawner = EnemyBornManager::Instance();
        // Before a battle there is no spawner, and the loop ends at once with an empty text.
        for (int row = 1; spawner && row <= level_1::Instance().num(); ++row) {
            const EnemyModel* unit = spawner->GetEnemy(std::to_string(row));
            if (unit && unit->enemy_type == EnemyModel::KINGSHIELD && unit->Loaded()) return std::to_string(row);
        }
        return {};
    }
};

TEST_F(FirstBossTest, APlayerWhoHasNotHitTheKingIsWarnedOfHisStrikesBeforeTheFirst) {
    std::string row;
    // The check also stores the row it finds, so the tutorial is followed just until the king has
    // loaded.
    playtest::FollowTutorial(Game(), [&] { return !(row = KingsRow()).empty(); });
    ASSERT_FALSE(row.empty());
    const EnemyModel& king = *EnemyBornManager::Instance()->GetEnemy(row);
    // The step that teaches about the king is looked up by level and row, such as 1_7 for row 7.
    const int lesson = levelGuide::Instance().getIntById("1_" + row, "blood1_guide");
    const auto warned = [&] {
        const int step = playtest::PresentedStep();
        // A step of 0 means that none is on the screen. Otherwise the one shown must be started by
        // the king's lesson.
        return step != 0 && guide::Instance().getIntById(step, "conditions_start") == lesson;
    };
    int blows = 0;
    const game::PlayerData& role = *engine::EventBus::Ask(EventName::GETPLAYERDATA);
    ListenOn(role.GetNode(), EventName::DAMAGE,
             [&](const std::shared_ptr<DamageInfo>& damage) { blows += damage->m_type == DamageType::EnemyAxe; });

    // The player stays behind his cover and does nothing, which cover does not shield him from.
    ASSERT_TRUE(Game().WaitFor([&] { return warned() || blows > 0; }, 30));
    EXPECT_TRUE(warned());
    EXPECT_EQ(blows, 0);
    // He has lost nothing, so the warning did not depend on the player hitting him.
    EXPECT_EQ(king.Enemy_CurrentHp(), king.enemy_HP);
}
