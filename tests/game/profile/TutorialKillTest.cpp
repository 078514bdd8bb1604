// A new game killed at any moment of the tutorial, and started again on the same save each time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/core/GameDefine.h"
#include "game/data/Tables.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "playtest/bot/TutorialFollower.h"
#include "support/KillAndRelaunch.h"

using engine::Value;
using namespace playtest;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 6;
/// Enough for the store to write the last frames before the game quits.
constexpr float kSettleSeconds = 0.5f;
/// The special clips of every gun together: the lesson gives one for the gun in hand as it shows, and which that is
/// depends on the fight.
constexpr const char* kClips = "special clips";

/// What the tutorial hands out or lets the player buy, what it uses up, and where it stands.
const char* const kKeys[] = {
    "guideData",
    "guideGifts",
    "PlayerInfo_m_Diamonds",
    "PlayerInfo_m_GoldMoney",
    "tacticId",
    "tacticIdofNum",
    "avatarBombId",
    "avatarBombIdofNum",
    "tujiGunlock",
    "sniperGunlock",
    "machineGunlock",
    "shopBuy",
    "weaponUpgrade",
    "equipUpgrade",
    kClips,
};

Value Stored() {
    Value values = Value::Object();
    for (const char* key : kKeys) values.Set(key, engine::SettingsStore::Get().Show(key).value_or("(none)"));
    int clips = 0;
    for (const int count : game::SaveUtilty::GetIntArray("specialClipIdofNum")) clips += count;
    values.Set(kClips, std::to_string(clips));
    return values;
}

/// A battle fought again goes otherwise than the first time. So that what the player holds at the end is the
/// tutorial's doing alone, enemies drop no diamonds in these lives, and the hero is too hardy to need a medkit but
/// where a lesson asks for one.
void AsTheTutorialAlone() {
    constexpr const char* kDiamonds = "8888";
    constexpr const char* kNothing = "9999";
    for (game::CSVReader::Row& row : game::drop::Instance().DataList()) {
        for (std::string& cell : row.cells) {
            if (cell == kDiamonds) cell = kNothing;
        }
    }
    constexpr int kHardier = 100;
    for (game::CSVReader::Row& row : game::hero::Instance().DataList()) {
        std::string& health = row.cells.at(row.columns->at("hero_HP"));
        health = std::to_string(std::stoi(health) * kHardier);
    }
}

/// A lesson that ends on the tap that takes an item in hand. The item is spent only as it flies, a moment later.
struct InHand {
    int finish;  ///< The lesson's finish code.
    int item;
    const char* button;
};

const InHand kInHand[] = {
    {26, game::GameDefine::IntGRENADE_ID, "itemManager/item_2"},
    {28, game::GameDefine::IntRPG_ID, "itemManager/item_1"},
};

bool IsInHand(const InHand& hand) {
    const engine::Node* panel = engine::Scene::Find("joyStickControl");
    const engine::Node* button = panel ? panel->FindDescendant(hand.button) : nullptr;
    const auto* item = button ? button->Get<game::ThrowGrenades>() : nullptr;
    return item && item->GetIsCatchGrenades();
}

/// Such a lesson as the unkilled tutorial passed it, with the number of its item that the player held as it ended.
struct Taken {
    int step;
    InHand hand;
    int held;
};

/// Notes, frame by frame, each lesson of `kInHand` as the tutorial moves past it.
class TakenLessons {
public:
    void Note() {
        const int step = game::GuideManager::Instance().GetCurrentID();
        const int passed = std::exchange(m_step, step);
        if (passed == step || !game::guide::Instance().Has(passed)) return;
        const int finish = game::guide::Instance().getIntById(passed, "conditions_finish");
        for (const InHand& hand : kInHand) {
            if (hand.finish == finish)
                m_taken.push_back({passed, hand, game::ItemManager::instance().getItemNumById(hand.item)});
        }
    }
    const std::vector<::Taken>& Taken() const { return m_taken; }

private:
    int m_step = 0;
    std::vector<::Taken> m_taken;
};

/// Notes in `taken`, when there is one, the lessons that put an item in hand.
Value ToTheEndNoting(Session& session, TakenLessons* taken) {
    AsTheTutorialAlone();
    FollowTutorial(session, [&] {
        if (taken) taken->Note();
        return false;
    });
    session.Wait(kSettleSeconds);
    if (!session.Errors().empty()) throw Failure(session.Errors().front());
    const Value found = Stored();
    session.Quit();
    return found;
}

