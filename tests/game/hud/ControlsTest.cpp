// The mask, looking, firing, ammunition, swapping and the medkit.

#include "HudTest.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/AddHpButton.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/DirectionButtonPress.h"
#include "game/hud/controls/LockCue.h"
#include "game/hud/controls/SpecialBulletButtonPress.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/profile/gear/SpecialBulletItem.h"
#include "support/WindowSizes.h"

namespace {

using namespace game;
using engine::Vec2;
using engine::EventBus::Ask;
using engine::EventBus::Send;
namespace Input = engine::Input;

// The id under which medkits go into the bag with Store and are counted again with Stored.
constexpr int kMedkit = 403;

// Adds helpers that take a weapon slot, 0 to 2. The tests start on slot 0, slot 1 holds the sniper
// rifle, and the "q" key goes round 0, 1, 2 and back to 0.
class ControlsTest : public HudTest {
protected:
    // Returns the profile's own object, so each call sees the gun as it is at that moment. The
    // slot is not checked here.
    static HeroWeaponData& Gun(int slot) { return *Profile().m_weaponData[slot]; }
    // The id of the gun's special magazine, which is the key to pass to Store and Stored.
    static int Clip(int slot) { return Gun(slot).BulletItem()->item_ID; }
    static int Size(int slot) { return static_cast<int>(Gun(slot).Weapon_magazine_size()); }
    // Builds the text that the magazine display should show. The second number is the magazine's
    // size, not what is left in the bag: with a size of 30, Count(29, 0) gives "29/30".
    static std::string Count(int bullets, int slot) {
        return std::to_string(bullets) + "/" + std::to_string(Size(slot));
    }
    // In degrees, and it may wrap round at a full turn, so two readings are compared through
    // DeltaAngle and not by subtraction.
    static float Yaw() { return engine::Scene::Find("CameraRoot")->LocalEulerAngles().y; }

