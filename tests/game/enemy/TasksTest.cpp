// The finer points of tasks, each run on a soldier in place of his own tree.

#include <deque>

#include "FieldTest.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/enemy/covers/BlindageDamage.h"
#include "game/enemy/covers/CannonDamage.h"
#include "game/enemy/scripted/BaseEnemy.h"
#include "game/enemy/turret/Cannon.h"
#include "game/player/role/RoleBehave.h"

namespace {

using namespace game;
using engine::Vec3;

// Swaps the tree of the unit of row 1 for one built from a piece of JSON, so that single tasks run
// on a real soldier in a real battle. Run covers tasks that finish within one step; for longer
// ones a test goes on waiting and then reads `succeeded` from the tree itself.
class TasksTest : public FieldTest {
protected:
    /// Gives the unit of row 1 a tree that runs the tasks once, in order, and says whether all succeeded.
    bool Run(const std::string& tasks, const std::function<void(engine::BehaviourTree&)>& prepare = {}) {
        // The Set comes last within the Try, so it is reached only if each task before it
        // succeeded. Idle then holds the tree, which keeps the tasks from running again. `tasks`
        // is a list of JSON items parted by commas, without brackets.
        Give(R"({"Sequence": [{"Try": [)" + tasks +
             R"(, {"Set": {"variable": "succeeded", "value": true}}]}, "Idle"]})");
        // Comes after the new asset is in place, so that the values land in its variables, and
        // before the step that runs the tasks.
        if (prepare) prepare(Tree());
        Game().Step();
        // Reads false for tasks still running after this one step, just as for failed ones.
        return Tree().Get<bool>("succeeded");
    }
    void Give(const std::string& root) {
        const auto document = engine::Value::Parse(R"({"root": )" + root + "}");
        // A copy of a real asset, so the variables that tasks expect are there while the loaded
        // asset stays as it was. Only its root and two variables are replaced.
        engine::TreeAsset& asset = m_assets.emplace_back(*engine::TreeAsset::Load("N_NormalAi"));
        asset.variables.Set("succeeded", false);
        asset.variables.Set("m_sceneUI", {});
        asset.root = engine::TreeBuilder::Read("test", document).root;
        Tree().SetAsset(&asset);
    }
    static engine::BehaviourTree& Tree() { return *Enemy(1).m_behaviorTree; }

private:
    // The tree is handed a pointer to its asset. A deque doesn't move its elements when it grows
    // at the end, so earlier pointers stay valid.
    std::deque<engine::TreeAsset> m_assets;
};

// A shell's kink turns about its right and up directions as the world sees them, taken in its own frame: facing
// along world forward it dips, facing back it rises, facing sideways it only rolls (or turns a little with a side
// kink). Each seed draws one of the three kinks.
TEST_F(TasksTest, AShellsKinkDependsOnWhichWayItFaces) {
    Fight({{Kind::Cannoneer}});
    const struct {
        Vec3 heading;
        // The height of a unit heading is the sine of its slope, so -0.65 to -0.45 means a dip of
        // about 27 to 41 degrees.
        float lowest, highest;  // of the kinked heading's height
    } cases[] = {
        {engine::kForward, -0.65f, -0.45f},
        {-engine::kForward, 0.45f, 0.65f},
        {engine::kRight, -0.1f, 0.1f},
        {-engine::kRight, -0.1f, 0.1f},
    };
    ResoucesLoading& pool = ResoucesLoading::Instance();
    const Vec3 from{0, 5, 0};
    for (const auto& c : cases) {
        // Twelve seeds, so that the draw among three kinks gets many chances to differ.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            engine::Node* shell = pool.Instantiate(ResoucesLoading::SHRAPNEL_ENEMY, from);
            ASSERT_TRUE(shell);
            engine::EventBus::SendTo(shell, EventName::CREATE_RPG, DamageType::EnemyExplosion, nullptr);
            // Seeded right before the shot, so that the draw made on firing depends on the seed
            // alone and a failure can be repeated.
            engine::Random::Seed(seed);
            engine::EventBus::SendTo(shell, EventName::RPG_FIRE, from + c.heading * 20.0f);
            const Vec3 heading = shell->Forward();
            EXPECT_GE(heading.y, c.lowest) << c.heading.x << "," << c.heading.z << " seed " << seed;
            EXPECT_LE(heading.y, c.highest) << c.heading.x << "," << c.heading.z << " seed " << seed;
            // However it is kinked, the shell must stay within about 41 degrees of its aim.
            EXPECT_GT(glm::dot(heading, c.heading), 0.75f) << c.heading.x << "," << c.heading.z << " seed " << seed;
            pool.Remove(shell);
        }
    }
}

