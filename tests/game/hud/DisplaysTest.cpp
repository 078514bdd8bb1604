// Plates, kill feedback, the clock and pause, the scan, dials, the boss bar and the endless score.

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "HudTest.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/images/Picture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/rules/EndlessCalculation.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GlobalData.h"
#include "game/hud/CountDownCtrl.h"
#include "game/hud/CountDownView.h"
#include "game/hud/enemies/BossUIMgr.h"
#include "game/hud/enemies/WorldLabels.h"
#include "support/WindowSizes.h"

namespace {

using namespace game;
using engine::Color;
using engine::EventBus::Send;
namespace Scene = engine::Scene;

// Adds readers for the plates and the boss bar, and a way to hold an enemy still where a test has
// put it.
class DisplaysTest : public HudTest {
protected:
    // The part must exist under the unit: it is looked up by name or path and used without a check
    // for null.
    static bool PlateShows(const EnemyModel& unit, std::string_view part) {
        return unit.GetNode()->FindDescendant(part)->IsActive();
    }
    // Both are needed: the behaviour tree makes the unit's decisions and the agent moves it, so
    // either one left on could take it away from where it was put.
    static void Freeze(EnemyModel& unit) {
        unit.m_behaviorTree->SetEnabled(false);
        unit.m_navMeshAgent->SetEnabled(false);
    }
    // One value for each slider under the bar, in the order in which the children are found. The
    // test relies on that order.
    static std::vector<float> BossLayers() {
        std::vector<float> values;
        for (const auto* layer : Part("BossBlood").GetAllInChildren<engine::Slider>())
            values.push_back(layer->GetValue());
        return values;
    }
};

TEST_F(DisplaysTest, ABattleIsWonByDraggingOnToEnemiesAndHoldingFire) {
    Begin({kInTheOpen, {.kind = Kind::Medic, .spawn = 2, .places = "42", .wave = 2}});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    StandUp();
    // The plate is hidden until the aim comes to the enemy, which the drag below brings about.
    EXPECT_FALSE(PlateShows(Enemy(1), "namePlate"));
    ASSERT_TRUE(Track(Enemy(1), [] { return PlateShows(Enemy(1), "namePlate"); }));
    EXPECT_EQ(ImageOf("crossFireLeft").GetColor(), (Color{1, 0, 0, 1}));

    // Fire is held from here to the end of the test. Later calls to Track only have to aim, and
    // the second enemy is shot by the same press.
    engine::Input::FeedKey("space", true);
    ASSERT_TRUE(Track(Enemy(1), [] { return playtest::FindAll("Blood").size() >= 2; }));
    Picture("hit");
    ASSERT_TRUE(Track(Enemy(1), [] { return Enemy(1).IsDead(); }));
    // The count pops in over the ring, growing up and away from the word "COMBO" under it, and never comes nearer
    // the word than where it settles.
    const engine::Text& count = *Part("comboText").Require<engine::Text>();
    // Finds where the foot of the digits is on the screen by scaling their place in the local box.
    // If that box is 20 high with the ink 5 above its foot, and is shown 40 high from y = 100, the
    // foot is at 100 + 5 * 40 / 20 = 110.
    const auto countFoot = [&] {
        // The letters' place in the count's own box, as the pop scales that box on the screen.
        const engine::Box local = count.GetNode()->Require<engine::Rect>()->LocalBox();
        const engine::Box shown = *engine::Ui::ScreenBox(*count.GetNode());
        return shown.min.y + (count.InkBox(local).min.y - local.min.y) * shown.Size().y / local.Size().y;
    };
    // The dial pops too, word and all: the gap is measured in its units, from the word, which its picture holds 15 of
    // its 104 units below its middle.
    const engine::Node& dial = *count.GetNode()->Parent();
    std::vector<float> gaps;
    // Samples every frame for 0.4 seconds, because the count might cross the word for a few frames
    // only and look right once settled.
    for (const float end = engine::Time::Now() + 0.4f; engine::Time::Now() < end;) {
        Game().Step();
        const engine::Box box = *engine::Ui::ScreenBox(dial);
        // The dial is 104 units high, so this is one unit in pixels at the dial's present size,
        // and the gap does not depend on the pop.
        const float unit = box.Size().y / 104;
        // The word is 15 units below the middle, so 15 is added: digits whose foot is 10 units
        // above the middle are 25 units from the word.
        gaps.push_back((countFoot() - box.Center().y) / unit + 15);
    }
    // The last sample stands for the settled place. One unit of leeway is allowed.
    for (const float gap : gaps) EXPECT_GE(gap, gaps.back() - 1) << "the count overprints the word";
    Picture("kill");
    EXPECT_EQ(TextOf("comboText"), "1");
    EXPECT_GT(ImageOf("hitHeadImg").Opacity(), 0.7f);

    ASSERT_TRUE(UntilLoaded(Enemy(2)));
    Wait(0.2f);
    // The medic comes in the second wave, and its plate must carry its own icon.
    EXPECT_TRUE(PlateShows(Enemy(2), "EiconbgCav/EiconbgPanel/eicon2"));
    // Whether the time ran out is not checked here. If the medic survives the 30 seconds, the wait
    // for "won" below shows it.
    Track(
        Enemy(2), [&] { return Enemy(2).Enemy_CurrentHp() <= 0; }, 30);
    EXPECT_TRUE(UntilSeen("won"));
    EXPECT_FALSE(Shows("Crosshair"));
}

// Plates 100 by 40 pixels; each case lists them as given, with the lift and opacity that each must end with.
TEST(WorldLabelsTest, TheNearerPlateStaysAndTheFartherGoesAboveItOrFades) {
    using WorldLabels::Spot;
    // Builds a plate from its lower left corner. A smaller depth means nearer to the camera.
    const auto at = [](float x, float y, float depth) { return Spot{{{x, y}, {x + 100, y + 40}}, depth}; };
    constexpr float kAbove = 40 + WorldLabels::kGap;
    // When the farther plate is given first, its foot is at 10 and the nearer one's top at 40, so
    // it rises by 30 and the gap. In a row of three, the last must clear one that has itself been
    // lifted, hence twice kAbove. In the last case the place is blocked by a pile three plates
    // high, so the fourth stays where it is and fades.
    const struct {
        const char* name;
        std::vector<Spot> plates;
        std::vector<std::pair<float, float>> placed;  // lift and opacity
    } cases[] = {
        {"apart", {at(0, 0, 10), at(200, 0, 5)}, {{0, 1}, {0, 1}}},
        {"farther given first", {at(30, 10, 20), at(0, 0, 10)}, {{40 - 10 + WorldLabels::kGap, 1}, {0, 1}}},
        {"three in a row", {at(0, 0, 10), at(20, 0, 12), at(40, 0, 14)}, {{0, 1}, {kAbove, 1}, {2 * kAbove, 1}}},
        {"too far to go",
         {at(0, 0, 10), at(0, 40, 11), at(0, 80, 12), at(0, 0, 13)},
         {{0, 1}, {0, 1}, {0, 1}, {0, WorldLabels::kGivenWay}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Spot> plates = each.plates;
        // The second argument is the share of the way to go in this call: 1 puts each plate at its
        // final place at once.
        WorldLabels::SetAsideByDepth(plates, 1);
        for (std::size_t index = 0; index < plates.size(); ++index) {
            // Results are compared by index, so the plates must still be in the order given, even
            // though depth decides which one moves.
            EXPECT_FLOAT_EQ(plates[index].lift, each.placed[index].first) << index;
            EXPECT_FLOAT_EQ(plates[index].opacity, each.placed[index].second) << index;
        }
    }

    // On its way there, a plate that still meets the nearer one is faded.
    std::vector<Spot> plates{at(0, 0, 10), at(0, 0, 11)};
    // Half the way is 20 pixels and half the gap, not yet enough to clear a plate 40 high.
    WorldLabels::SetAsideByDepth(plates, 0.5f);
    EXPECT_FLOAT_EQ(plates[1].lift, kAbove / 2);
    EXPECT_FLOAT_EQ(plates[1].opacity, WorldLabels::kGivenWay);
}

// Two riflemen half a metre apart, one behind the other: their plates would print over each other, and so would the
// numbers of hits that come in quick succession.
TEST_F(DisplaysTest, AFartherPlateGivesWayAndTheNumbersOfOneEnemyStack) {
    Begin({kInTheOpen, kInTheOpen});
    ASSERT_TRUE(UntilLoaded(Enemy(1)) && UntilLoaded(Enemy(2)));
    const engine::Camera& camera = *engine::Camera::Main();
    // A label without a box on the screen gives an empty box here, so the checks do not use a
    // missing value.
    const auto boxOf = [&](const engine::Node& label) {
        return WorldLabels::ScreenBox(label, *WorldLabels::CameraOf(label)).value_or(engine::Box{});
    };
    // The whole plate, with the canvas group that fades it, is the parent of "namePlate".
    const auto plateOf = [](const EnemyModel& unit) -> engine::Node& {
        return *unit.GetNode()->FindDescendant("namePlate")->Parent();
    };
    const auto opacityOf = [&](const EnemyModel& unit) {
        return plateOf(unit).Require<engine::CanvasGroup>()->Opacity();
    };
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        engine::Screen::SetSize(window.width, window.height);
        // Places are measured from the camera: the first unit is 12 ahead, the second 14 ahead and
        // half a metre to the side, so the second is always the one to give way.
        for (const auto& [row, place] : {std::pair{1, engine::Vec3(0, 0, 12)}, {2, engine::Vec3(0.5f, 0, 14)}}) {
            EnemyModel& unit = Enemy(row);
            Freeze(unit);
            engine::Vec3 at = camera.GetNode()->ToWorldPoint(place);
            // Keeps the unit's own height, as a point straight ahead of the camera would lift it
            // off the ground or sink it.
            at.y = unit.GetNode()->Position().y;
            unit.GetNode()->SetPosition(at);
            unit.SetEnemy_CurrentHp(unit.enemy_HP * 0.1f);
        }
        // The condition never holds, so this runs for the whole second and looks at each frame.
        // The plates may meet on their way, but only while the farther one is faded and the nearer
        // one stays fully visible.
        Until(
            [&] {
                if (!PlateShows(Enemy(1), "namePlate") || !PlateShows(Enemy(2), "namePlate")) return false;
                const bool meet = boxOf(plateOf(Enemy(1))).Overlaps(boxOf(plateOf(Enemy(2))));
                EXPECT_EQ(opacityOf(Enemy(1)), 1);
                if (meet) {
                    EXPECT_LE(opacityOf(Enemy(2)), WorldLabels::kGivenWay);
                }
                return false;
            },
            1);
        // After that second the plates must have settled: clear of each other, with the farther
        // one back at full opacity.
        EXPECT_FALSE(boxOf(plateOf(Enemy(1))).Overlaps(boxOf(plateOf(Enemy(2)))));
        EXPECT_EQ(opacityOf(Enemy(2)), 1);

        // As many hits as an automatic gun lands in half a second.
        for (int hit = 0; hit < 6; ++hit) {
            Hurt(Enemy(1), 1);
            Wait(0.08f);
        }
        Picture("plates_" + std::to_string(window.width));
        // Again a condition that never holds, used to check the flying numbers in each frame of a
        // second.
        Until(
            [&] {
                std::vector<engine::Box> numbers;
                const engine::Box plates[] = {boxOf(plateOf(Enemy(1))), boxOf(plateOf(Enemy(2)))};
                for (const engine::Node* number : playtest::FindAll("Blood")) {
                    // Numbers that have all but faded away can't be read and may lie over
                    // anything.
                    if (number->Require<engine::Text>()->Opacity() <= 0.05f) continue;
                    numbers.push_back(boxOf(*number));
                    // All the while it flies, a number leaves the plates readable: it is clear of them, or faded.
                    const auto* group = number->Get<engine::CanvasGroup>();
                    // A number without a canvas group has nothing to fade it as a whole and counts
                    // as fully shown.
                    const float shown = group ? group->Opacity() : 1;
                    for (const engine::Box& plate : plates) {
                        EXPECT_FALSE(numbers.back().Overlaps(plate) && shown > 0.5f)
                            << "a number over a plate at " << shown;
                    }
                }
                // Side by side with less than half a height between them, "22" and "22" read as "2222".
                for (engine::Box& box : numbers) {
                    // Each box grows by a quarter of its height on both sides, so two numbers 20
                    // pixels high must be more than 10 apart. This is done after the plate checks,
                    // which need the true boxes.
                    const engine::Vec2 room(box.Size().y / 4, 0);
                    box = {box.min - room, box.max + room};
                }
                for (std::size_t one = 0; one < numbers.size(); ++one) {
                    for (std::size_t other = one + 1; other < numbers.size(); ++other) {
                        EXPECT_FALSE(numbers[one].Overlaps(numbers[other])) << "numbers " << one << " and " << other;
                    }
                }
                // Once the numbers are gone there is no highest or lowest box to take, nor a first
                // one to measure by.
                if (numbers.empty()) return false;
                const float top = std::ranges::max(numbers, {}, [](const engine::Box& box) { return box.max.y; }).max.y;
                const float bottom =
                    std::ranges::min(numbers, {}, [](const engine::Box& box) { return box.min.y; }).min.y;
                // For numbers 20 pixels high the whole stack must stay under 90, so the stacking
                // may not just add each new number on top.
                EXPECT_LT(top - bottom, 4.5f * numbers[0].Size().y) << "the stack stays a small heap, not a tower";
                return false;
            },
            1);
    }
}

TEST_F(DisplaysTest, KillsCountAsHeadShotRunsOrAComboThatLapses) {
    Begin();
    int forwarded = 0;
    Listen(EventName::ENEMYDEAD_SHOW2, [&](EnemyModel*, int, int count) { forwarded = count; });
    // `after` is the wait since the kill before. Head shots count 1 and 2, and a plain kill 14
    // seconds later carries on to 3. The next head shot starts again at 1 although only a second
    // has passed, because the kill before it was a plain one. After 16 seconds the count has
    // lapsed.
    const struct {
        float after;
        int head, count;
        const char* badge;
    } kills[] = {{0, 1, 1, "hitHead_1"},
                 {10, 1, 2, "hitHead_1"},
                 {14, 0, 3, "hitDead_3"},
                 {1, 1, 1, "hitHead_1"},
                 {16, 0, 1, "hitDead_1"}};
    for (const auto& kill : kills) {
        Wait(kill.after);
        // Only the event is sent and nobody dies, so the same enemy can serve for all the kills.
        Send(EventName::ENEMYDEAD_SHOW, &Enemy(1), kill.head);
        // No frame runs between sending and checking, so the count must be forwarded within the
        // Send itself.
        EXPECT_EQ(forwarded, kill.count);
        EXPECT_EQ(ImageOf("hitHeadImg").GetSprite()->Name(), kill.badge);
    }
}

TEST_F(DisplaysTest, AnArrowPulsesEverySecondOnTheSideOfAnEnemyBehind) {
    Begin({kInTheOpen});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    Freeze(Enemy(1));
    const engine::Node& eye = *engine::Camera::Main()->GetNode();
    int peaks = 0;
    Until(
        [&] {
            // Set afresh in each frame relative to the camera, 2 to the right and 10 behind, so
            // that the enemy stays behind on the right even if the view moves.
            Enemy(1).GetNode()->SetPosition(eye.ToWorldPoint({2, 0, -10}));
            // Adds one for each frame at full opacity. Three in three seconds means one pulse a
            // second, each at its peak for a single frame.
            peaks += ImageOf("enemyTipsRight").Opacity() == 1;
            return false;
        },
        3);
    Picture("arrow");
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(ImageOf("enemyTipsLeft").Opacity(), 0);
}

TEST_F(DisplaysTest, PauseStopsTheClockWhichThenRunsOutOnce) {
    // A short level of 12 seconds, so that the clock can run out within the test.
    Begin({kLatecomer}, Mode::NORMAL, {{"time", "12"}});
    Listen(EventName::GAMEFAIL_NODEAD, [this] { ++seen["time out"]; });
    Key("p");
    // Read after the pause began. Three seconds later the text must still be the same.
    const std::string time = TextOf("timeText");
    EXPECT_EQ(TextOf("award_1/awardText"), "Kill all enemies");
    const int sensitivity = Profile().P_playerinfo.m_TouchSen;
    for (int tap = 1; tap <= 10; ++tap) {
        Game().Tap("addButton");
        // Each tap adds exactly one step and is stored in the profile at once, while the game is
        // paused.
        EXPECT_EQ(Profile().P_playerinfo.m_TouchSen, sensitivity + tap);
    }
    Wait(3);
    Picture("paused");
    EXPECT_EQ(TextOf("timeText"), time);
    Game().Key("p");
    EXPECT_TRUE(Scene::Find(FunctionSwitch::AUDIOMGR)->Require<engine::SoundSource>()->IsPlaying());

    // At most the 12 seconds of the level are left once the game goes on.
    ASSERT_TRUE(UntilSeen("fail board", 12));
    // Even if the panel came back and time went on.
    Hud().ShowBattleUI(true);
    engine::Time::SetScale(1);
    Wait(3);
    EXPECT_EQ(TextOf("timeText"), "0 : 00");
    // The clock has been at zero for three more seconds and must not have announced the end again.
    EXPECT_EQ(seen["time out"], 1);
}

TEST_F(DisplaysTest, AClockWithoutALevelRowIsReportedAndStandsStill) {
    Begin();
    Listen(EventName::GAMEFAIL_NODEAD, [this] { ++seen["time out"]; });
    // No level has this number, so the clock made next finds no row to take its time from.
    GlobalData::SetLevelNum(999);
    engine::Instantiate("battleui/parts/clock", Hud().GetNode());
    Wait(3);
    EXPECT_EQ(seen["time out"], 0);
    // The missing row must be reported as one error, and the test declares it as expected.
    expectedErrors = 1;
}

TEST_F(DisplaysTest, ATargetIsScannedAndKilledAndCanBeScannedAgainOnARetry) {
    Begin({{Kind::Fugitive}});
    // The second round starts the same mission again, to show that nothing of the first scan or
    // kill is left over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The second fugitive comes after 9999 seconds, which is never within the test. It makes
        // the total two, so that one kill reads "1/2" and the mission is not over.
        Begin({{Kind::Fugitive, 3, "45|44|42|41"}, {.kind = Kind::Fugitive, .delay = 9999}}, Mode::DARK_KILL);
        EnemyModel& target = Enemy(1);
        ASSERT_TRUE(UntilLoaded(target));
        Wait(2);
        // The target is first given time to move and is then held still, so that the aim can rest
        // on it.
        Freeze(target);
        // A condition that never holds keeps the aim on the target for a full second, long enough
        // for a scan to show if one could begin.
        Track(
            target, [] { return false; }, 1);
        EXPECT_TRUE(Shows("TargetKillNum"));
        EXPECT_FALSE(Shows("Scaning")) << "only a scope scans";
        Picture("dark_kill");
        Key("q");
        StandUp();
        ASSERT_TRUE(Track(target, [] { return Shows("Scaning"); }));
        // A further second of aiming, after which the scan must still be running: the target's
        // icon comes only when it is complete.
        Track(
            target, [] { return false; }, 1);
        Picture("scanning");
        EXPECT_FALSE(PlateShows(target, "eiconTarget"));
        ASSERT_TRUE(Track(target, [] { return Shows("scanPanel/Target"); }));
        Picture("scanned");
        EXPECT_TRUE(PlateShows(target, "eiconTarget"));
        Kill(target);
        Wait(0.3f);
        EXPECT_FALSE(Shows("scanPanel/Target"));
        EXPECT_EQ(TextOf("TextKillNum"), "1/2");
    }
}

TEST_F(DisplaysTest, AKidnappersDialRunsOutToACloseUpAndTheFailBoard) {
    Begin({{.kind = Kind::Kidnapper, .spawn = 3, .person = Kind::Hostage, .personPlaces = "45"}}, Mode::SAVE_PEOPLE);
    // Waits for the dial to read 7, so that the picture is taken at a known point. The text is
    // read only once the dial is shown.
    ASSERT_TRUE(Until([&] { return Shows("NumText") && Game().TextOf("NumText") == "7"; }));
    Picture("dial");
    ASSERT_TRUE(Until([] { return Shows("featureCanvas"); }));
    Wait(1);
    Picture("close_up");
    // The battle's interface gives way to the close-up and must be back when the fail board comes.
    EXPECT_FALSE(Shows("sceneUI"));
    EXPECT_NE(Game().TextOf("featureText"), "");
    ASSERT_TRUE(UntilSeen("fail board"));
    EXPECT_FALSE(Shows("featureCanvas"));
    EXPECT_TRUE(Shows("sceneUI"));
}

TEST_F(DisplaysTest, ADialReplacesOneOfItsNameAndOneWithoutTimeRunsOutAtOnce) {
    Begin();
    // Both dials get the same name, "dial", and are told apart only by `which`. The callbacks keep
    // a copy of it, as they are called after this function has returned.
    const auto start = [this](const std::string& which, float seconds) {
        CountDownView& dial = *CountDownCtrl::Instance().Create(seconds, engine::kZero, "dial");
        dial.m_onTimeover.Add(this, [=, this] { ++seen[which + " ran out"]; });
        dial.m_onClose.Add(this, [=, this] { ++seen[which + " closed"]; });
    };
    // Cleared because the whole map is compared below, so an event counted earlier would spoil the
    // result.
    seen.clear();
    start("first", 1);
    start("second", 0);
    // Longer than the first dial's one second, so it would have run out by now had it not been
    // replaced.
    Wait(2);
    // Comparing the whole map also proves what is absent: the first dial closed without running
    // out, while the second did both, once each.
    EXPECT_EQ(seen, (decltype(seen){{"first closed", 1}, {"second ran out", 1}, {"second closed", 1}}));
}

TEST_F(DisplaysTest, ABossBarDrainsAndRefillsByLayersAndGoesWithTheBoss) {
    for (const Kind kind : {Kind::King, Kind::Abomination}) {
        Fight({{kind, 3, "45"}, kLatecomer}, Mode::BOSS);
        EnemyModel& boss = Enemy(1);
        ASSERT_TRUE(Until([] { return Shows("BossWarn"); }));
        Wait(0.1f);
        Picture("boss_warning");
        ASSERT_TRUE(Until([] { return Shows("BossBlood") && !Shows("BossWarn"); }));
        // Four layers of 25 make up the full bar. A share of 0.75 is 75, three full layers; 0.625
        // is 62.5, two full ones and half of the third. The counter is one less than the layers
        // that still hold anything, so these both read X2. A share above 1 fills the bar and no
        // more.
        const struct {
            float share;
            std::vector<float> layers;
            const char* counter;
        } steps[] = {{0.75f, {25, 25, 25, 0}, "X2"},
                     {0.125f, {12.5f, 0, 0, 0}, "X0"},
                     {1.25f, {25, 25, 25, 25}, "X3"},
                     {0.625f, {25, 25, 12.5f, 0}, "X2"}};
        for (const auto& step : steps) {
            boss.SetEnemy_CurrentHp(boss.enemy_HP * step.share);
            // Read without a frame in between, so the bar must follow the health at once, both
            // down and up.
            EXPECT_EQ(BossLayers(), step.layers);
            EXPECT_EQ(TextOf("SliderCount"), step.counter);
        }
        Hud().BossUIMgr()->SetAxeEff();
        Send(EventName::RPGALERT);
        Send(EventName::SHOW_ZOMBIE_ATTACK, &boss, 1);
        Wait(0.3f);
        Picture("boss");
        Kill(boss);
        EXPECT_TRUE(Until([] { return !Shows("BossBlood"); }, 3));
    }
}

TEST_F(DisplaysTest, AContinuedEndlessRunScoresOnFromItsCheckpoint) {
    // The mode and the level reached are set before the scene loads, so that the run starts as a
    // continued one.
    GlobalData::InfiniteLevelCount = 10;
    GlobalData::SetModeType(EN_MODETYPE::E_Infinite);
    // Copied before the load, since the wait below needs the name of the scene that comes after
    // the loading screen.
    const std::string scene = GlobalData::m_nextScene;
    Scene::Load("loading");
    Game().UntilScene(scene);
    Wait(1.2f);
    Picture("endless_start");
    const int checkpoint = endless_point::Instance().getIntById(10, "level_point");
    EXPECT_EQ(TextOf("Score"), std::to_string(checkpoint));
    EXPECT_FALSE(Shows("clock"));
    AwaitControls();
    // The score and wave plates let almost nothing of the courtyard through, so that its red banners and flags do not
    // smear through them: beside their words (and before a kill badge comes down over them), their ground stays near
    // the plate's own dark.
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        Game().Step();
        // The process id is in the name so that test runs side by side do not write to the same
        // picture.
        const auto file = std::filesystem::temp_directory_path() / ("plates" + std::to_string(getpid()) + ".png");
        Game().Screenshot(file.string());
        const engine::Picture picture = engine::Picture::Read(file);
        std::filesystem::remove(file);
        for (const engine::Node* plate : {Part("Score").Parent(), Part("waveT").Parent()}) {
            SCOPED_TRACE(plate->Name());
            // The edge is left out, four canvas units on each side, so only the plate's ground is
            // measured.
            const engine::Box box = engine::Ui::ScreenBox(*plate)->Grown(-4 * engine::Canvas::PixelsPerUnit());
            std::vector<engine::Box> words;
            for (const engine::Text* text : plate->GetAllInChildren<engine::Text>()) {
                // Where the letters are, which may reach past their box.
                const engine::Box shown = *engine::Ui::ScreenBox(*text->GetNode());
                const engine::Box local = text->GetNode()->Require<engine::Rect>()->LocalBox();
                const engine::Box ink = text->InkBox(local);
                // Turns the letters' place in the text's own box into pixels, for width and height
                // separately. The boxes are then grown by 3 pixels to take in the soft edges of
                // the letters.
                const engine::Vec2 scale = shown.Size() / local.Size();
                words.push_back(
                    engine::Box{shown.min + (ink.min - local.min) * scale, shown.min + (ink.max - local.min) * scale}
                        .Grown(3));
            }
            std::vector<int> brightest;
            for (int y = int(box.min.y); y < int(box.max.y); ++y) {
                for (int x = int(box.min.x); x < int(box.max.x); ++x) {
                    // The middle of the pixel, not its corner, decides whether it belongs to a
                    // word.
                    const engine::Vec2 at(x + 0.5f, y + 0.5f);
                    if (std::ranges::any_of(words, [&](const engine::Box& word) { return word.Contains(at); }))
                        continue;
                    // Screen positions count up from the bottom and picture rows down from the
                    // top: in a picture 720 high, y = 0 is row 719.
                    const glm::u8vec4 pixel = picture.At(x, picture.size.y - 1 - y);
                    // The strongest of the three channels is taken, because a pure red would look
                    // dark in an average.
                    brightest.push_back(std::max({pixel.r, pixel.g, pixel.b}));
                }
            }
            // Enough ground must be left between the words for the share below to mean something,
            // and an empty list must not be indexed.
            ASSERT_GT(brightest.size(), 100u);
            // Puts the value at 98 percent into its sorted place. Of 5000 pixels, it is at index
            // 4900, so up to about 2 percent may be brighter without failing.
            std::ranges::nth_element(brightest, brightest.begin() + brightest.size() * 49 / 50);
            EXPECT_LE(brightest[brightest.size() * 49 / 50], 56);
        }
    }
    engine::Screen::SetSize(1280, 720);
    engine::Ui::UpdateLayout();