    // Counts from the moment of the call, so shots fired earlier are not in seen["shot"].
    void CountShots() {
        Listen(EventName::FIRE, [this] { ++seen["shot"]; });
    }
    void LoadSpecial() {
        Game().Key("e");
        AwaitReload();
    }
    /// Fires a sniper rifle once, from the scope.
    void Snipe() { Key("space", 0.1f); }
    /// Stands with the sniper rifle and its special magazine loaded, one more in the bag and none for the autocannon.
    void StandWithSpecialSniperClip() {
        // The bag is filled before the battle begins. Loading takes one magazine of the two, which
        // leaves the one spare that the tests look for.
        Store(Clip(1), 2);
        Store(Clip(2), 0);
        Begin();
        Key("q");
        LoadSpecial();
        StandUp();
    }
};

// Covers the mask from entering the battle until the controls are free, then sends it a series of
// raises and lowers of differing rank.
TEST_F(ControlsTest, TheMaskBlocksTheRunInAndObeysItsRanks) {
    using enum BattleUIManager::HideMaskType;
    Begin();
    playtest::EnterBattle(Game(), level);
    Wait(0.2f);
    for (const char* control : {"fireButton", "pauseButton", "joystickImage"}) EXPECT_FALSE(Game().Reachable(control));
    AwaitControls();

    // With `hide` false a request raises the mask, with true it lowers it. Two raises of one rank
    // need only one lowering. While E_CameraRoot holds the mask, lowering E_commom changes
    // nothing; nor does lowering E_CameraRoot while E_Camera holds it, but lowering E_Top clears
    // everything.
    const struct {
        bool hide;
        BattleUIManager::HideMaskType rank;
        bool masked;
    } requests[] = {{false, E_commom, true},
                    {false, E_commom, true},
                    {true, E_commom, false},
                    {false, E_CameraRoot, true},
                    {true, E_commom, true},
                    {false, E_Camera, true},
                    {true, E_CameraRoot, true},
                    {true, E_Top, false},
                    {false, E_commom, true},
                    // A raise under a higher rank waits for it to be lowered.
                    {false, E_CameraRoot, true},
                    {true, E_CameraRoot, true},
                    {true, E_commom, false}};
    for (const auto& request : requests) {
        // The mask keeps its state from row to row, so the order of the rows matters and one wrong
        // answer may upset those after it.
        Hud().HideEventMask(request.hide, request.rank);
        EXPECT_EQ(Shows("eventImage"), request.masked) << "request " << &request - requests;
    }
}

// As at each new level of an endless run, whose run to its first cover may never come when the role lies dead.
TEST_F(ControlsTest, TheTurnToTheBattleHoldsTheMaskUntilItHasTurnedAndNoLonger) {
    Begin();
    // The turn raises the mask by itself, with no HideEventMask call, and must lower it again
    // within three seconds.
    Send(EventName::ROTATETOCENTER, 0);
    EXPECT_TRUE(Shows("eventImage"));
    EXPECT_TRUE(Until([] { return !Shows("eventImage"); }, 3)) << "the turn has ended";

    // This time a second holder raises the mask during the turn, so the end of the turn alone must
    // not lower it.
    Send(EventName::ROTATETOCENTER, 0);
    Hud().HideEventMask(false, BattleUIManager::HideMaskType::E_commom);
    // As long as the first turn was given to end, so a turn that wrongly took the mask away would
    // have done so by now.
    Wait(3);
    EXPECT_TRUE(Shows("eventImage")) << "the run to the cover still holds it";
    Hud().HideEventMask(true, BattleUIManager::HideMaskType::E_commom);
    EXPECT_FALSE(Shows("eventImage"));
}

TEST_F(ControlsTest, OnlyMovementBeyondTheDeadZoneTurnsEachPixelAsFarAtAnySpeedAndANewFingerDoesNotJolt) {
    // With aim assist off, the yaw that is measured answers to the finger alone.
    Profile().SetIsAssistAim(false);
    Begin();
    Vec2 point{600, 450};
    // Moves finger 1 on from where it last was, runs one frame and returns the signed turn in
    // degrees. Since `point` is kept between calls, the finger never jumps.
    const auto turnFor = [&](float pixels) {
        const float before = Yaw();
        Input::FeedTouchMove(1, point += Vec2(pixels, 0));
        Game().Step();
        return engine::DeltaAngle(before, Yaw());
    };
    Input::FeedTouchDown(1, point);
    Game().Step();
    // The first movement after the touch is only to get the drag going, so its turn is not
    // checked.
    turnFor(10);
    // This sets the scale for the checks below: 12.8 pixels turn 2 degrees, so 120 pixels must
    // turn 120 * 2 / 12.8 = 18.75 degrees in a single frame.
    EXPECT_NEAR(turnFor(12.8f), 2, 0.01f);
    // Slow or fast, a frame's movement turns the aim in proportion: a quick flick does not carry it farther.
    for (const float pixels : {3.f, -40.f, 120.f, -120.f}) EXPECT_NEAR(turnFor(pixels), pixels * 2 / 12.8f, 0.01f);
    // Five moves of one pixel add up to five pixels and still turn nothing: the dead zone applies
    // to each frame's movement and does not save it up.
    for (int frame = 0; frame < 5; ++frame) EXPECT_NEAR(turnFor(1), 0, 1e-3f);
    // The second finger lands in the same frame as a 30 pixel move of the first. That frame must
    // not turn the view.
    Input::FeedTouchDown(2, {900, 500});
    EXPECT_NEAR(turnFor(30), 0, 1e-3f);
    Hud().SetTouchEnable(false);
    EXPECT_NEAR(turnFor(30), 0, 1e-3f);
    Hud().SetTouchEnable(true);
    // Lets one frame pass without movement after touch is enabled again, so that the next turn
    // measures its own 12.8 pixels and nothing from the time when touch was off.
    turnFor(0);
    EXPECT_NEAR(turnFor(-12.8f), -2, 0.01f);
}

TEST_F(ControlsTest, HeldFireStandsSpreadsEmptiesAndReloads) {
    Begin();
    CountShots();
    // The role begins in a crouch, so this press is spent on standing up, and the wait below lets
    // it finish before any shot is counted.
    Game().Key("space");
    EXPECT_EQ(seen["shot"], 0) << "a crouched press only stands up";
    Wait(0.5f);

    // Two fingers fire no faster than one.
    Game().Press("fireButton");
    // The key is held as well as the fire button. If each fired on its own, the count over the
    // next second would be about twice the fire rate.
    Input::FeedKey("space", true);
    Wait(0.2f);
    // Taken a little after the press so that the start of firing is left out. A second may begin
    // anywhere between two shots, hence the tolerance of one shot.
    const int before = seen["shot"];
    Wait(1);
    EXPECT_NEAR(seen["shot"] - before, Gun(0).Weapon_fire_rate(), 1);
    EXPECT_GT(Ask(EventName::GETCROSSHAIRDISTANCE), 0.1f);
    EXPECT_EQ(Magazine(), Count(Size(0) - seen["shot"], 0));

    // The reload must start by itself on the last round, with both the button and the key still
    // held down.
    ASSERT_TRUE(Until([] { return Shows("addBulletEffectImage"); }));
    Game().Release("fireButton");
    Input::FeedKey("space", false);
    // Checked after the release: exactly one magazine was fired, with no shot from an empty gun.
    EXPECT_EQ(seen["shot"], Size(0));
    // Weapon_reload_speed is a time in seconds, so half of it should fill half the dial. The
    // tolerance allows for the frames spent on noticing the reload and letting go.
    Wait(Gun(0).Weapon_reload_speed() / 2);
    Picture("reloading");
    EXPECT_NEAR(ImageOf("addbullet_progress").FillAmount(), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(ImageOf("crouchButton").Opacity(), 0.3f);
    EXPECT_TRUE(ImageOf("crouchButton").Underlay()) << "the dimmed control keeps its dark disc";
    AwaitReload();
    EXPECT_EQ(Magazine(), Count(Size(0), 0));
    // The crosshair's spread, above 0.1 during the burst, has closed again.
    EXPECT_LE(Ask(EventName::GETCROSSHAIRDISTANCE), 0);
}

TEST_F(ControlsTest, EachGunKeepsItsCountAndTheSnipersLastRoundClosesTheScope) {
    Begin();
    StandUp();
    // One round from slot 0. Its count must still be one short when the swaps have come round to
    // it again.
    Key("space");
    Key("q");
    EXPECT_EQ(Role().WeaponData()->wpn_type, 2);
    EXPECT_TRUE(Shows("snipeCrossHairImage"));
    Snipe();
    Picture("scope");
    Key("q");
    EXPECT_EQ(Magazine(), Count(Size(2), 2));
    EXPECT_EQ(ImageOf("weapon_1").GetSprite()->Name(), "gun_autocannon");
    EXPECT_FALSE(Shows("snipeCrossHairImage"));
    Key("q");
    EXPECT_EQ(Magazine(), Count(Size(0) - 1, 0));
    Key("q");
    EXPECT_EQ(Magazine(), Count(Size(1) - 1, 1));

    // Starts at 1 because one round was fired before the swaps. With a magazine of 5, four more
    // empty it.
    for (int round = 1; round < Size(1); ++round) Snipe();
    EXPECT_EQ(Bullets(), 0);
    // The scope stays up at zero bullets and is gone only once the reload has been waited for.
    EXPECT_TRUE(Shows("snipeCrossHairImage"));
    AwaitReload();
    EXPECT_FALSE(Shows("snipeCrossHairImage"));
    EXPECT_EQ(Magazine(), Count(Size(1), 1));
}

TEST_F(ControlsTest, TheTutorialsGunBecomesTheOneShownWithItsOwnMagazine) {
    HeroWeaponData award;
    award.LoadDataById("1103");
    const std::string size = std::to_string(static_cast<int>(award.Weapon_magazine_size()));
    // If both magazines were the same size, the checks below could not tell the award's count from
    // that of the first gun.
    ASSERT_NE(size, std::to_string(Size(0)));
    // The award must come into the hand whichever gun was held before, the sniper rifle included.
    for (const bool fromSniper : {false, true}) {
        Begin();
        if (fromSniper) Key("q");
        Send(EventName::SENDGUIDEAWARD, 1, 1103);
        Wait(1);
        EXPECT_EQ(ImageOf("weapon_1").GetSprite()->Name(), "gun_carbine");
        EXPECT_EQ(Magazine(), size + "/" + size);
        // Three swaps go once round all three slots, so the award is back in hand and must have
        // kept its own magazine.
        for (int swap = 0; swap < 3; ++swap) Key("q");
        EXPECT_EQ(Magazine(), size + "/" + size);
    }
}

TEST_F(ControlsTest, SpecialBulletsAreAllFiredAndThenBoughtWithoutComingBack) {
    Store(Clip(0), 1);
    // With this off, the later press of "e" buys at once and no dialog has to be answered.
    Profile().SetIsPopBuyUI(false);
    Profile().MoneyChange(5000);
    Begin();
    CountShots();
    LoadSpecial();
    Picture("special");
    // The magazine leaves the bag when it is loaded, not when it is fired.
    EXPECT_EQ(Stored(Clip(0)), 0);
    EXPECT_TRUE(Role().WeaponData()->m_IsLoadSpecialBullet);

    // A swap stores the count.
    for (int swap = 0; swap < 3; ++swap) Key("q");
    LoadSpecial();
    HoldFireUntil([] { return Shows("addBulletEffectImage"); });
    // Three swaps and a second load must neither lose nor add a round: one full magazine of
    // special bullets and no more.
    EXPECT_EQ(seen["shot"], Size(0));
    EXPECT_FALSE(Role().WeaponData()->m_IsLoadSpecialBullet);
    AwaitReload();
    EXPECT_EQ(Magazine(), Count(Size(0), 0)) << "the normal bullets were not touched";

    const int gold = Profile().GoldMoney();
    const SpecialBulletItem& item = *Gun(0).BulletItem();
    // The bag is empty now, so this press buys: the price is paid once and item_number magazines
    // arrive.
    Key("e", 0.3f);
    Picture("bought");
    EXPECT_EQ(Profile().GoldMoney(), gold - item.item_price);
    EXPECT_EQ(Stored(Clip(0)), item.item_number);
    EXPECT_EQ(TextOf("bulletClipNum"), std::to_string(item.item_number));
    // What was bought goes to the bag. None of it is loaded until "e" is pressed again.
    EXPECT_EQ(Part("ReloadSpecialBullet").Require<SpecialBulletButtonPress>()->CurBulletnum(), 0);
}

TEST_F(ControlsTest, ASwapCancelsTheSnipersPendingRefill) {
    StandWithSpecialSniperClip();
    for (int round = 0; round < Size(1); ++round) Snipe();
    // The swap comes straight after the last round, before the refill has begun.
    Key("q");
    // Until gives false when the time is up without the condition, so this watches two full
    // seconds for a reload that must not come.
    EXPECT_FALSE(Until([] { return Shows("addBulletEffectImage"); }, 2));
    EXPECT_EQ(Stored(Clip(1)), 1);
    // The display has moved on to the autocannon, for which the bag holds nothing. The sniper's
    // spare is still there, as the line above shows.
    EXPECT_EQ(TextOf("bulletClipNum"), "0");
}

// A sniper, like the automatic guns, fires nothing from an empty special magazine: neither a shot nor a refill.
TEST_F(ControlsTest, ASnipersEmptySpecialMagazineFiresNothing) {
    StandWithSpecialSniperClip();
    auto& special = *Part("ReloadSpecialBullet").Require<SpecialBulletButtonPress>();
    special.GameCount();  // the full magazine goes back to the bag, and the special bullets stay chosen
    // These two make sure that the odd state is reached: special bullets chosen, but none in the
    // magazine. Without it the shot below would prove nothing.
    ASSERT_EQ(special.CurBulletnum(), 0);
    ASSERT_TRUE(special.GetIsLoadSpecialBullet());
    const std::string normal = Magazine();
    CountShots();
    Snipe();
    EXPECT_EQ(seen["shot"], 0);
    EXPECT_EQ(Magazine(), normal);
    EXPECT_FALSE(Until([] { return Shows("addBulletEffectImage"); }, 1.5f));
}

// Slot 0 is loaded and not fired, slot 1 loses one round and slot 2 is loaded last. The bag must
// end with 1, 0 and 1, as only full magazines go back.
TEST_F(ControlsTest, UnfiredSpecialMagazinesGoBackToTheBagOnce) {
    for (int slot = 0; slot < 3; ++slot) Store(Clip(slot), 1);
    Begin();
    LoadSpecial();
    Key("q");
    LoadSpecial();
    StandUp();
    Snipe();
    Key("q");
    LoadSpecial();
    Hud().GameOver();
    // A second end of the game must not return the same magazines again, which would leave 2 in
    // slots 0 and 2.
    Hud().GameOver();
    EXPECT_EQ(Stored(Clip(0)), 1);
    EXPECT_EQ(Stored(Clip(1)), 0);
    EXPECT_EQ(Stored(Clip(2)), 1);
}

TEST_F(ControlsTest, ALockedSpecialButtonStaysHiddenThroughASwap) {
    // The bag holds a magazine for the sniper rifle, so it is the lock that makes "e" do nothing,
    // not a lack of bullets.
    Store(Clip(1), 1);
    Begin();
    Part("ReloadSpecialBullet").Require<SpecialBulletButtonPress>()->SetIsVisiable(false);
    Key("q");
    Key("e");
    EXPECT_EQ(ImageOf("ReloadSpecialBullet").Opacity(), 0);
    EXPECT_FALSE(Shows("addBulletEffectImage"));
}

TEST_F(ControlsTest, AWoundedRoleHealsWithOneMedkitMovesDiesAndIsRevived) {
    Store(kMedkit, 3);
    Begin({{.spawn = 1, .places = "1"}, kLatecomer});
    mortal = true;
    StandUp();
    const int full = Role().Hero_CurHP();
    ASSERT_TRUE(Until([&] { return Role().Hero_CurHP() < full; }));
    EXPECT_GT(ImageOf("hurtOverlay").Opacity(), 0.8f);
    // The two tips share one opacity of 1 between them, so exactly one side is shown for the hit.
    EXPECT_EQ(ImageOf("leftOneTips").Opacity() + ImageOf("leftTwoTips").Opacity(), 1);
    // With the enemy gone no further hit can upset the exact health set next.
    Kill(Enemy(1));

    // Brings the health to exactly a fifth whatever the hits have taken: with 100 in full and 90
    // left, the change is 20 - 90 = -70.
    Role().ChangeHp(full / 5 - Role().Hero_CurHP());
    Wait(1);
    EXPECT_EQ(TextOf("hpProgressText"), std::to_string(full / 5) + "/" + std::to_string(full));
    EXPECT_TRUE(Until([] { return ImageOf("hurtOverlay").Opacity() == 1; }, 0.6f));
    Picture("wounded");
    // The copy stands among the right thumb's buttons, touching none, rather than out in the field above them; nor
    // does its count reach onto a button's ring.
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        const engine::Box copy = *engine::Ui::ScreenBox(*engine::Scene::Find("item_4"));
        const engine::Box count = *engine::Ui::ScreenBox(*engine::Scene::Find("item_4/Text"));
        std::optional<engine::Box> thumb;
        for (const char* control : {"fireButton", "crouchButton", "ReloadSpecialBullet", "addBulletButton"}) {
            const engine::Box box = *engine::Ui::ScreenBox(*engine::Scene::Find(control));
            // Round buttons: their discs stay apart, and the count's box keeps off the disc.
            EXPECT_GE(glm::distance(box.Center(), copy.Center()), (box.Size().x + copy.Size().x) / 2) << control;
            // The clamp finds the point of the count's box nearest to the button's centre. If the
            // centre lies inside the box, the distance is 0 and the check fails.
            EXPECT_GE(glm::distance(box.Center(), glm::clamp(box.Center(), count.min, count.max)), box.Size().x / 2)
                << control;
            // The first button starts the box and the others widen it, until it spans all four.
            thumb = thumb ? thumb->Including(box.min).Including(box.max) : box;
        }
        EXPECT_TRUE(thumb->Encloses(copy));
        Picture("wounded " + std::to_string(width));
    }
    engine::Screen::SetSize(1280, 720);
    engine::Ui::UpdateLayout();
    Game().Tap("item_4");
    Wait(1);
    // The role has just been healed by the tap, so this second try must not use up another medkit:
    // 3 become 2, not 1.
    Key("h");
    EXPECT_EQ(Stored(kMedkit), 2);
    EXPECT_EQ(GameStatistics::GetHpItemCount(), 1);
    EXPECT_EQ(TextOf("item_3/Text"), "2");
    EXPECT_FALSE(Shows("item_4"));
    EXPECT_EQ(ImageOf("hurtOverlay").Opacity(), 0);

    // Left and right are read as a pair. A control that can't be used is dimmed to 0.3.
    const auto opacities = [] { return Vec2(ImageOf("leftDirection").Opacity(), ImageOf("rightDirection").Opacity()); };
    EXPECT_EQ(opacities(), Vec2(0.3f, 1));
    Key("d", 0.2f);
    // On the way between covers neither direction can be chosen. At the far cover the pair is the
    // reverse of what it was at the start.
    EXPECT_EQ(opacities(), Vec2(0.3f, 0.3f));
    EXPECT_TRUE(Until([&] { return opacities() == Vec2(1, 0.3f); }, 6));

    // Twice the full health, so that the role dies whatever it has left.
    Role().ChangeHp(-full * 2);
    EXPECT_EQ(TextOf("hpProgressText"), "0/0");
    Game().UntilShown("ButtonFirstReborn");
    Wait(1);
    Game().Tap("ButtonFirstReborn");
    ASSERT_TRUE(Until([] { return Role().Hero_CurHP() > 0; }));
    Wait(1);
    Game().Tap("shopSure");
    AwaitControls();
    // The revived role must be able to fight: this waits until at least three rounds have left the
    // magazine.
    HoldFireUntil([] { return Bullets() < Size(0) - 2; });
}

// At the first cover, with a full magazine and crouched, three controls are dimmed. Each must keep a dark disc
// under it, or it fades into bright ground; the disc goes with the control when that is hidden.
TEST_F(ControlsTest, ADimmedControlKeepsADarkDiscInItsPlace) {
    Begin();
    const struct {
        const char* control;
        bool dimmed;
    } controls[] = {{"leftDirection", true},
                    {"rightDirection", false},
                    {"addBulletButton", true},
                    {"ReloadSpecialBullet", false},
                    {"crouchButton", true}};
    for (const auto& each : controls) {
        SCOPED_TRACE(each.control);
        EXPECT_EQ(ImageOf(each.control).Opacity() < 1, each.dimmed);
        EXPECT_GT(ImageOf(each.control).Opacity(), 0);
        EXPECT_TRUE(ImageOf(each.control).Underlay());
    }
    Picture("dimmed");
    // Hides a control that was already dimmed, so its disc has to go along with it.
    Part("leftDirection").Require<DirectionButtonPress>()->SetButtonStatus(false);
    Wait(0.1f);
    EXPECT_EQ(ImageOf("leftDirection").Opacity(), 0) << "a hidden control leaves no empty disc";
}

// Controls that the tutorial keeps back, and every control while the input mask lies over the battle, are locked: a
// press by finger or key must say so, and do nothing else. A control that is free shows no padlock.
TEST_F(ControlsTest, ALockedControlShowsAPadlockWhenPressedByFingerOrKey) {
    constexpr int kGrenade = 401;
    Store(kGrenade, 3);
    Store(kMedkit, 2);
    Begin();
    // Each control that can be locked has its own cue as a child, and its opacity tells whether
    // the padlock shows.
    const auto padlock = [](const std::string& control) {
        return Part(control + "/lockCue").Require<engine::CanvasGroup>()->Opacity();
    };
    // Puts a raw finger on the control's place on the screen, whatever may lie over it. Down and
    // up get a frame each, so that the press is seen before it ends.
    const auto touch = [this](const std::string& control) {
        const Vec2 centre = engine::Ui::ScreenBox(Part(control))->Center();
        const int finger = Game().NewFinger();
        Input::FeedTouchDown(finger, centre);
        Game().Step();
        Input::FeedTouchUp(finger, centre);
        Game().Step();
    };
    const auto crouched = [] { return Part("crouchButton").Require<CrouchButtonPress>()->getCrouchStatus(); };
    // Presses once by key and once by finger. The cue must appear soon after each press and be
    // gone after its time, so the second press starts from a hidden padlock.
    const auto expectRefused = [&](const std::string& control, const std::string& key) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(control + (byKey ? " by key" : " by finger"));
            byKey ? Game().Key(key) : touch(control);
            Wait(0.1f);
            EXPECT_GT(padlock(control), 0.5f);
            Wait(LockCue::kSeconds);
            EXPECT_EQ(padlock(control), 0);
        }
    };

    Part("item_2").Require<ThrowGrenades>()->SetButtonStatus(false);
    Part("item_3").Require<AddHpButton>()->SetButtonStatus(false);
    expectRefused("item_2", "g");
    expectRefused("item_3", "h");
    // Each item was pressed twice, by key and by finger, and none was spent.
    EXPECT_EQ(Stored(kGrenade), 3);
    EXPECT_EQ(Stored(kMedkit), 2);

    // Standing first makes the next part tell: a crouch press that got through the mask would
    // change the state.
    StandUp();
    ASSERT_FALSE(crouched());
    Hud().HideEventMask(false, BattleUIManager::HideMaskType::E_commom);
    expectRefused("crouchButton", "c");
    expectRefused("leftDirection", "a");
    EXPECT_FALSE(crouched());
    Picture("padlock");

    Hud().HideEventMask(true, BattleUIManager::HideMaskType::E_commom);
    // The same key works once the mask is lowered, and brings up no padlock.
    Key("c");
    EXPECT_TRUE(crouched());
    EXPECT_EQ(padlock("crouchButton"), 0);
}

TEST_F(ControlsTest, EveryKeyReachesTheControlThatShowsItInAnyWindow) {
    Begin();
    const engine::Value keys = *engine::Resources::ReadJson(engine::Resources::kDocument, "keys");
    for (const auto& [width, height] : kWindowSizes) {
        engine::Screen::SetSize(width, height);
        Wait(0.1f);
        for (const std::string& key : keys.Keys()) {
            // An entry is either the control's name or a list whose first item is that name.
            const std::string control = keys[key].IsText() ? keys[key].AsText() : keys[key].At(0).AsText();
            SCOPED_TRACE(control + " at " + std::to_string(width));
            EXPECT_TRUE(Game().Reachable(control));
            // Compared without regard to case, as the hint may print a key in capitals.
            EXPECT_EQ(engine::ToLower(TextOf(control + "/keyHint/key")), engine::ToLower(key));
        }
    }
}

}  // namespace