TEST_F(TasksTest, CoverSlotsPastTheThirdAreTheCentreAndAMissingFirstCoverStartsAtTheFirstSlot) {
    Fight({{}});
    EnemyModel& unit = Enemy(1);
    ASSERT_TRUE(UntilLoaded(unit));
    // Replaces the covers and the claimed slots, runs the task once and returns the slots it laid
    // out. The claims are shared between units, so they are set afresh on each call.
    const auto slots = [&](const std::vector<std::string>& covers, int count, const SharedVec3List& claimed) {
        unit.attack_pos = covers;
        ClaimedSlots() = claimed;
        EXPECT_TRUE(Run(R"({"SetAiAllTarget": {"m_blindCount": )" + std::to_string(count) + "}}"));
        return Tree().Get<SharedVec3List>("m_allTarget");
    };

    // Two covers with five slots each: 0 to 4 belong to the first cover, 5 to 9 to the second.
    const SharedVec3List five = slots({"2", "3"}, 5, {});
    ASSERT_EQ(five.size(), 10u);
    // Slots 3 and 4 must equal slot 0, and 8 and 9 must equal slot 5, the first of their own
    // cover.
    for (const int repeat : {3, 4, 8, 9}) EXPECT_EQ(five[repeat], five[repeat < 5 ? 0 : 5]) << repeat;
    EXPECT_NE(five[1], five[0]);
    EXPECT_NE(five[2], five[0]);
    EXPECT_LT(IndexOf(five, Tree().Get<Vec3>("m_nextTarget")), 5) << "the start is a slot of the first cover";

    // With the first cover missing there is no slot of it to claim, so the start is the first slot of all, even
    // when another unit holds it.
    const SharedVec3List three = slots({"98", "2"}, 3, {});
    // Three slots, not six: the missing cover "98" adds none. Checked before the first slot is
    // read below.
    ASSERT_EQ(three.size(), 3u);
    // The same covers again, this time with the first slot already claimed.
    slots({"98", "2"}, 3, {three[0]});
    EXPECT_EQ(Tree().Get<Vec3>("m_nextTarget"), three[0]);
    EXPECT_EQ(unit.m_nextTarget, three[0]);
}

// A world effect begun by a unit's task shows, after its delay, even once the unit is dead.
TEST_F(TasksTest, AWorldEffectOutlivesTheUnitThatBeganIt) {
    Fight({{}});
    EnemyModel& unit = Enemy(1);
    ASSERT_TRUE(UntilLoaded(unit));
    // The task succeeds at once, although the effect itself is due half a second later.
    EXPECT_TRUE(
        Run(R"({"PlayEffect": {"m_effectName": "shieldatk", "m_destroy": 2, "m_bWorld": true, "m_delayPlay": 0.5}})"));
    Hurt(unit, 1e6f);
    // The blow works within the call, so the unit is gone before the effect is due.
    ASSERT_FALSE(unit.Loaded());
    EXPECT_FALSE(engine::Scene::Find("ef_King_shieldatk(Clone)"));
    // Past the delay of 0.5 seconds, yet well before the effect's own 2 seconds are up.
    Wait(0.6f);
    EXPECT_TRUE(engine::Scene::Find("ef_King_shieldatk(Clone)"));
}

// A claw begun by a unit that dies before it lands leaves no mark on the screen.
TEST_F(TasksTest, ADeadUnitsClawLeavesNoMark) {
    Fight({{}});
    EnemyModel& unit = Enemy(1);
    ASSERT_TRUE(UntilLoaded(unit));
    EXPECT_TRUE(Run(R"({"SetZombieAttack": {"m_hand": "LeftHand", "m_delay": 0.5}})"));
    Wait(0.6f);
    // The living unit's claw comes first, to show that the same task does leave a mark; otherwise
    // the second half would prove nothing.
    EXPECT_EQ(seen["claw mark"], 1);
    EXPECT_TRUE(Run(R"({"SetZombieAttack": {"m_hand": "LeftHand", "m_delay": 0.5}})"));
    Hurt(unit, 1e6f);
    Wait(0.6f);
    // Still the one mark from before, though the second claw's delay has passed.
    EXPECT_EQ(seen["claw mark"], 1);
}

