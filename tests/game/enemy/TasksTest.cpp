// The finer points of tasks, each run on a soldier in place of his own tree.

#include <deque>

#include "FieldTest.h"
#include "engine/base/Time.h"
#include "engine/behaviour/TreeBuilder.h"
#include "game/enemy/ai/SharedTypes.h"
#include "game/enemy/turret/Cannon.h"

namespace {

using namespace game;
using engine::Vec3;

class TasksTest : public FieldTest {
protected:
    /// Gives the unit of row 1 a tree that runs the tasks once, in order, and says whether all succeeded.
    bool Run(const std::string& tasks, const std::function<void(engine::BehaviourTree&)>& prepare = {}) {
        Give(R"({"Sequence": [{"Try": [)" + tasks +
             R"(, {"Set": {"variable": "succeeded", "value": true}}]}, "Idle"]})");
        if (prepare) prepare(Tree());
        Game().Step();
        return Tree().Get<bool>("succeeded");
    }
    void Give(const std::string& root) {
        const auto document = engine::Value::Parse(R"({"root": )" + root + "}");
        engine::TreeAsset& asset = m_assets.emplace_back(*engine::TreeAsset::Load("N_NormalAi"));
        asset.variables.Set("succeeded", false);
        asset.root = engine::TreeBuilder::Read("test", document).root;
        Tree().SetAsset(&asset);
    }
    static engine::BehaviourTree& Tree() { return *Enemy(1).m_behaviorTree; }

private:
    std::deque<engine::TreeAsset> m_assets;
};

TEST_F(TasksTest, WaypointOrders) {
    enum { Up, Down, LoopUp, LoopDown, UpAndDown, Random, First, Last };
    constexpr int kOutside = -1;
    const struct {
        int order, container, from, steps, expected;
    } cases[] = {
        {Up, 0, 3, 1, 3},
        {Down, 0, 0, 1, 0},
        {LoopUp, 0, 3, 1, 0},
        {LoopDown, 0, 0, 1, 3},
        {LoopDown, 0, kOutside, 1, 3},
        {First, 1, 2, 1, 1},
        {Last, 2, 0, 1, 2},
        {Random, 3, 1, 1, 2},
        {UpAndDown, 0, kOutside, 5, 0},
        {UpAndDown, 0, kOutside, 6, 3},
        {UpAndDown, 0, kOutside, 7, 0},
    };
    Fight({{.delay = 999}});
    const auto point = [](int index) { return Vec3{index, 0, 1}; };
    for (const auto& each : cases) {
        const std::string step = R"({"SetNextPointByType": {"m_nextPointType": )" + std::to_string(each.order) +
                                 R"(, "m_PointContainerType": )" + std::to_string(each.container) + "}}";
        std::string steps = step;
        for (int i = 1; i < each.steps; ++i) steps += "," + step;
        EXPECT_TRUE(Run(steps, [&](engine::BehaviourTree& tree) {
            tree.Set("m_allTarget", SharedVec3List{point(0), point(1), point(2), point(3)});
            tree.Set("m_nextTarget", point(each.from));
        }));
        EXPECT_EQ(Tree().Get<Vec3>("m_nextTarget").x, each.expected) << step << " x" << each.steps;
    }
    for (const char* task :
         {"SetNextPointByType", "SetNextPoint", "SetFlyNextPoint", "AcMoveToNext", "SetMoveNextTarget"}) {
        EXPECT_FALSE(Run('"' + std::string(task) + '"')) << task << " without points";
    }
}

TEST_F(TasksTest, DeadlinesBeginOnceAndOneNeverBegunIsOver) {
    const std::string begin = R"({"SetAiTimeBegin": {"m_aiTime": 5}})";
    Fight({{.delay = 999}});
    EXPECT_TRUE(Run(R"("IsAiTimeOver")"));
    EXPECT_FALSE(Run(begin + "," + begin));
    EXPECT_FALSE(Run(begin + R"(, "IsAiTimeOver")"));
    EXPECT_TRUE(Run(begin + R"(, {"IsAiTimeOverBefore": {"before": 5.5}})"));
    EXPECT_FALSE(Run(R"({"IsAiTimeOverBefore": {"before": 5.5}})"));

    Enemy(1).gap_lowerlimit = Enemy(1).gap_upperlimit = 45;
    EXPECT_TRUE(Run(R"("SetCdTimeBegin")"));
    EXPECT_NEAR(Tree().Get<float>("m_cdTime") - engine::Time::Now(), 30, 0.1f);
}

TEST_F(TasksTest, TheFirstListedSkillThatIsReadyIsChosen) {
    Fight({{.delay = 999}});
    EXPECT_TRUE(Run(R"("SetCurSkillId")", [](engine::BehaviourTree& tree) {
        SharedFloatDic& ready = tree.Get<SharedFloatDic>("m_skillCdTime");
        ready["9"] = engine::Time::Now() + 10;
        ready["7"] = engine::Time::Now() - 0.1f;
        ready["3"] = 0;
    }));
    EXPECT_EQ(Tree().Get<std::string>("m_curSkillId"), "7");
    EXPECT_FALSE(Run(R"({"SetSkillId": {"m_skillNum": 4}}, "SetAllSkillCdBegin")")) << "a rifleman has no skills";
}

TEST_F(TasksTest, AModelThatRemovesItselfIsSkippedWhenTheBattleCloses) {
    Fight({{}, {}});
    Give(R"("RemoveObject")");
    Wait(0.1f);
    EXPECT_EQ(Spawner().GetEnemy("1"), nullptr);

    Fight({{}});
    Kill(Enemy(1));
    EXPECT_EQ(seen["won"], 1);
}

TEST_F(TasksTest, ATurretsWedgeIncludesItsCentreLineAndIgnoresHeight) {
    Game().Step();
    engine::Node& turret = *engine::Node::Create("up");
    turret.SetEulerAngles({-90, 0, 0});
    const auto sees = [&](Vec3 point) { return Cannon::CheckTargetInTriangleArea(turret, point, 90, 20); };
    EXPECT_TRUE(sees({0, 0, 10}));
    EXPECT_TRUE(sees({-4, 30, 5}));
    EXPECT_FALSE(sees({6, 0, 5}));
    EXPECT_FALSE(sees({0, 0, 21}));
    EXPECT_FALSE(sees({0, 0, -3}));
}

}  // namespace