    ASSERT_TRUE(Until([] { return !Spawner().GetActiveEnemys().empty(); }));
    Kill(*Spawner().GetActiveEnemys().front()->Require<EnemyModel>());
    Wait(0.5f);
    Picture("endless");
    const float total = EndlessCalculation::Instance()->TotalScore();
    EXPECT_GT(total, checkpoint);
    // The display shows the whole part of the total, so the fraction is cut off here too.
    EXPECT_EQ(Game().TextOf("ScoreDes(Clone)/Score"), std::to_string(static_cast<int>(total)));
    const engine::Text& popUp = *Part("EnemyScore(Clone)/Score").Require<engine::Text>();
    EXPECT_TRUE(popUp.GetText().starts_with("Headshot Score +")) << popUp.GetText();
    // The alpha is left out of the comparison because the pop-up may already be fading.
    EXPECT_EQ(popUp.GetColor().WithAlpha(1), (engine::Color{1, 0, 0, 1}));

    // Kills come faster than their pop-ups fade, and each rises from the same place: only the last one's words show,
    // rather than lie over a faint copy of the one before.
    ASSERT_TRUE(Until([] { return !Spawner().GetActiveEnemys().empty(); }));
    EnemyModel& enemy = *Spawner().GetActiveEnemys().front()->Require<EnemyModel>();
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        // Three different scores, so that the text left at the end tells which pop-up it belongs
        // to.
        for (const float points : {140.f, 160.f, 180.f}) {
            engine::EventBus::Send(game::EventName::SCORE_SHOW, &enemy, 0, points);
            Wait(0.8f);
        }
        Picture("endless pop-ups " + std::to_string(width));
        std::vector<std::string> shown;
        for (const engine::Node* child : Part("EnemyScore(Clone)").Parent()->Children()) {
            // The pop-ups are siblings of the same name, so all the parent's children are gone
            // through instead of the first one found.
            if (!child->IsActive() || child->Name() != "EnemyScore(Clone)") continue;
            const engine::Text& words = *child->Require<engine::Text>("Score");
            if (words.Opacity() > 0.02f) shown.push_back(words.GetText());
        }
        EXPECT_EQ(shown, std::vector<std::string>{"Continuous Kill Score +180"});
        // Lets the last pop-up fade before the next window size, where it would be counted as one
        // too many.
        Wait(3);
    }
    engine::Screen::SetSize(1280, 720);
    engine::Ui::UpdateLayout();

    Key("p");
    Picture("endless_paused");
    // An endless run has no goals to list, unlike the pause panel of a normal level.
    EXPECT_FALSE(Shows("award_1"));
}

}  // namespace