TEST_F(TasksTest, WaypointOrders) {
    // Gives a current target that is not among the points.
    constexpr int kOutside = -1;
    const struct {
        std::string order, container;
        // The index of the current point, how many times the task runs, and the index it must end
        // on. For example, T_OrderLoopUp from 3 goes round to 0, while T_OrderUp stays at 3.
        int from, steps, expected;
    } cases[] = {
        {"T_OrderUp", "T_All", 3, 1, 3},
        {"T_OrderDown", "T_All", 0, 1, 0},
        {"T_OrderLoopUp", "T_All", 3, 1, 0},
        {"T_OrderLoopDown", "T_All", 0, 1, 3},
        {"T_OrderLoopDown", "T_All", kOutside, 1, 3},
        {"T_First", "T_ExceptFirst", 2, 1, 1},
        {"T_Last", "T_ExceptLast", 0, 1, 2},
        {"T_Random", "T_ExceptFL", 1, 1, 2},
        {"T_OrderUpAndDowm", "T_All", kOutside, 5, 0},
        {"T_OrderUpAndDowm", "T_All", kOutside, 6, 3},
        {"T_OrderUpAndDowm", "T_All", kOutside, 7, 0},
    };
    // The same battle serves all the cases, as each Run brings its own tree.
    Fight({{.delay = 999}});
    // The index is kept in x, so the result can be read back from the target's x.
    const auto point = [](int index) { return Vec3{index, 0, 1}; };
    for (const auto& each : cases) {
        const std::string step = R"({"SetNextPointByType": {"m_nextPointType": ")" + each.order +
                                 R"(", "m_PointContainerType": ")" + each.container + R"("}})";
        std::string steps = step;
        // Repeats the task within one sequence, so that its later runs build on what the earlier
        // ones left in the tree.
        for (int i = 1; i < each.steps; ++i) steps += "," + step;
        // Sets the points anew for each case, because Run installs a fresh asset.
        EXPECT_TRUE(Run(steps, [&](engine::BehaviourTree& tree) {
            tree.Set("m_allTarget", SharedVec3List{point(0), point(1), point(2), point(3)});
            tree.Set("m_nextTarget", point(each.from));
        }));
        EXPECT_EQ(Tree().Get<Vec3>("m_nextTarget").x, each.expected) << step << " x" << each.steps;
    }
    for (const char* task :
         {"SetNextPointByType", "SetNextPoint", "SetFlyNextPoint", "AcMoveToNext", "SetMoveNextTarget"}) {
        // The bare name in quotes is a task without parameters. With no points to choose from,
        // each of these must fail.
        EXPECT_FALSE(Run('"' + std::string(task) + '"')) << task << " without points";
    }
}

// The same tolerance wherever the battlefield lies.
TEST_F(TasksTest, ThePathsLastPointIsReachedWithinAHundredThousandthOfAMetre) {
    const struct {
        // The offsets have to survive rounding to float. Near 300 neighbouring values lie about
        // 0.00003 apart, so -300.0001 is still a different number from -300.
        Vec3 next, last;
        bool isLast;
    } cases[] = {
        {{50, 0, 0}, {50, 0, 0}, true},
        {{50, 0, 0}, {50.00003f, 0, 0}, false},
        {{0, 0, 0}, {0.000005f, 0, 0}, true},
        {{0, 0, 0}, {0.00002f, 0, 0}, false},
        {{400, 2, -300}, {400, 2, -300.0001f}, false},
    };
    Fight({{.delay = 999}});
    for (const auto& [next, last, isLast] : cases) {
        EXPECT_EQ(Run(R"("IsLastPoint")",
                      [&](engine::BehaviourTree& tree) {
                          tree.Set("m_nextTarget", next);
                          tree.Set("m_lastTarget", last);
                      }),
                  isLast)
            << last.x << " " << last.z;
    }
}

