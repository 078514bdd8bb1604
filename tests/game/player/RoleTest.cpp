/*
 * Plays the role through the on-screen controls and the event bus, and checks the outcome on the
 * role, its camera and its record. Most tests call Begin, give commands and then wait for a state
 * instead of a fixed frame. RunTo, Die and Revive carry their own assertions, and each expects its
 * starting state: RunTo a run just ordered, Revive a role that has died. Changes to the weapon
 * data are made after the battle has loaded, since they go to the live record.
 */
#include "RangeTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/world/MeshRenderer.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/HitPoint.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/guns/HitScanBullet.h"
#include "game/player/guns/Shoot.h"
#include "game/player/role/CoversManager.h"
#include "game/player/role/RoleBehave.h"

using namespace engine;
using namespace game;

namespace {

class RoleTest : public RangeTest {
protected:
    static int RoundsLeft() { return EventBus::Ask(EventName::GETCURRENTBULLET); }
    static bool IsBodyShown() {
        // One enabled renderer is enough to count as shown, so hidden means that all of them are
        // off.
        return std::ranges::any_of(Role().Require("ZJ001")->GetAllInChildren<MeshRenderer>(), &MeshRenderer::IsEnabled);
    }

    void RunTo(int cover) {
        // The start of the run has to be seen first: without this wait the next one could pass
        // before the role has set off, and the checks would look at the old cover.
        ASSERT_TRUE(Game().WaitFor(IsRunning, 1));
        ASSERT_TRUE(Game().WaitFor([] { return !IsRunning(); }, 5));
        EXPECT_EQ(CoversManager::Instance()->curIndex, cover);
        EXPECT_LT(Distance(Role().Position(), CoversManager::Instance()->getCurItem().targetPosition), 0.2f);
        EXPECT_TRUE(IsActing(Act::E_Crouch));
    }

