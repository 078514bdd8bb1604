/*
 * Checks tweens by stepping whole frames and then comparing the node and a call counter with the
 * expected values. The tests share a fixture holding one node and a counting callback; googletest
 * builds it afresh for each test, so `calls` starts at 0. Durations become frame counts at 60
 * frames to the second: a tween of 0.5 s is still running after 29 steps and ends on the 30th.
 */
#include "UiTest.h"
#include "engine/base/Time.h"
#include "engine/services/Tweens.h"

using namespace engine;

namespace {

class TweenTest : public UiTest {
protected:
    Node& node = *Node::Create("moved");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, TweensOfOneTargetRunSideBySideAndEndExactly) {
    for (int i = 0; i < 3; ++i) Tweens::MoveLocalX(node, 0.7f, 0.5f).OnComplete(count);
    Step(29);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node.LocalPosition().x, 0.7f);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, EachStepOfASequenceStartsFromWhereTheLastEnded) {
    Tweens::Sequence(node)
        .Then(Tweens::MoveLocalY(node, 2, 0.5f).Relative())
        .With(Tweens::Scale(node, 3, 0.25f))
        .ThenWait(0.5f)
        .Then(Tweens::MoveLocalY(node, -1, 0.5f).Relative().Eased(Ease::Linear))
        .OnComplete(count);
    Step(20);
    EXPECT_EQ(node.LocalScale().x, 3);
    Step(55);
    // Frame 75 is 1.25 s in: the first move reached 2 at 0.5 s, the wait ended at 1 s, and the
    // second move is halfway from 2 to 1.
    EXPECT_NEAR(node.LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_EQ(calls, 0);
    Tweens::Complete(node);
    EXPECT_EQ(node.LocalPosition().y, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, APathIsFollowedByDistanceAndTurnsTakeTheShortWay) {
    node.SetEulerAngles({0, 350, 0});
    Tweens::Path(node, {{1, 0, 0}, {1, 3, 0}}, 1).Eased(Ease::Linear);
    Tweens::Rotate(node, {0, 30, 0}, 1).Eased(Ease::Linear);
    Step(30);
    // The path is 1 + 3 = 4 long, so half the time covers 2: one along x, then one up.
    EXPECT_VEC2(node.Position(), 1, 1);
    // The short way from 350 to 30 is +40, so halfway is 370, which reads as 10.
    EXPECT_NEAR(node.EulerAngles().y, 10, 0.01f);
}

TEST_F(TweenTest, TweensStandWhileTimeStands) {
    Time::SetScale(0);
    Tweens::MoveLocalX(node, 1, 0.1f).OnComplete(count);
    Step(10);
    EXPECT_EQ(node.LocalPosition().x, 0);
    Time::SetScale(1);
    Step(10);
    EXPECT_EQ(node.LocalPosition().x, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PausedKilledAndOrphanedTweensNeverComplete) {
    Node& killed = *Node::Create("killed");
    Node& doomed = *Node::Create("doomed");
    for (Node* target : {&node, &killed, &doomed}) Tweens::Scale(*target, 2, 0.1f).OnComplete(count);
    Tweens::Pause(node);
    Tweens::Kill(killed);
    doomed.Destroy();
    Step(10);
    EXPECT_EQ(calls, 0);
    Tweens::Resume(node);
    Step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ACompletionMayKillEverythingAndStartAnew) {
    // Both tweens last 6 frames, and this one's completion has to kill the other before that one
    // completes. The move begun here needs about 6 frames more, well within the 20.
    Tweens::Scale(node, 2, 0.1f).OnComplete([this] {
        Tweens::KillAll();
        Tweens::MoveLocalX(node, 5, 0.1f);
    });
    Tweens::Scale(node, 2, 0.1f).OnComplete(count);
    Step(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node.LocalPosition().x, 5);
}

}  // namespace