TEST_F(TasksTest, DeadlinesBeginOnceAndOneNeverBegunIsOver) {
    const std::string begin = R"({"SetAiTimeBegin": {"m_aiTime": 5}})";
    Fight({{.delay = 999}});
    EXPECT_TRUE(Run(R"("IsAiTimeOver")"));
    // The second begin fails while the first deadline runs, and that fails the whole list.
    EXPECT_FALSE(Run(begin + "," + begin));
    EXPECT_FALSE(Run(begin + R"(, "IsAiTimeOver")"));
    // Five seconds remain, which is less than the 5.5 asked about.
    EXPECT_TRUE(Run(begin + R"(, {"IsAiTimeOverBefore": {"before": 5.5}})"));
    // Unlike IsAiTimeOver, this one fails when no deadline was begun.
    EXPECT_FALSE(Run(R"({"IsAiTimeOverBefore": {"before": 5.5}})"));

    // Equal limits leave no spread between them. Even at 45 the deadline is expected only 30
    // seconds ahead.
    Enemy(1).gap_lowerlimit = Enemy(1).gap_upperlimit = 45;
    EXPECT_TRUE(Run(R"("SetCdTimeBegin")"));
    EXPECT_NEAR(Tree().Get<float>("m_cdTime") - engine::Time::Now(), 30, 0.1f);
}

TEST_F(TasksTest, TheFirstListedSkillThatIsReadyIsChosen) {
    Fight({{.delay = 999}});
    EXPECT_TRUE(Run(R"("SetCurSkillId")", [](engine::BehaviourTree& tree) {
        // A reference into the tree's own variables, so the entries written here are the ones the
        // task reads.
        SharedFloatDic& ready = tree.Get<SharedFloatDic>("m_skillCdTime");
        // "9" is not ready for another ten seconds, while "7" and "3" both are. The choice of "7"
        // shows that the order of listing decides, not the lowest id or the longest wait.
        ready["9"] = engine::Time::Now() + 10;
        ready["7"] = engine::Time::Now() - 0.1f;
        ready["3"] = 0;
    }));
    EXPECT_EQ(Tree().Get<std::string>("m_curSkillId"), "7");
    EXPECT_FALSE(Run(R"({"SetSkillId": {"m_skillNum": 4}}, "SetAllSkillCdBegin")")) << "a rifleman has no skills";
}

// No shipped tree names these, so nothing else would notice them breaking.
TEST_F(TasksTest, SpareTasksAnswerAsTheyShould) {
    // The two begin the same skill's cooldown but take its length from different parameters: the
    // first leaves the skill unready after the pause, the second lets it be ready.
    const std::string cooldown = R"({"SetSkillCdBegain": {"m_skillId": "1303", "m_param": "param_1"}})";
    const std::string noCooldown = R"({"SetSkillCdBegain": {"m_skillId": "1303", "m_param": "param_2"}})";
    const std::string ready = R"({"IsSkillCdTimeOver": {"m_skillId": "1303"}})";
    // Ends with its own comma, and the pause below has one on either side, so they are joined to
    // other tasks without more.
    const std::string axe = R"({"Set": {"variable": "m_curSkillId", "value": "1303"}},)";
    const std::string pause = R"(, {"Wait": {"seconds": 0.05}},)";
    // A skill whose cooldown never began is not ready. A second begin doesn't shorten one that is
    // running, as the third case shows, but once it is over a new one can begin, as the fourth
    // does.
    const std::pair<std::string, bool> cases[] = {
        {ready, false},
        {noCooldown + pause + ready, true},
        {cooldown + "," + noCooldown + pause + ready, false},
        {noCooldown + pause + ready + "," + cooldown + pause + ready, false},
        {axe + R"({"IsCurSkillIdType": {"m_skillType": 2}})", true},
        {axe + R"({"CheckSkillID": {"m_skillType": 2, "m_skillStr": "@m_curSkillId"}})", true},
        {axe + R"({"CheckSkillID": {"m_skillType": 1, "m_skillStr": "@m_curSkillId"}})", false},
        {R"({"SetActState": {"m_ActStatus": 7}}, {"IsActStete": {"m_ActStatus": 7}})", true},
        {R"({"SetAniTimeBegin": {"m_aniTime": 5}}, "IsAiTimeZero", {"Not": ["IsAniTimeOver"]})", true},
        {R"("IsAiAlwaysAim", "AcAimTime", "AcShowWeapon")", true},
    };
    Fight({{.delay = 999}});
    for (const auto& [tasks, succeeds] : cases) {
        Run(tasks);
        // Long enough for two pauses of 0.05 seconds, which Run's single step can't cover; its
        // result is therefore ignored.
        Wait(0.2f);
        EXPECT_EQ(Tree().Get<bool>("succeeded"), succeeds) << tasks;
    }

    Run(R"("SetNextTarget")");
    EXPECT_LT(engine::Distance(Tree().Get<Vec3>("m_nextTarget"), Role().GetNode()->Position()), 0.5f);
    // Without a parameter the task hides the controls; after the pause the second one shows them
    // again.
    Run(R"("SetFightUi")" + pause + R"({"SetFightUi": {"m_bVisible": true}})");
    EXPECT_FALSE(engine::Scene::Find("joyStickControl"));
    Wait(0.2f);
    EXPECT_TRUE(engine::Scene::Find("joyStickControl"));
    Run(R"("AcGameSucess")");
    EXPECT_TRUE(UntilSeen("won", 1.1f));
}

