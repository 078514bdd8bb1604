// A new game killed at any moment of the tutorial, and started again on the same save each time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/platform/SettingsStore.h"
#include "game/core/GameDefine.h"
#include "game/data/Tables.h"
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

Value ToTheEnd(Session& session) {
    AsTheTutorialAlone();
    FollowTutorial(session);
    session.Wait(kSettleSeconds);
    if (!session.Errors().empty()) throw Failure(session.Errors().front());
    const Value found = Stored();
    session.Quit();
    return found;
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

    /// The end of an unkilled tutorial, and the microseconds that it took.
    std::pair<Value, int> Rehearse() {
        const Clock::time_point start = Clock::now();
        const Value whole = lives.Live(ToTheEnd);
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        std::printf("an unkilled tutorial ends with %s\n", whole.Dump().c_str());
        return {whole, static_cast<int>(taken)};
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
    const Value whole = Rehearse().first;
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
    const auto [seed, moment, found] = lives.KillOnceAndRelaunch(1000, play, ToTheEnd);
    EXPECT_EQ(Differences(found, whole), "");
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonKillTest, testing::ValuesIn(kLessons),
                         [](const auto& info) { return info.param.name; });

// A life started again draws other random numbers and fights its battles otherwise. The end is the same all the same,
// since the bot follows the lessons as a player would: it lets the enemies on whose arrival a lesson begins reach
// their places, holds its fire while it reads what a step asks, and throws what a lesson put in its hand. KILLS=N
// sweeps with more kills.
TEST_F(TutorialKillTest, EveryGiftAndEveryItemOfTheLessonsSurvivesAKillAtAnyMoment) {
    const auto [whole, taken] = Rehearse();

    int same = 0;
    const int kills = KillAndRelaunch::Kills(kKills);
    for (int kill = 0; kill < kills; ++kill) {
        const auto play = [](Session& session, const std::function<void()>& startTheClock) {
            AsTheTutorialAlone();
            startTheClock();
            FollowTutorial(session);
        };
        const auto [seed, moment, found] = lives.KillOnceAndRelaunch(taken, play, ToTheEnd);
        const std::string differences = Differences(found, whole);
        EXPECT_EQ(differences, "") << "killed after " << moment << " us (" << KillAndRelaunch::Replay(seed) << ")";
        same += differences.empty();
        std::printf("killed after %d us (%s): %s\n", moment, KillAndRelaunch::Replay(seed).c_str(),
                    differences.empty() ? "as unkilled" : differences.c_str());
    }
    std::printf("%d of %d kills ended the tutorial as an unkilled one\n", same, kills);
}

}  // namespace