Value ToTheEnd(Session& session) {
    return ToTheEndNoting(session, nullptr);
}

/// The step that a restart resumes at, in what a killed life left.
int StepIn(const Value& left) {
    const Value* guide = left.Find("guideData");
    return guide ? std::stoi(engine::Split(guide->AsText(), '|').front()) : 0;
}

/// The tactics' counts, one for each of `tacticId`.
std::vector<std::string> Counts(const Value& values, std::vector<std::string>& ids) {
    const Value* id = values.Find("tacticId");
    const Value* count = values.Find("tacticIdofNum");
    ids = id ? engine::Split(id->AsText(), '|') : std::vector<std::string>{};
    return count ? engine::Split(count->AsText(), '|') : std::vector<std::string>{};
}

int HeldIn(const Value& values, int item) {
    std::vector<std::string> ids;
    const std::vector<std::string> counts = Counts(values, ids);
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (ids[i] == std::to_string(item)) return std::stoi(counts[i]);
    }
    return 0;
}

/// What a life started on `left` ends the tutorial with: what an unkilled one ends with, and one more of each item
/// that a lesson put in hand where `left` has that lesson passed and the item unspent. The kill came between the tap
/// that ended the lesson and the throw; the next life is not asked for the item again, and keeps it.
Value Expected(const Value& whole, const Value& left, const std::vector<Taken>& taken) {
    std::vector<std::string> ids;
    std::vector<std::string> counts = Counts(whole, ids);
    for (const Taken& lesson : taken) {
        if (StepIn(left) <= lesson.step || HeldIn(left, lesson.hand.item) != lesson.held) continue;
        for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
            if (ids[i] == std::to_string(lesson.hand.item)) counts[i] = std::to_string(std::stoi(counts[i]) + 1);
        }
    }
    Value expected = whole;
    expected.Set("tacticIdofNum", engine::Join(counts, "|"));
    return expected;
}

std::string Differences(const Value& found, const Value& expected) {
    std::string differences;
    for (const char* key : kKeys) {
        const std::string& is = found.Find(key)->AsText();
        const std::string& was = expected.Find(key)->AsText();
        if (is != was) differences += std::string(key) + "=" + is + " (not " + was + ") ";
    }
    return differences;
}

/// Every life of the game is a process of its own, all on one save that a new game began.
class TutorialKillTest : public testing::Test {
protected:
    TutorialKillTest() {
        lives.options.tutorial = true;
        lives.Prepare([](Session& session) { return Value(session.Quit()); });
    }

    struct Rehearsal {
        Value end;
        int microseconds;
        std::vector<Taken> taken;  ///< The lessons that put an item in hand.
    };

    /// An unkilled tutorial.
    Rehearsal Rehearse() {
        const Clock::time_point start = Clock::now();
        const Value life = lives.Live([](Session& session) {
            TakenLessons taken;
            Value life = Value::Object();
            life.Set("end", ToTheEndNoting(session, &taken));
            Value lessons = Value::Array();
            for (const auto& [step, hand, held] : taken.Taken()) lessons.Append(Value::Array({step, hand.item, held}));
            life.Set("taken", std::move(lessons));
            return life;
        });
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        Rehearsal rehearsal{*life.Find("end"), static_cast<int>(taken), {}};
        for (const Value& lesson : life.Find("taken")->Items()) {
            const auto hand = std::ranges::find(kInHand, lesson.At(1).AsInt(), &InHand::item);
            rehearsal.taken.push_back({lesson.At(0).AsInt(), *hand, lesson.At(2).AsInt()});
        }
        std::printf("an unkilled tutorial ends with %s, and puts items in hand at %s\n", rehearsal.end.Dump().c_str(),
                    life.Find("taken")->Dump().c_str());
        return rehearsal;
    }

    KillAndRelaunch lives{"tutorial-kill"};
};

/// A lesson that uses up an item that the tutorial has handed out.
struct Lesson {
    const char* name;
    int step;
    std::function<int()> held;
};

const Lesson kLessons[] = {
    {"Rocket", 43, [] { return game::ItemManager::instance().getItemNumById(game::GameDefine::IntRPG_ID); }},
};

class LessonKillTest : public TutorialKillTest, public testing::WithParamInterface<Lesson> {};