    void Die() {
        // Takes exactly what is left, so 80 points of health become a change of -80.
        Record().ChangeHp(-Record().Hero_CurHP());
        ASSERT_TRUE(Until(Act::E_Dead));
    }
    /// As the revive offer does.
    void Revive() {
        PlayerDataManager::GetInstance().m_IsGameOver = false;
        EventBus::Send(EventName::RESURGENCE);
        ASSERT_TRUE(Game().WaitFor([] { return !IsActing(Act::E_Dead); }, 1));
        Game().Wait(0.1f);
    }
};

/// The fixture fails on the error that an unanswered clip event logs.
TEST_F(RoleTest, AModelThatIsOnlyShownTakesTheRolesFireAndGrenadeClipEventsQuietly) {
    Begin();
    Node& model = *Node::Create("shownRole");
    Animator& animator = *model.Add<Animator>();
    animator.SetController(AnimatorController::Load("role"));
    model.Add<AniOver>();
    // The action's number drives the controller's state, and 1.5 seconds give each clip time to
    // reach its events.
    for (const Act act : {Act::E_Fire, Act::E_GrenadesFire}) {
        animator.SetInt("State", static_cast<int>(act));
        Game().Wait(1.5f);
    }
}

TEST_F(RoleTest, RunsToItsFirstCoverAndOnlyThenAims) {
    // Load and not Begin, which would wait until the run to be examined here is over.
    Load("2|3");
    ASSERT_TRUE(Until(Act::E_Run));
    EXPECT_FALSE(DragTurnsTheView());
    ASSERT_TRUE(Until(Act::E_Slide, 5));
    ASSERT_TRUE(Game().WaitFor([] { return !IsRunning() && !IsMasked(); }, 5));

    EXPECT_TRUE(IsActing(Act::E_Crouch));
    EXPECT_NEAR(Role().Position().x, 0, 0.1f);
    EXPECT_LT(Angle(Role().Forward(), kForward), 1);
    EXPECT_TRUE(DragTurnsTheView());
}

TEST_F(RoleTest, HoldingFireZoomsKicksEmptiesTheMagazineAndSettles) {
    Begin();
    Game().Drag({620, 420}, {620, 380}, 0.15f);
    const int magazine = RoundsLeft();
    Game().Press("fireButton");
    float highest = 0;
    ASSERT_TRUE(Game().WaitFor(
        [&] {
            // The signed difference makes a kick readable however the angle is wrapped: a pitch of
            // 359.5 or of -0.5 both count as 0.5 upwards.
            highest = std::max(highest, DeltaAngle(Eye().LocalEulerAngles().x, 0));
            return RoundsLeft() == 2;
        },
        10));
    EXPECT_EQ(Fov(), Record().WeaponData()->aim_fov);
    EXPECT_GT(highest, 0.2f);
    const auto holes = Scene::FindComponents<HitScanBullet>();
    EXPECT_EQ(holes.size(), 5u);
    for (auto* hole : holes) EXPECT_TRUE(hole->GetNode()->GetInChildren<Renderer>()->IsEnabled());

    // Fire is still held here, so the magazine runs dry and the reload starts without another
    // press. Letting go during the reload keeps the full magazine from being fired again, which
    // the count below relies on.
    ASSERT_TRUE(Until(Act::E_Reload));
    Game().Release("fireButton");
    ASSERT_TRUE(Game().WaitFor([&] { return RoundsLeft() == magazine; }, 5));
    EXPECT_TRUE(IsActing(Act::E_Crouch));
    EXPECT_EQ(Fov(), 45);
    EXPECT_LT(Angle(Eye().LocalRotation(), kNoRotation), 0.01f);
    EXPECT_EQ(Eye().Require<Shoot>()->m_shootCount, 0);
}

TEST_F(RoleTest, ViewSettlesEvenWhenItReturnsInLongSteps) {
    Begin();
    StandUp();
    Record().WeaponData()->back_speed = 0.5f;
    // No frame passes between the six shots, so their kicks pile up before the view begins to
    // return at the altered speed.
    for (int shot = 0; shot < 6; ++shot) EventBus::Send(EventName::FIRE);
    Game().Wait(1);
    EXPECT_EQ(Eye().Require<Shoot>()->m_shootCount, 0);
}

TEST_F(RoleTest, RunsBetweenCoversChangingShoulderAndHoldingFire) {
    Begin();
    const int magazine = RoundsLeft();
    Game().Tap("rightDirection");
    // Fire is pressed and released while the role runs, and the unchanged count below shows that
    // no round was spent.
    Game().Press("fireButton");
    Game().Wait(0.6f);
    Game().Release("fireButton");
    RunTo(1);
    // The eye changes sides with the direction of the run: negative after a run to the right,
    // positive after the run back from cover 2 to cover 1.
    EXPECT_LT(Eye().LocalPosition().x, 0);
    EXPECT_EQ(RoundsLeft(), magazine);

    Game().Tap("rightDirection");
    RunTo(2);
    Game().Tap("leftDirection");
    RunTo(1);
    EXPECT_GT(Eye().LocalPosition().x, 0);

    EventBus::Send(EventName::LEFTMOVE);
    RunTo(0);
    // Nothing lies to the left of cover 0, so the same command is expected to lead to cover 1.
    EventBus::Send(EventName::LEFTMOVE);
    RunTo(1);
}

TEST_F(RoleTest, StaysPutWhenThereIsOneCover) {
    Begin("2");
    for (const auto& command : {EventName::RIGHTMOVE, EventName::LEFTMOVE, EventName::NEWLEVEL}) {
        // Each command still starts a run, which RunTo must see, but it ends at the only cover,
        // index 0.
        EventBus::Send(command);
        RunTo(0);
    }
}

/// Behind cover the role faces away from the cover whatever the view, so the view turned to either limit leaves his
/// head and body where the cover hides them.
TEST_F(RoleTest, CrouchedRoleKeepsItsHitZonesBehindTheCoverWhereverTheViewTurns) {
    Begin();
    const Node& head = *Record().HitPoint()->GetNode();
    const Node& body = *Record().BodyPoint()->GetNode();
    const Vec3 headAt = head.Position();
    const Vec3 bodyAt = body.Position();
    const Vec3 facing = Role().Forward();
    for (const float side : {-1.f, 1.f}) {
        // Side -1 drags from 640 to 140 and side 1 from 640 to 1140. The second round starts at
        // the left limit, so its three drags have to cross the whole range.
        for (int drag = 0; drag < 3; ++drag) Game().Drag({640, 420}, {640 + side * 500, 420}, 0.3f);
        Game().Wait(0.5f);
        // Multiplying by the side lets one check serve both limits: a yaw of -35 on the left
        // becomes 35.
        EXPECT_GT(side * Record().m_cureentOrAngles.y, 30) << side;
        EXPECT_TRUE(IsActing(Act::E_Crouch)) << side;
        EXPECT_LT(Angle(Role().Forward(), facing), 0.5f) << side;
        // Within the crouch's breathing.
        EXPECT_LT(Distance(head.Position(), headAt), 0.06f) << side;
        EXPECT_LT(Distance(body.Position(), bodyAt), 0.06f) << side;
    }
}

TEST_F(RoleTest, SniperScopeHidesTheBodyAndSwaysNoMoreAfterEachShot) {
    Begin();
    StandUp();
    // Spends a round before the count is taken, so that a magazine refilled by the swaps would
    // show at the end.
    Game().Tap("fireButton");
    const int rifleRounds = RoundsLeft();
    Game().Tap("wp_change_button");
    Game().Wait(1);
    EXPECT_FALSE(IsBodyShown());
    EXPECT_EQ(Fov(), Record().WeaponData()->aim_fov);

    Record().WeaponData()->stability_angle = 4;
    // Aiming is announced again as after each shot. If every announcement added a sway of its own,
    // thirty of them would break the limit per second below.
    for (int shot = 0; shot < 30; ++shot) EventBus::Send(EventName::SNIPERAIM, true);
    Game().Wait(2);
    float swayed = 0;
    for (int second = 0; second < 4; ++second) {
        const Vec3 before = Role().Parent()->Forward();
        Game().Wait(1);
        const float turned = Angle(before, Role().Parent()->Forward());
        // Each second is limited by itself, while the sum after the loop must exceed 1, so a view
        // that stands still fails as well.
        EXPECT_LT(turned, 2.9f);
        swayed += turned;
    }
    EXPECT_GT(swayed, 1);

    // With three guns, two more presses close the circle and bring the rifle back.
    for (int swap = 0; swap < 2; ++swap) {
        Game().Tap("wp_change_button");
        Game().Wait(0.3f);
    }
    EXPECT_TRUE(IsBodyShown());
    EXPECT_EQ(RoundsLeft(), rifleRounds);
}

TEST_F(RoleTest, CrouchingDuringASwapLeavesTheViewWide) {
    Begin();
    StandUp();
    Game().Tap("wp_change_button");
    // Follows the swap without a wait, so that it arrives while the swap is still going on.
    Game().Tap("crouchButton");
    Game().Wait(1.5f);
    EXPECT_EQ(Fov(), 45);
}

TEST_F(RoleTest, SwapsLeaveNoEffectsBehind) {
    Begin();
    const auto countRenderers = [] {
        int count = 0;
        // Inactive renderers count too, otherwise an effect that was merely switched off would go
        // unnoticed.
        for (const Node* root : Scene::Roots())
            count += root->GetAllInChildren<Renderer>(Search::IncludeInactive).size();
        return count;
    };
    Record().P_weapondata[1].m_weaponID = 1204001;
    const int before = countRenderers();
    // Six presses are two full rounds of three guns, so both counts are taken with the same gun in
    // hand.
    for (int swap = 0; swap < 6; ++swap) {
        Game().Tap("wp_change_button");
        Game().Wait(0.3f);
    }
    EXPECT_EQ(countRenderers(), before);
}

TEST_F(RoleTest, MedkitsStopTheHeartbeatAndNeverHurt) {
    Begin();
    const int full = Record().Hero_CurHP();
    // The product is formed before the division: with 100 points, -300 / 4 takes 75 and leaves 25.
    Record().ChangeHp(-full * 3 / 4);
    EXPECT_TRUE(AudioMusicManager::CheckIsPlayingEffect("fight_heart"));
    // Made after the damage above, so that only a hurt sent by the medkits would be counted.
    const SendCount hurts(EventName::PLAYER_HURT);
    Game().Tap("item_3");
    EXPECT_FALSE(AudioMusicManager::CheckIsPlayingEffect("fight_heart"));
    Game().Wait(3.1f);
    Game().Tap("item_3");
    EXPECT_EQ(Record().Hero_CurHP(), full);
    EXPECT_EQ(hurts(), 0);
}

TEST_F(RoleTest, RevivedRoleIsUnhurtForThreeSecondsAndFightsOn) {
    Begin();
    const int full = Record().Hero_CurHP();
    // Death comes before the strike's shock would have begun.
    Game().Tap("BigSkill");
    Die();
    Game().Wait(0.8f);
    Revive();

    // Tests two things at once: the revival gave back full health, and this hit is ignored. The
    // same hit after three more seconds counts.
    Record().ChangeHp(-10);
    EXPECT_EQ(Record().Hero_CurHP(), full);
    EXPECT_TRUE(DragTurnsTheView());
    Game().Wait(3);
    Record().ChangeHp(-10);
    EXPECT_EQ(Record().Hero_CurHP(), full - 10);
    EXPECT_LT(Length(Eye().Parent()->LocalPosition()), 0.01f);
    StandUp();
    Game().Press("fireButton");
    EXPECT_TRUE(Until(Act::E_Fire));
}

TEST_F(RoleTest, TheFallLeavesTheScopeClosedTheBodyShownAndTheTriggerReleased) {
    Begin();
    std::vector<std::string> sent;
    // Declared after the list, so it is destroyed before the list that its callbacks write to.
    Listener listener;
    const auto note = [&](std::string what) {
        // The label is captured by value because the parameter is gone once the callback has been
        // returned; the list is shared by reference.
        return [&sent, what](bool on) { sent.push_back(what + (on ? " on" : " off")); };
    };
    listener.Listen(EventName::SNIPERAIM, note("aim"));
    listener.Listen(EventName::OPENSNIPEGLASS, note("scope"));
    listener.Listen(EventName::SHOWPLAYER, note("body"));
    listener.Listen(EventName::GIVEUPFIRE, [&] { sent.push_back("trigger released"); });
    Die();
    ASSERT_GE(sent.size(), 4u);
    // Other events may come earlier in the fall, so only the last four are compared, in order. The
    // size check above keeps the iterator inside the list.
    EXPECT_EQ(std::vector(sent.end() - 4, sent.end()),
              (std::vector<std::string>{"aim off", "scope off", "body on", "trigger released"}));
}

TEST_F(RoleTest, RoleThatFellOnTheRunFinishesIt) {
    Begin();
    Game().Tap("rightDirection");
    // Long enough to be under way but short of the cover, so RunTo must see the run taken up again
    // after the revival.
    Game().Wait(0.3f);
    Die();
    Revive();
    RunTo(1);
}

TEST_F(RoleTest, LastBulletIsRiddenToVictoryInEachBattleOfARun) {
    for (int battle = 0; battle < 2; ++battle) {
        // A new count for each battle, so that exactly one board is expected both times.
        const SendCount boards(EventName::POPSUCESSBOARD);
        // A delay of 0 brings the only enemy at once, which makes the bullet that fells him the
        // last one.
        Begin("2", 0);
        Game().Press("fireButton");
        ASSERT_TRUE(Game().WaitFor([] { return Time::Scale() < 0.1f; }, 30));
        Game().Release("fireButton");
        EXPECT_EQ(Eye().Parent()->Name(), "BulletCameraRoot");
        ASSERT_TRUE(Game().WaitFor([] { return Time::Scale() > 0.1f; }, 15));
        const Vec3 watchingFrom = Eye().Position();
        Game().Wait(0.6f);
        EXPECT_LT(Distance(Eye().Position(), watchingFrom), 0.1f) << "the impact is watched from one place";

        ASSERT_TRUE(Until(Act::E_Vectory, 15));
        ASSERT_TRUE(Game().WaitFor([&] { return boards() == 1; }, 10));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_LT(Distance(Eye().Position(), Role().Position()), 6);
    }
}

TEST_F(RoleTest, NoOrderOfPressesLeavesItStuck) {
    Begin();
    for (int item : {401, 402, 403, 901}) ItemManager::instance().AddItem(item, 500);
    EventBus::Send(EventName::PLAYERDATACHANGE);
    const char* const controls[] = {"fireButton",     "fireButton", "crouchButton", "addBulletButton",  "leftDirection",
                                    "rightDirection", "item_1",     "item_2",       "wp_change_button", "item_3"};
    // The fixed seed repeats the same choices on every run, and the trace names the round that
    // failed.
    RandomStream random(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const bool holdsFire = random.Range(0, 3) == 0;
        if (holdsFire) Game().Press("fireButton");
        for (int press = 0; press < 12; ++press) {
            // The upper bound is exclusive, so 10 fits the ten names. While fire is held the draw
            // starts at 2, past both fire entries, since a tap would let the button go.
            const char* name = random.Range(0, 40) == 0 ? "BigSkill" : controls[random.Range(holdsFire ? 2 : 0, 10)];
            if (const Node* control = Game().Reachable(name)) Game().Tap(*control);
            if (random.Range(0, 2) == 0) Game().Wait(random.Range(0.f, 0.4f));
            // Die waits for the death and fails without it, so it is left out in the state where
            // the role is not to be killed.
            if (random.Range(0, 50) == 0 &&
                PlayerDataManager::GetInstance().m_gameState != GameDefine::E_GameState::E_God) {
                Die();
                Game().Wait(0.6f);
                Revive();
            }
        }
        if (holdsFire) Game().Release("fireButton");
        Game().Wait(6);

        ASSERT_FALSE(IsMasked());
        ASSERT_FALSE(IsRunning());
        ASSERT_TRUE(IsActing(Act::E_UpIdle));
        // Exactly one of the two has to be true: neither would mean a stuck body, both a muddled
        // one.
        ASSERT_TRUE(IsActing(Act::E_Crouch) != IsActing(Act::E_Idle));
        // A magazine that was left empty takes a press to reload.
        const SendCount shots(EventName::FIRE);
        // Stops at the first shot and gives up after twelve presses, about 4.8 seconds of waiting.
        for (int press = 0; press < 12 && shots() == 0; ++press) StandUp();
        ASSERT_GT(shots(), 0);
        Game().Wait(1);
    }
    EXPECT_TRUE(DragTurnsTheView());
}

}  // namespace