TEST_F(TasksTest, AScriptedRoleVisitsTheWayPointsAndActs) {
    Fight({{.delay = 999}});
    // Put together from JSON with just the components that the tasks below need. It starts with
    // `m_IsDead` set, which the tree's first checks rely on.
    const auto* figure = engine::Template::FromJson("test/scripted_role", engine::Value::Parse(R"({
        "template": "units/humanoid", "with": {"model": "units/hero"}, "Animator": {"controller": "role"},
        "NavAgent": {}, "BaseEnemy": {"m_IsDead": true}, "PathManager": {}, "RoleBehave": {}, "BehaviourTree": {}})"));
    engine::Node& role = *engine::Instantiate(figure, {0, 0, 10}, engine::kNoRotation);
    engine::BehaviourTree& tree = *role.Require<engine::BehaviourTree>();
    // The tree keeps a pointer to this local, so the role must be destroyed before the test
    // returns.
    const engine::TreeAsset asset = engine::TreeBuilder::Read("test", engine::Value::Parse(R"({
        "variables": {"m_allTarget": null, "m_lastTarget": null, "m_nextTarget": null, "WayIndex": 0, "m_TimeCount": 0.0},
        "root": {"Sequence": [
            "RoleInit", "IsRoleDead", {"Not": ["IsRoleDead"]}, "IsTimeOver", {"Not": ["IsTimeOver"]}, "IsRoleRun",
            {"Not": ["IsInShootRange"]}, {"Not": ["IsLastTarget"]}, {"SetNavMeshAgent": {"IsEnableAgent": true}},
            "SetRoleMoveTarget", {"RoleActByType": {"m_Acttype": 11}}, {"Until": ["IsRoleArrived"]},
            {"Not": ["IsLastTarget"]}, {"RoleActByType": {"m_Acttype": 31}}, "Idle"]}})"));
    Game().Step();
    tree.SetAsset(&asset);
    Wait(0.3f);
    const engine::Animator& animator = *role.Require<engine::Animator>();
    // The tree has got as far as the act numbered 11 and waits there to arrive. To get this far,
    // IsRoleDead and IsTimeOver must each hold once and then no longer.
    EXPECT_TRUE(animator.IsInState("RunRight"));
    EXPECT_EQ(tree.Get<SharedVec3List>("m_allTarget").size(), PathManager::FindWayPoints().size());

    const Vec3 second = role.Require<PathManager>()->GetMovePoint(1);
    ASSERT_EQ(tree.Get<Vec3>("m_nextTarget"), second);
    // Switched off so that the agent doesn't steer the role while it is put in place by hand.
    role.Require<engine::NavAgent>()->SetEnabled(false);
    // Five metres above the point, since arrival must not depend on height.
    role.SetPosition(second + engine::kUp * 5.f);
    Wait(0.3f);
    EXPECT_TRUE(animator.IsInState("crouchrightforword"));

    role.Require<RoleBehave>()->RoleSwapWeapon();
    // The swap shows at once and is over within the 0.2 seconds waited below.
    EXPECT_EQ(animator.GetInt("UpState"), 5);
    Wait(0.2f);
    EXPECT_EQ(animator.GetInt("UpState"), 0);

    // Arriving is coming within a metre along x and along z, whatever the height; it holds until a test takes it.
    BaseEnemy& body = *role.Require<BaseEnemy>();
    const struct {
        Vec3 offset;
        bool arrives;
    } points[] = {
        {{0.9f, 5, 0.9f}, true},
        {{-0.99f, -3, 0.2f}, true},
        {{1, 0, 0}, false},
        {{0.5f, 0, -1.1f}, false},
    };
    for (const auto& [offset, arrives] : points) {
        // An arrival sticks in this flag, so without the reset one success would make the later
        // points succeed too.
        body.m_IsArrived = false;
        EXPECT_EQ(body.CheckIsArrived(role.Position() + offset), arrives)
            << offset.x << "," << offset.y << "," << offset.z;
    }
    EXPECT_TRUE(body.CheckIsArrived(role.Position()));
    // Nine metres off along both axes, yet true, because the flag from the line before still
    // holds.
    EXPECT_TRUE(body.CheckIsArrived(role.Position() + Vec3{9, 0, 9}));
    // Done here, while the asset that its tree points to still exists.
    role.DestroyNow();
}

