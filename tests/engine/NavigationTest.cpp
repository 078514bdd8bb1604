/*
 * Lets agents walk a small built scene and checks their routes, their arrival and how they treat
 * one another. Each test places agents, gives them destinations and steps frames, since a path is
 * worked out in a later frame and not in the call that asks for it. Positions are read from the
 * agent's own next position.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // The ramp leads to the deck's top at 2 m, while nothing leads to the tower's top at 3.2
        // m. The trigger zone spans the whole ground at z = -10, so a walk from z = -12 succeeds
        // only if triggers do not block the way.
        Build(R"({"NavSurface": {"size": [40, 20, 40]}, "children": [
            {"name": "ground", "BoxCollider": {"size": [40, 1, 40], "centre": [0, -0.5, 0]}},
            {"name": "wall", "position": [0, 0.5, 0], "BoxCollider": {"size": [6, 1, 2.5]}},
            {"name": "deck", "position": [12, 1, 10], "BoxCollider": {"size": [6, 2, 6]}},
            {"name": "ramp", "position": [12, 0.9, 4], "rotation": [-18.43, 0, 0], "BoxCollider": {"size": [3, 0.2, 6.4]}},
            {"name": "tower", "position": [-12, 3, 10], "BoxCollider": {"size": [5, 0.4, 5]}},
            {"name": "zone", "position": [0, 0, -10], "BoxCollider": {"size": [40, 4, 1], "trigger": true}}]})");
    }

    static NavAgent* AgentAt(const Vec3& position) {
        Node* node = Build(R"({"NavAgent": {"speed": 4}, "CapsuleCollider": {}})");
        node->SetPosition(position);
        return node->Get<NavAgent>();
    }

    // Both parts are needed: a path that stops short of an unreachable goal can also have little
    // distance left.
    static bool HasArrived(const NavAgent& agent) {
        return agent.IsPathComplete() && agent.RemainingDistance() < 0.05f;
    }
};

}  // namespace

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStandsStillOnItsDestination) {
    NavAgent* agent = AgentAt({0, 0, -12});
    const Vec3 goal{0, 0, 5};
    agent->SetDestination(goal);
    EXPECT_TRUE(agent->IsPathPending());
    EXPECT_FALSE(HasArrived(*agent));
    for (int frame = 0; frame < 330; ++frame) {
        app.Step();
        // Asking for the same goal in each frame, as game code may do, must neither make the path
        // pending again nor hold up the walk.
        agent->SetDestination(goal);
        const Vec3 at = agent->NextPosition();
        ASSERT_FALSE(agent->IsPathPending());
        // The wall's footprint: 6 by 2.5 m around the origin.
        ASSERT_FALSE(std::abs(at.x) < 3 && std::abs(at.z) < 1.25f);
        ASSERT_NEAR(at.y, 0, 0.02f);
    }
    EXPECT_TRUE(HasArrived(*agent));
    const Vec3 rest = agent->NextPosition();
    EXPECT_LT(Distance(rest, goal), 0.02f);
    EXPECT_GT(agent->GetNode()->Forward().z, 0.5f);
    app.Step();
    EXPECT_EQ(agent->NextPosition(), rest);
}

TEST_F(NavigationTest, PathsAreCompleteOnlyToReachableGround) {
    const struct {
        const char* place;
        Vec3 goal;
        bool complete;
        float endHeight;
    } cases[] = {{"up the ramp", {12, 2, 11}, true, 2},
                 {"inside the wall", {0, 0, 0}, true, 0},
                 {"on the tower", {-12, 3.2f, 10}, false, 0},
                 {"off the map", {200, 0, 0}, false, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.place);
        NavAgent* agent = AgentAt({0, 0, -5});
        agent->SetDestination(each.goal);
        app.Run(8);
        EXPECT_EQ(agent->IsPathComplete(), each.complete);
        EXPECT_EQ(HasArrived(*agent), each.complete);
        EXPECT_NEAR(agent->NextPosition().y, each.endHeight, 0.03f);
        // Removed so that it does not stand in the way of the next agent, which starts at the same
        // place.
        agent->GetNode()->DestroyNow();
    }
}

TEST_F(NavigationTest, ATeleportIsTakenUpAndSwitchingOffDropsThePath) {
    // Far off the mesh, where no path can be found; the destination given here must still hold
    // after the teleport.
    NavAgent* agent = AgentAt({-255, -255, -255});
    agent->SetDestination({10, 0, -15});
    app.Run(1);
    EXPECT_FALSE(agent->IsPathComplete());
    agent->GetNode()->SetPosition({-10, 0, -15});
    app.Run(1);
    // The way is 20 m and the speed 4 m/s, so one second would leave 16 m; the other 0.4 m allows
    // for getting up to speed.
    EXPECT_NEAR(agent->RemainingDistance(), 16.4f, 0.2f);

    agent->SetEnabled(false);
    agent->GetNode()->SetPosition({5, 0, 15});
    agent->SetEnabled(true);
    app.Run(1);
    // Exact equality: with its old destination forgotten, the agent must not move at all.
    EXPECT_EQ(agent->NextPosition(), Vec3(5, 0, 15));
}

TEST_F(NavigationTest, OncomingAgentsPassEachOtherAndACrowdStillArrives) {
    NavAgent* first = AgentAt({-5, 0, -15});
    NavAgent* second = AgentAt({5, 0, -15});
    // Each is sent to where the other stands, so they meet head-on half way.
    first->SetDestination(second->NextPosition());
    second->SetDestination(first->NextPosition());
    for (int frame = 0; frame < 240; ++frame) {
        app.Step();
        ASSERT_GT(Distance(first->NextPosition(), second->NextPosition()), 0.4f);
    }

    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(AgentAt({i - 6, 0, -6}));
    // All twelve share one goal on the far side of the wall, and each must still report its
    // arrival.
    for (NavAgent* agent : crowd) agent->SetDestination({0, 0, 3});
    app.Run(7);
    for (const NavAgent* agent : crowd) EXPECT_TRUE(HasArrived(*agent));
}