TEST_P(LessonKillTest, ALessonBegunAgainAfterAKillHasWhatTheKilledOneUsedUp) {
    const Value whole = Rehearse().end;
    const auto play = [](Session& session, const std::function<void()>& startTheClock) {
        AsTheTutorialAlone();
        FollowTutorial(session, [] { return PresentedStep() == GetParam().step; });
        const int before = GetParam().held();
        FollowTutorial(session, [&] { return GetParam().held() < before; });
        // Until the store has written it.
        session.Wait(kSettleSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        startTheClock();
    };
    const auto [seed, moment, found, left] = lives.KillOnceAndRelaunch(1000, play, ToTheEnd);
    EXPECT_EQ(Differences(found, whole), "");
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonKillTest, testing::ValuesIn(kLessons),
                         [](const auto& info) { return info.param.name; });

// A life started again draws other random numbers and fights its battles otherwise. The end is the same all the same,
// since the bot follows the lessons as a player would: it lets the enemies on whose arrival a lesson begins reach
// their places, holds its fire while it reads what a step asks, and throws what a lesson put in its hand; only an item
// that the killed life held for a lesson already stored as passed is still in the bag. KILLS=N sweeps with more kills.
TEST_F(TutorialKillTest, EveryGiftAndEveryItemOfTheLessonsSurvivesAKillAtAnyMoment) {
    const Rehearsal whole = Rehearse();

    int same = 0;
    const int kills = KillAndRelaunch::Kills(kKills);
    for (int kill = 0; kill < kills; ++kill) {
        const auto play = [](Session& session, const std::function<void()>& startTheClock) {
            AsTheTutorialAlone();
            startTheClock();
            FollowTutorial(session);
        };
        const auto [seed, moment, found, left] = lives.KillOnceAndRelaunch(whole.microseconds, play, ToTheEnd);
        const Value expected = Expected(whole.end, left, whole.taken);
        const std::string differences = Differences(found, expected);
        EXPECT_EQ(differences, "") << "killed after " << moment << " us (" << KillAndRelaunch::Replay(seed) << ")";
        same += differences.empty();
        const std::string at = "step " + std::to_string(StepIn(left)) + ", tactics " +
                               (left.Find("tacticIdofNum") ? left.Find("tacticIdofNum")->AsText() : "none");
        std::printf("killed after %d us (%s) at %s: %s%s\n", moment, KillAndRelaunch::Replay(seed).c_str(), at.c_str(),
                    differences.empty() ? "as expected" : differences.c_str(),
                    Differences(expected, whole.end).empty() ? "" : ", an item in hand kept");
    }
    std::printf("%d of %d kills ended the tutorial as expected\n", same, kills);
}

// Killed between the tap that ends a lesson and the throw that it asks for, once the lesson is stored as passed: the
// item is still in the bag, the next life is not asked for it again, and nothing is given twice.
TEST_F(TutorialKillTest, AnItemThatALessonPutInHandAndAKillKeptFromFlyingStaysInTheBag) {
    const Rehearsal whole = Rehearse();
    const auto grenades = std::ranges::find(whole.taken, game::GameDefine::IntGRENADE_ID,
                                            [](const Taken& lesson) { return lesson.hand.item; });
    ASSERT_NE(grenades, whole.taken.end());
    const Taken lesson = *grenades;
    const auto play = [&](Session& session, const std::function<void()>& startTheClock) {
        AsTheTutorialAlone();
        FollowTutorial(session, [&] {
            return game::GuideManager::Instance().GetCurrentID() > lesson.step && IsInHand(lesson.hand);
        });
        // Held for two seconds before it flies by itself.
        session.Wait(kSettleSeconds);
        if (!IsInHand(lesson.hand)) throw Failure("the item has left the hand");
        // Until the store has written it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        startTheClock();
    };
    const auto [seed, moment, found, left] = lives.KillOnceAndRelaunch(1000, play, ToTheEnd);
    ASSERT_GT(StepIn(left), lesson.step);
    ASSERT_EQ(HeldIn(left, lesson.hand.item), lesson.held);
    const Value expected = Expected(whole.end, left, whole.taken);
    EXPECT_EQ(HeldIn(expected, lesson.hand.item), HeldIn(whole.end, lesson.hand.item) + 1);
    EXPECT_EQ(Differences(found, expected), "");
}

}  // namespace