TEST_F(TasksTest, ATurretsBarrierPieceBreaksOnlyUnderThePlayersBullets) {
    Fight({{.delay = 999}});
    const engine::Node& cover = *Spawner().Blindage()->Require("blindage_2");
    engine::Node& piece = *cover.Require("break_1");
    // Removed at once, so that the piece answers blows only through the component added next.
    piece.Require<BlindageDamage>()->DestroyComponentNow();
    piece.Add<CannonDamage>();
    Game().Step();
    // The order matters: the partner's bullets must leave the piece standing for the player's to
    // break.
    for (const DamageType type : {DamageType::PartnerBullet, DamageType::PlayerBullet}) {
        // A hundred shots at most, ending early when the piece goes. The blows carry no damage, so
        // it is not their amount that breaks it.
        for (int shot = 0; shot < 100 && piece.IsActive(); ++shot) {
            engine::EventBus::SendTo(&piece, EventName::DAMAGE,
                                     std::make_shared<DamageInfo>(&Role(), type, &piece, 0.f));
        }
        Wait(0.3f);
        // Must be active after the partner's bullets and inactive after the player's.
        EXPECT_EQ(cover.Require("break_2")->IsActive(), type == DamageType::PartnerBullet);
    }
}

TEST_F(TasksTest, AModelThatRemovesItselfIsSkippedWhenTheBattleCloses) {
    // Two rows, so that a second unit is there when the first removes itself.
    Fight({{}, {}});
    Give(R"("RemoveObject")");
    Wait(0.1f);
    EXPECT_EQ(Spawner().GetEnemy("1"), nullptr);

    // Entering the new battle closes the old one, in which the model of row 1 is already missing.
    Fight({{}});
    Kill(Enemy(1));
    // Fight cleared the counts, so this win belongs to the second battle.
    EXPECT_EQ(seen["won"], 1);
}

TEST_F(TasksTest, ATurretsWedgeIncludesItsCentreLineAndIgnoresHeight) {
    Game().Step();
    engine::Node& turret = *engine::Node::Create("up");
    turret.SetEulerAngles({-90, 0, 0});
    // A wedge of 90 degrees, 45 to each side, reaching 20 metres. At a depth of 5 a point 4 to the
    // side is inside, whatever its height, and one 6 to the side is outside.
    const auto sees = [&](Vec3 point) { return Cannon::CheckTargetInTriangleArea(turret, point, 90, 20); };
    EXPECT_TRUE(sees({0, 0, 10}));
    EXPECT_TRUE(sees({-4, 30, 5}));
    EXPECT_FALSE(sees({6, 0, 5}));
    EXPECT_FALSE(sees({0, 0, 21}));
    // Near enough, but behind the turret.
    EXPECT_FALSE(sees({0, 0, -3}));
}

}  // namespace
