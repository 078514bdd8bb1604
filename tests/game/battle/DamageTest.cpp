// Hit tests, the damage formula, blasts, drums and burns.

#include "BattleTest.h"
#include "engine/scene/Template.h"
#include "game/battle/damage/Explosion.h"
#include "game/battle/damage/SimpleDamage.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/profile/gear/HeroData.h"

namespace {

using namespace engine;
using namespace game;

class DamageTest : public BattleTest {
protected:
    static Node* Place(const char* prop, Vec3 position) {
        return Instantiate(Template::Load(prop), position, kNoRotation);
    }

    // The lower and upper bounds are equal, so the damage does not vary and tests can compare
    // exact losses.
    static std::shared_ptr<ItemUseData> Charge(float range, float damage) {
        const auto item = std::make_shared<ItemUseData>();
        item->Item_range = range;
        item->Item_damage_lower = item->Item_damage_upper = damage;
        return item;
    }

    static void Explode(Vec3 place, DamageType type, const std::shared_ptr<ItemUseData>& item) {
        // The explosive has to look at some point other than its own place to have a direction;
        // one step forward will do.
        Node* explosive = Muzzle(place, place + kForward);
        explosive->Add<Explosion>()->Create(type, item);
    }

    /// Returns once the unit has run to its place and stands still.
    EnemyModel& Posted(int row) {
        EnemyModel& unit = Enemy(row);
        EXPECT_TRUE(
            Until([&] { return unit.Loaded() && Distance(unit.GetNode()->Position(), unit.m_nextTarget) < 1; }));
        Wait(0.5f);
        return unit;
    }
};

TEST_F(DamageTest, AHeadShotPassesTheHeadsDefenceAndIsMultiplied) {
    Begin({{.kind = Kind::Gunner, .places = "22"}, kLatecomer});
    EnemyModel& gunner = Posted(1);
    ASSERT_GT(gunner.Enemy_def_head(), 0);
    // Defence is subtracted before the headshot factor is applied. With no weapon bonus, a defence
    // of 5 and a factor of 2, the least would be (20 - 5) * 2 = 30.
    const float least = (20 * (1 + Role().HeroData1()->hero_total_wpn) - gunner.Enemy_def_head()) *
                        Role().WeaponData()->headshot_damage;

    Shoot(Head(gunner), 20);
    // The window runs from the least damage to about 2 above it: for a least of 30, losses from
    // 29.99 to 32.01 pass.
    EXPECT_NEAR(gunner.enemy_HP - gunner.Enemy_CurrentHp(), least + 1, 1.01f);
}

TEST_F(DamageTest, AWallAShieldOrDeathStopsTheHit) {
    Begin({kTarget, kLatecomer});
    EnemyModel& soldier = Posted(1);

    Node* roof = Node::Create("roof");
    // The roof is 1 above the head while Shoot fires from 2 above the part, so it lies in the
    // bullet's way.
    roof->SetPosition(Head(soldier).Position() + kUp);
    roof->Add<BoxCollider>();
    EXPECT_EQ(Shoot(Head(soldier))->m_hit->Part(), roof);
    // Removed at once, so that it cannot stop the shots that follow in the same frame.
    roof->DestroyNow();

    Spawner().SetActiveEnemyStatu(1);
    EXPECT_TRUE(Shows("wudi"));
    Shoot(Head(soldier));
    EXPECT_EQ(soldier.Enemy_CurrentHp(), soldier.enemy_HP);
    Spawner().SetActiveEnemyStatu(0);
    EXPECT_FALSE(Shows("wudi"));

    Shoot(Head(soldier));
    // A second shot at the same head must not count as another kill.
    Shoot(Head(soldier));
    EXPECT_EQ(seen["kill"], 1);
}

TEST_F(DamageTest, AHitWhileTheRoleIsDownIsLostAndLeavesHimMortal) {
    Begin({kTarget, kLatecomer});
    const int health = Role().Hero_CurHP();
    const auto state = Profile().m_gameState;

    // Only the game state says that the role is down; his health is untouched. The state is put
    // back before the check, and the blow of 5 then shows that the lost hit left him neither hurt
    // nor immune.
    Profile().m_gameState = GameDefine::E_GameState::E_Dead;
    HurtRole(1e6f);
    Profile().m_gameState = state;
    EXPECT_EQ(Role().Hero_CurHP(), health);

    HurtRole(5);
    EXPECT_EQ(Role().Hero_CurHP(), health - 5);
}

TEST_F(DamageTest, AGrenadeStrikesEachEnemyOnceByTheLevelsFactorAndSparesTheRole) {
    Begin({kTarget, kLatecomer}, Mode::NORMAL, {{"items_multiply", "1.5"}});
    EnemyModel& soldier = Posted(1);
    const int health = Role().Hero_CurHP();

    Explode(soldier.GetNode()->Position(), DamageType::PlayerExplosion, Charge(50, 20));
    // 20 from the charge times the level's 1.5 is 30. A second strike by the same blast would make
    // it 60.
    EXPECT_FLOAT_EQ(soldier.enemy_HP - soldier.Enemy_CurrentHp(), 30);
    EXPECT_EQ(Role().Hero_CurHP(), health);

    EXPECT_TRUE(Shows("ef_huojiantong_baozha(Clone)"));
    Wait(5.1f);
    EXPECT_FALSE(Shows("ef_huojiantong_baozha(Clone)"));
}

TEST_F(DamageTest, ADrumKillsItsNeighboursButNotTheNextDrumAndComesBack) {
    Begin({kTarget, kLatecomer});
    EnemyModel& soldier = Posted(1);
    const Vec3 feet = soldier.GetNode()->Position();
    // The drum is 2 from the soldier and only 1 from the next drum, so the next one survives by
    // rule and not by distance.
    const Node& drum = *Place("arena/oil_drum", feet + kRight * 2.f);
    const Node& next = *Place("arena/oil_drum", feet + kRight * 3.f);
    const Node& crate = *Place("arena/crate", feet - kRight * 3.f);
    Listen(EventName::SHAKECAMERA, [this] { ++seen["shake"]; });

    Shoot(crate);
    EXPECT_TRUE(crate.Require<SimpleDamage>()->isDie());
    // A broken crate must not count towards the oil drum mission.
    EXPECT_FALSE(MissionInfo::isFinishMission(MissionInfo::OilDrums, 1));

    Shoot(drum);
    EXPECT_EQ(seen["shake"], 1);
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_FALSE(next.Require<SimpleDamage>()->isDie());
    EXPECT_TRUE(MissionInfo::isFinishMission(MissionInfo::OilDrums, 1));
    // A spent drum no longer stops bullets, so the shot goes on to something else.
    EXPECT_NE(Shoot(drum)->m_hit->Part(), &drum);

    EventBus::Send(EventName::NEWLEVEL);
    Shoot(drum);
    EXPECT_EQ(GameStatistics::GetCrateCount(), 2);
}

TEST_F(DamageTest, ABurnHurtsTheRoleEverySecondAndLeavesTheBlastWholeForOthers) {
    Begin({{.delay = 999, .person = Kind::Civilian, .personPlaces = "22"}}, Mode::SAVE_PEOPLE);
    ASSERT_TRUE(UntilLoaded(Person(1)));
    const auto acid = Charge(100, 20.5f);
    // The id is taken from a row that exists in the skill table, so the burn's damage can be set
    // in that same row below.
    acid->Item_ID = boss_skill::Instance().DataList().front().cells.front();
    acid->Shot_time = 3;
    acid->Shot_gap = 1;
    // Each tick of the burn costs 4. It lasts 3 s with a gap of 1 s, which makes three ticks.
    SetCell(boss_skill::Instance(), acid->Item_ID, "param_3", "4");
    const int health = Role().Hero_CurHP();

    Explode(Role().GetNode()->Position(), DamageType::ZombieExplosion, acid);
    // The role's health is a whole number, so he loses 21 to a blast of 20.5. The civilian below
    // loses the exact 20.5.
    EXPECT_EQ(Role().Hero_CurHP(), health - 21);
    // Waits beyond the 3 s of the burn, so a fourth tick would show. The whole loss is 21 + 12 =
    // 33.
    Game().Wait(5);
    EXPECT_EQ(Role().Hero_CurHP(), health - 21 - 3 * 4);
    EXPECT_FLOAT_EQ(Person(1).enemy_HP - Person(1).Enemy_CurrentHp(), 20.5f);
}

}  // namespace
