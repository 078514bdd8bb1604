/*
 * Checks the player's view in a running battle: limits on turning, the shoulder offset, shocks,
 * aiming, and the separate camera used for shots. Apart from the limits, which are plain
 * arithmetic, the tests start with Begin and then either send events or call the camera classes
 * directly, and judge the result after letting game time pass. For a table shot CreateCamera comes
 * first, playCameraAction starts it and GetActionIsOver tells when it has ended; the CameraAction
 * found in the scene sits on the node that carries the shot's own Camera.
 */
#include "RangeTest.h"
#include "engine/ui/Image.h"
#include "game/data/Tables.h"
#include "game/player/camera/CameraAction.h"
#include "game/player/camera/CameraManager.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/guns/HeroWeaponData.h"

using namespace engine;
using namespace game;

namespace {

using CamerasTest = RangeTest;

// An angle read back may be a full turn away from the one meant, so it is unwound before it is
// clamped: 355 becomes -5 and passes, while 290 becomes -70 and stops at -60. Clamping first would
// turn 355 into 60.
TEST(AimLimits, UnwindAnglesThatWereReadBack) {
    const struct {
        float value, expected;
    } cases[] = {{30, 30}, {75, 60}, {-75, -60}, {355, -5}, {-350, 10}, {290, -60}, {420.4f, 60}, {-420.4f, -60}};
    // The upper bound comes before the lower one in the arguments.
    for (const auto& [value, expected] : cases) EXPECT_EQ(CameraRootController::limit(value, 60, -60, 0), expected);
}

// A yaw of -20 can read back as 340, so the turn has to end from both sides of zero. The mask is
// up as soon as the event is sent, and its lifting is the sign that the turn is over.
TEST_F(CamerasTest, TurnToTheCentreEndsAcrossTheZeroAngle) {
    Begin("2");
    for (const float yaw : {-20.f, 20.f}) {
        Role().Parent()->SetEulerAngles({-3, yaw, 0});
        EventBus::Send(EventName::ROTATETOCENTER, 2);
        EXPECT_TRUE(IsMasked());
        EXPECT_TRUE(Game().WaitFor([] { return !IsMasked(); }, 2));
    }
}

TEST_F(CamerasTest, ShoulderIsFoundFromEitherSide) {
    Begin();
    const Vec3 rest = Eye().LocalPosition();
    for (const float off : {-3.f, 3.f}) {
        Eye().SetLocalPosition(rest + kRight * off);
        // The same event is sent for both offsets, so the way back must follow from where the eye
        // is and not from the argument.
        EventBus::Send(EventName::MOVEDIR, -1);
        Game().Wait(1);
        EXPECT_NEAR(Eye().LocalPosition().x, rest.x, 0.05f);
    }
}

// A shock begun again while one runs keeps the first rest place, so that the camera always comes back to it.
TEST_F(CamerasTest, AShockBegunTwiceEndsWhereTheFirstBegan) {
    Begin();
    auto& eye = *Eye().Require<FPSCameraController>();
    const Vec3 rest = Eye().LocalPosition();
    eye.BeginDetlaShack();
    eye.AddDetlaPos({0.3f, 0.2f, 0});
    Game().Step();
    // The eye is off its rest place by the first shock here. Taking this place as the new rest
    // would leave the camera displaced after EndDetlaShack.
    eye.BeginDetlaShack();
    eye.AddDetlaPos({-0.1f, 0, 0});
    Game().Step();
    eye.EndDetlaShack();
    EXPECT_LT(Distance(Eye().LocalPosition(), rest), 1e-4f);
}

// Leaving the view while a re-aim runs ends that re-aim: the view only widens, and is not narrowed again at its end.
TEST_F(CamerasTest, LeavingTheViewEndsAReaimUnderWay) {
    Begin();
    Game().Tap("fireButton");  // up from cover, into the view of the gun
    // The first zoom must have settled exactly on the gun's aim_fov, or the call below would not
    // be a re-aim from a finished view.
    ASSERT_TRUE(Game().WaitFor([] { return Fov() == Record().WeaponData()->aim_fov; }, 2));
    auto& eye = *Eye().Require<FPSCameraController>();
    eye.CameraMoveFirst(FPSCameraController::LauncherView);
    // Short enough to leave the re-aim unfinished when the view is left.
    Game().Wait(0.35f);
    eye.CameraMoveThird();
    float last = Fov();
    for (int frame = 0; frame < 60; ++frame) {
        Game().Step();
        // Compared frame by frame, because a re-aim still running could narrow the view for a
        // while and the last value alone would not show it.
        EXPECT_GE(Fov(), last) << "frame " << frame;
        last = Fov();
    }
    EXPECT_EQ(Fov(), 45);
}

TEST_F(CamerasTest, TableShotTravelsToItsMarkerAndEnds) {
    Begin();
    const Node* marker = Scene::Find("Cam_1");
    auto& shots = CameraManager::GetInstance();
    shots.CreateCamera(1);
    shots.playCameraAction();
    Game().Wait(2.5f);
    // Together with the check 0.6 seconds later, this places the end of the shot between 2.5 and
    // 3.1 seconds.
    EXPECT_FALSE(shots.GetActionIsOver());
    const Node& shown = *Scene::FindComponent<CameraAction>()->GetNode();
    EXPECT_TRUE(shown.Require<Camera>()->IsEnabled());
    EXPECT_LT(Distance(shown.Position(), marker->Position()), 0.1f);
    EXPECT_LT(Angle(shown.Rotation(), marker->Rotation()), 1.5f);
    Game().Wait(0.6f);
    EXPECT_TRUE(shots.GetActionIsOver());
    EXPECT_FALSE(shown.Require<Camera>()->IsEnabled());
}

// The shot camera copies the battle camera's view once, when it is made; used again, it opens as the last shot left it.
TEST_F(CamerasTest, AShotCameraTakesTheBattleCamerasFieldOfViewWhenItIsMadeOnly) {
    Begin();
    auto& shots = CameraManager::GetInstance();
    Camera& battle = *Camera::Main();
    battle.SetFieldOfView(30);
    shots.CreateCamera(1);
    const Camera& shot = *Scene::FindComponent<CameraAction>()->GetNode()->Require<Camera>();
    EXPECT_EQ(shot.FieldOfView(), 30);
    shots.playCameraAction();
    Game().Wait(3.5f);
    ASSERT_TRUE(shots.GetActionIsOver());
    const float left = shot.FieldOfView();
    EXPECT_EQ(left, CameraConfig::Instance().getFloatById(1, "TargetFOV"));

    // A camera made anew would copy 45 from here; the one in use must keep the field of view its
    // last shot ended on.
    battle.SetFieldOfView(45);
    shots.CreateCamera(1);
    EXPECT_EQ(&shot, Scene::FindComponent<CameraAction>()->GetNode()->Require<Camera>());
    EXPECT_EQ(shot.FieldOfView(), left);
}

TEST_F(CamerasTest, TheShotCameraTakesTurnsWithTheBattleCameraAndFadesItsBackImageAllTheWay) {
    Begin();
    auto& shots = CameraManager::GetInstance();
    shots.CreateCamera(1);
    CameraAction& action = *Scene::FindComponent<CameraAction>();
    const Camera& shot = *action.GetNode()->Require<Camera>();
    Camera& battle = *Camera::Main();
    shots.SetRecoverCamera(&battle);
    for (const bool isShotOn : {true, false}) {
        shots.ChangeCamera();
        EXPECT_EQ(shot.IsEnabled(), isShotOn);
        EXPECT_EQ(battle.IsEnabled(), !isShotOn);
    }

    const Image& back = *action.GetNode()->Require<Image>("Canvas/backImage");
    // Starts a fade in and lets it run for one step, so that the fade out below has to take over
    // from a fade under way and still reach 0.
    action.CameraFadeIn();
    Game().Step();
    for (const float opacity : {0.f, 1.f}) {
        opacity > 0 ? action.CameraFadeIn() : action.CameraFadeOut();
        Game().Wait(0.5f);
        EXPECT_FLOAT_EQ(back.Opacity(), opacity);
    }
}

// Whoever waits for GetActionIsOver would wait for ever if a missing clip or table row never
// counted as over. The clip is given a moment, while the missing row is over at once.
TEST_F(CamerasTest, MissingShotsAreOverRatherThanAwaited) {
    Begin();
    auto& shots = CameraManager::GetInstance();
    shots.PlayCamAnimation("no/such/clip", &Role());
    Game().Wait(0.1f);
    EXPECT_TRUE(shots.GetActionIsOver());
    shots.CreateCamera(999);
    shots.playCameraAction();
    EXPECT_TRUE(shots.GetActionIsOver());
}

TEST_F(CamerasTest, CloseUpServesOnceAndRestoresTheView) {
    Begin();
    for (const bool isFirstUse : {true, false}) {
        EventBus::Send(EventName::CAMERA_FEATURE_BEGIN, Vec3(10, 0, 20));
        Game().Wait(2);
        // The second request must leave the view alone, and the end event that follows it must
        // still find the view at 45 and unturned.
        EXPECT_EQ(Fov() < 30, isFirstUse);
        EventBus::Send(EventName::CAMERA_FEATURE_END);
        Game().Step();
        EXPECT_EQ(Fov(), 45);
        EXPECT_LT(Angle(Eye().LocalRotation(), kNoRotation), 0.01f);
    }
}

}  // namespace
