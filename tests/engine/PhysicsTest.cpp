/*
 * Checks casts, overlaps, contacts and rigid bodies against distances worked out by hand. Query
 * tests build colliders and ask at once, mostly without running a frame, because queries have to
 * see the scene as it is now. Motion tests run frames and look at where bodies end up, and the
 * ragdoll test goes back and forth between animation and physics on one figure. Where a test tries
 * several shapes in turn, it destroys each before building the next, so that casts meet just the
 * one in question.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The centre lies half the thickness below the node, which puts the surface exactly at y = 0.
constexpr const char* kGround = R"({"BoxCollider": {"size": [200, 1, 200], "centre": [0, -0.5, 0]}})";
constexpr const char* kFigure = R"({"template": "units/humanoid", "with": {"controller": "test/walker"}})";

// Writes all callbacks into one string, so a test compares their order and number together.
struct ContactLog : Component {
    void OnTriggerEnter(const Contact& contact) override { seen += "enter " + contact.other->Tag() + ";"; }
    void OnTriggerExit(const Contact& contact) override { seen += "exit " + contact.other->Tag() + ";"; }
    void OnCollision(const Contact& contact) override { seen += "hit " + contact.other->Tag() + ";"; }

    std::string seen;
};

// Turns a miss into a word, so hits and misses can be compared in the same way.
std::string NameOf(const std::optional<CastHit>& hit) {
    return hit ? hit->collider->GetNode()->Name() : "nothing";
}

void SetKinematic(Node& figure, bool kinematic) {
    for (RigidBody* body : figure.GetAllInChildren<RigidBody>()) body->SetKinematic(kinematic);
}

using PhysicsTest = EngineTest;

}  // namespace

TEST_F(PhysicsTest, CastsAreExactNearAndFar) {
    const struct {
        const char* json;
        // Distance from the origin to the surface along z, after scale and rotation. The second
        // box is 0.1 wide, scaled by 4 to 0.4 and turned to face the cast, which leaves 0.2.
        float surface;
    } shapes[] = {{R"({"BoxCollider": {"size": [70, 3, 0.2]}})", 0.1f},
                  {R"({"BoxCollider": {"size": [0.1, 1, 1]}, "rotation": [0, 90, 0], "scale": [4, 1, 1]})", 0.2f},
                  {R"({"SphereCollider": {"radius": 0.1}, "scale": 1.5})", 0.15f},
                  {R"({"CapsuleCollider": {"radius": 0.06, "height": 0.4}})", 0.06f}};
    for (const auto& shape : shapes) {
        Node* node = Build(shape.json);
        for (const float away : {1.0f, 500.0f}) {
            for (const float radius : {0.0f, 0.01f, 0.5f}) {
                SCOPED_TRACE(testing::Message() << shape.json << " from " << away << " radius " << radius);
                // The direction has length 2 on purpose: distances must come out in world units
                // and not in multiples of it.
                const auto hit = Physics::CastSphere({0, 0, -away}, radius, {0, 0, 2}, 1000);
                ASSERT_TRUE(hit);
                // The sphere's centre travels until its skin touches: from 1 m away, with surface
                // 0.1 and radius 0.5, that is 0.4. The hit point is on the shape itself, so the
                // radius does not enter the next check.
                EXPECT_NEAR(hit->distance, away - shape.surface - radius, 0.003f);
                EXPECT_NEAR(hit->point.z, -shape.surface, 0.003f);
                EXPECT_LT(Angle(hit->normal, -kForward), 3);
                // Ending 0.01 before the touch must find nothing, which makes the reach a strict
                // limit.
                EXPECT_FALSE(Physics::CastSphere({0, 0, -away}, radius, kForward, hit->distance - 0.01f));
            }
        }
        node->DestroyNow();
    }
}

TEST_F(PhysicsTest, GlancingRaysFindAWideFloor) {
    Build(kGround);
    for (float reach = 1; reach < 95; reach += 0.7f) {
        // The angle grows along with the reach, so the targets spiral out over the floor in many
        // directions.
        const Vec3 target{reach * std::sin(reach), 0, reach * std::cos(reach)};
        const auto hit = Physics::CastRay(kUp * 1.5f, target - kUp * 1.5f, 1000);
        ASSERT_TRUE(hit) << reach;
        // The allowance grows with distance, to about 0.2 at the far end, where the ray meets the
        // floor at less than one degree and a small error in height shifts the point a long way.
        EXPECT_LT(Distance(hit->point, target), 0.01f + reach / 500) << reach;
        EXPECT_LT(Angle(hit->normal, kUp), 3) << reach;
    }
}

TEST_F(PhysicsTest, MeshAndFittedCollidersTakeTheModelsShape) {
    Node* exact = Build(R"({"model": "units/rifleman", "MeshCollider": {}})");
    const Vec3 besideHead{0.25f, 1.7f, -5};
    // The same line beside the head misses the mesh, touches it as a sphere of radius 0.2, and
    // later hits the fitted box, which also fills the empty corners around the figure.
    EXPECT_TRUE(Physics::CastRay({0, 1.3f, -5}, kForward, 10));
    EXPECT_FALSE(Physics::CastRay(besideHead, kForward, 10));
    EXPECT_TRUE(Physics::CastSphere(besideHead, 0.2f, kForward, 10));
    EXPECT_EQ(Physics::Overlap({0, 2, 0}, 0.5f).size(), 1u);
    exact->DestroyNow();
    Build(R"({"model": "units/rifleman", "BoxCollider": {"fit": true}})");
    EXPECT_TRUE(Physics::CastRay(besideHead, kForward, 10));
    EXPECT_FALSE(Physics::CastRay({0, 2, -5}, kForward, 10));
}

TEST_F(PhysicsTest, QueriesSeeLayersSwitchesAndMovesAtOnce) {
    Node* root = Build(R"({"children": [{"name": "far", "position": [0, 0, 9], "BoxCollider": {}, "layer": "UI"},
                                        {"name": "near", "position": [0, 0, 3], "SphereCollider": {}}]})");
    EXPECT_EQ(NameOf(Physics::CastRay(kZero, kForward, 20)), "near");
    EXPECT_EQ(NameOf(Physics::CastRay(kZero, kForward, 20, 1 << LayerIndex("UI"))), "far");
    // Both surfaces are 2.5 from this point, so radius 2.6 reaches the two of them and 2.4
    // neither.
    EXPECT_EQ(Physics::Overlap({0, 0, 6}, 2.6f).size(), 2u);
    EXPECT_EQ(Physics::Overlap({0, 0, 6}, 2.4f).size(), 0u);

    // No frame runs between a change and the query after it; switching off and moving the parent
    // have to count immediately.
    root->Find("near")->Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(NameOf(Physics::CastRay(kZero, kForward, 20)), "far");
    root->SetPosition({50, 0, 0});
    EXPECT_EQ(NameOf(Physics::CastRay(kZero, kForward, 20)), "nothing");
    EXPECT_EQ(NameOf(Physics::CastRay({50, 0, 0}, kForward, 20)), "far");
}

TEST_F(PhysicsTest, WhatACastStartsInIsIgnoredUnlessAskedFor) {
    for (const char* shape : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        SCOPED_TRACE(shape);
        Node* node = Build(std::string("{\"") + shape + "\": {}}");
        for (const Vec3& inside : {kZero, Vec3(0, 0.1f, -0.3f)}) {
            // The far wall is not reported either: a shape that contains the start is left out of
            // the cast altogether. Overlap still finds it.
            EXPECT_FALSE(Physics::CastRay(inside, kForward, 5));
            EXPECT_FALSE(Physics::CastSphere(inside, 0.01f, kForward, 5));
            EXPECT_TRUE(Physics::CastSphere(inside, 0.01f, kForward, 5, Physics::kEveryLayer, Physics::AtStart::Hit));
            EXPECT_EQ(Physics::Overlap(inside, 0.01f).size(), 1u);
        }
        node->DestroyNow();
    }
}

TEST_F(PhysicsTest, HitCollidersFollowBones) {
    Node* figure = Build(kFigure);
    figure->SetPosition({7, 0, 20});
    for (int frame = 0; frame < 40; ++frame) {
        app.Step();
        // A point 0.3 m down the shin in the bone's own space, so the ray aims at where the
        // animation has put the leg in this frame.
        const Vec3 shin = figure->FindDescendant("shin_r")->ToWorldPoint({0, -0.3f, 0});
        EXPECT_EQ(NameOf(Physics::CastRay(shin + kRight * 5.0f, -kRight, 10)), "shin_r");
    }
    EXPECT_EQ(Physics::Overlap(figure->Position(), 3).size(), 11u);
}

TEST_F(PhysicsTest, AFallingBodyReportsTriggersAndContacts) {
    Register<ContactLog>("ContactLog");
    Build(kGround)->SetTag("ground");
    Build(R"({"tag": "zone", "position": [0, 3, 0], "BoxCollider": {"trigger": true}})");
    Node* ball =
        Build(R"({"position": [0, 5, 0], "SphereCollider": {"radius": 0.2}, "RigidBody": {}, "ContactLog": {}})");
    app.Run(3);
    // The ball rests on the ground for the remaining time, yet the contact is reported once.
    EXPECT_EQ(ball->Get<ContactLog>()->seen, "enter zone;exit zone;hit ground;");
    EXPECT_NEAR(ball->Position().y, 0.2f, 0.02f);

    ball->SetPosition({9, 4, 0});
    app.Run(0.5f);
    // Half a second of free fall is about 1.2 m, from 4 to 2.8. Speed left over from before the
    // move would show here.
    EXPECT_LT(Distance(ball->Position(), {9, 2.8f, 0}), 0.1f);
}

TEST_F(PhysicsTest, ABlastFallsOffWithDistanceAndSparesKinematicBodies) {
    auto* body = Build(R"({"position": [4, 0, 0], "SphereCollider": {}, "RigidBody": {"mass": 2}})")->Get<RigidBody>();
    body->ApplyBlast(1000, kZero, 10, 3);
    // Lowering the blast's centre by 3 places it at (0, -3, 0), so the push runs along (4, 3, 0),
    // which is (0.8, 0.6, 0) at unit length. The velocity is there at once, without a frame.
    EXPECT_LT(Distance(body->Velocity(), Vec3(0.8f, 0.6f, 0) * 6.0f), 0.01f);
    body->SetKinematic(true);
    body->ApplyImpulse(kUp);
    app.Run(1);
    // Neither the speed from the blast, nor gravity, nor the impulse may move a kinematic body.
    EXPECT_EQ(body->GetNode()->Position(), Vec3(4, 0, 0));
}

TEST_F(PhysicsTest, AFallIsSmoothInSlowMotion) {
    Node* ball = Build(R"({"SphereCollider": {}, "RigidBody": {}})");
    Time::SetScale(0.01f);
    for (int frame = 0; frame < 200; ++frame) {
        const float before = ball->Position().y;
        app.Step();
        // At a hundredth of normal speed, a body shown only at whole physics steps would stand
        // still for many frames, so each frame has to move it a little.
        ASSERT_LT(ball->Position().y, before);
    }
}

TEST_F(PhysicsTest, RagdollsSettleWithKneesBentTheRightWayAndGiveThePoseBack) {
    Build(kGround);
    Node* figure = Build(kFigure);
    const Node* head = figure->FindDescendant("socket_head");
    for (const Vec3& push : {Vec3(0, 2, -5), Vec3(0, 2, 5), Vec3(20, 6, 0), Vec3(0, 6, -20), kZero}) {
        SCOPED_TRACE(testing::Message() << push.x << " " << push.y << " " << push.z);
        figure->Get<Animator>()->SetEnabled(true);
        // Gives the pushes different moments of the walk to start from: 0.3 s without lift, 0.6 s
        // with a lift of 6.
        app.Run(0.3f + push.y / 20);
        const Vec3 standing = head->Position();
        // The animator stops before the bodies are released, so that it does not pose the bones
        // the physics is moving.
        figure->Get<Animator>()->SetEnabled(false);
        SetKinematic(*figure, false);
        for (RigidBody* body : figure->GetAllInChildren<RigidBody>()) body->ApplyImpulse(push);
        app.Run(3.5f);

        EXPECT_GT(head->Position().y, 0.05f);
        EXPECT_LT(head->Position().y, 0.6f);
        // The head must not end up against the push. Without a push the product is 0, which the
        // small allowance lets pass.
        EXPECT_GT(glm::dot(head->Position() - standing, {push.x, 0, push.z}), -0.01f);
        // The ray ends 0.05 above the socket, and the socket is higher than that over the ground,
        // so the floor cannot be what it hits: a collider of the figure must still surround the
        // head.
        EXPECT_TRUE(Physics::CastRay(head->Position() + kUp, -kUp, 0.95f));
        for (RigidBody* body : figure->GetAllInChildren<RigidBody>()) EXPECT_LT(Length(body->Velocity()), 0.2f);
        // Seen from the thigh, the lower leg must not point forwards, as that would be a knee bent
        // the wrong way.
        EXPECT_LT((figure->FindDescendant("shin_l")->LocalRotation() * -kUp).z, 0.1f);

        SetKinematic(*figure, true);
        // The old pose returns within the call, before a frame runs or the animator is switched on
        // again.
        EXPECT_LT(Distance(head->Position(), standing), 1e-4f);
    }
    SetKinematic(*figure, false);
    app.Step();
    // Destroys the figure while its bodies are still falling; the step after it shows that the
    // simulation can go on without them.
    figure->DestroyNow();
    app.Step();
}
