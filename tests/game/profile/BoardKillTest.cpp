#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/services/EventBus.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "playtest/Gear.h"
#include "playtest/Shortcuts.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Pilot.h"
#include "support/KillAndRelaunch.h"

using engine::Value;
using namespace playtest;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevel = 5;
constexpr int kEndlessLevels = 3;
constexpr int kKills = 30;
/// For an ending that takes longer.
constexpr int kFewerKills = 8;
/// Real seconds that the player looks at the revival offer before giving up.
constexpr auto kOfferSeconds = std::chrono::seconds(3);
constexpr int kFramesAfterBoard = 30;
constexpr int kFramesOfPatience = 3600;
/// From the end of the battle the game runs at a player's pace, so that the moments of the kills fall across the
/// board as a player's would, and not only while the store is still writing the battle's last frames.
constexpr auto kFrame = std::chrono::microseconds(16'667);
/// The first moments of the revival offer, in which the store, left to itself, may still be writing the fall's frame.
constexpr int kOfferMicroseconds = 3'000;

constexpr std::string_view kEscapeWords = "Shield King escaped and continued to pursue!";

/// What changes by itself as time passes, whatever a board does.
bool ChangesWithTime(const std::string& key) {
    return key.starts_with("EnergyData_") || key.starts_with("Online") || key == "FPSnowdayOfYear";
}

/// A battle whose end earns rewards that a board counts up before it hands them out.
struct Ending {
    const char* name;
    bool endless;
    /// Whether a kill before the board has stored its rewards may leave the battle as if unfought: a story level is
    /// won only as its board opens, after the last enemy's fall, but an endless run that is over cannot be resumed.
    /// A kill finds an endless run undone only before the killed life has noted that the run's pay is on the disk.
    bool mayBeUndone;
    /// The endless run ends with the hero's fall, and the revival offer, declined, stands before the board. The fall
    /// stores the run's pay, and waits for the disk, before the offer shows: the life notes that the offer has shown.
    /// Without a fall, the board owes the run in its first frame: the life notes when that frame is on the disk.
    bool falls = false;
    /// The tutorial's first level, whose scripted ending (the King's escape and its words) stands for the board.
    bool tutorial = false;
    /// The kills come in the first moments of the offer, which must find the pay.
    bool offerShown = false;
};

const Ending kEndings[] = {{"Victory", false, true},
                           {"EndlessRun", true, false},
                           {"RevivalOffer", true, false, true},
                           {"TutorialEnding", false, true, false, true},
                           {"RevivalOfferShown", true, false, true, false, true}};

/// Every life of the game is a process of its own, all on one save.
class BoardKillTest : public testing::TestWithParam<Ending> {
protected:
    BoardKillTest() {
        lives.options.tutorial = GetParam().tutorial;
        lives.options.application.seed = 4;
        m_paidNote = lives.SaveFolder().string() + ".paid";
    }

    static Value Stored() {
        Value values = Value::Object();
        for (const std::string& key : engine::SettingsStore::Get().Keys()) {
            if (!ChangesWithTime(key)) values.Set(key, engine::SettingsStore::Get().Show(key).value_or(""));
        }
        return values;
    }

    static Value PrepareSave(Session& session) {
        session.UntilScene("TitleScene");
        if (GetParam().tutorial) return session.Quit();
        Gear().Grant();
        ClearLevelsBefore(kLevel);
        Pilot(session).GoHome();
        return session.Quit();
    }

    /// Plays until the battle is decided, then calls `decided` in that frame and goes on until the board has paid.
    /// `clock` is called as the kills' clock starts: with `decided`, or as the revival offer shows.
    static void Play(Session& session, const std::function<void()>& decided, const std::function<void()>& clock) {
        if (GetParam().tutorial) return PlayTheTutorialEnding(session, decided, clock);
        Pilot pilot(session);
        pilot.GoHome();
        FightOptions fight;
        if (GetParam().endless) {
            pilot.StartEndless();
            // The player gives up, as the revival board's clock would for them.
            fight.stopEarly = [] { return game::GlobalData::InfiniteLevelCount >= kEndlessLevels; };
            if (Fight(session, fight).outcome != Outcome::Won) throw Failure("the run did not get far");
            if (GetParam().falls) {
                // The fall stores the run's pay in its own frame, before the offer shows.
                decided();
                if (!GetParam().offerShown) StartClock(clock);
                game::PlayerData* hero = engine::EventBus::Ask(game::EventName::GETPLAYERDATA);
                hero->ChangeHp(-hero->Hero_CurHP());
                DeclineTheRevival(session, clock);
            } else {
                engine::EventBus::Send(game::EventName::ENDLESS_BOARD);
                decided();
                StartClock(clock);
                session.Step();
                // Waits for the writes that the store has already been handed, and adds none.
                engine::SettingsStore::Get().StoreNow();
                NotePaid();
                std::this_thread::sleep_for(kFrame);
            }
        } else {
            pilot.ChooseLevel(kLevel);
            pilot.StartLevel();
            bool isDecided = false;
            fight.everyFrame = [&] {
                if (isDecided) return std::this_thread::sleep_for(kFrame);
                isDecided = game::GameModeManager::Instance().IsWon();
                if (!isDecided) return;
                decided();
                clock();
            };
            if (Fight(session, fight).outcome != Outcome::Won) throw Failure("the level was not won");
        }
        // The board lets the player leave once it has handed everything out; a level-up pop-up may cover it then.
        const char* exit = GetParam().endless ? "resultSucessImage2/ok" : "exitButtonFirst";
        const auto isDone = [&] {
            const engine::Node* button = engine::Scene::Find(exit);
            return button && button->Require<engine::Button>()->IsInteractable();
        };
        const auto step = [&] {
            session.Step();
            std::this_thread::sleep_for(kFrame);
        };
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > kFramesOfPatience) throw Failure(exit);
            step();
        }
        for (int frame = 0; frame < kFramesAfterBoard; ++frame) step();
    }

    /// A new player follows the tutorial through the first level; the ending is decided once the words of the King's
    /// escape stand whole on the faded screen, and over once the map is back.
    static void PlayTheTutorialEnding(Session& session, const std::function<void()>& decided,
                                      const std::function<void()>& clock) {
        bool isDecided = false;
        FollowTutorial(session, [&] {
            if (isDecided) {
                std::this_thread::sleep_for(kFrame);
                return engine::Scene::Name() == "MenuScene";
            }
            const engine::Node* words = engine::Scene::Find("fadeCanvas/fadeImage/Text");
            isDecided = words && words->Require<engine::Text>()->GetText() == kEscapeWords;
            if (isDecided) {
                decided();
                clock();
            }
            return false;
        });
        for (int frame = 0; frame < kFramesAfterBoard; ++frame) {
            session.Step();
            std::this_thread::sleep_for(kFrame);
        }
    }

    /// At a player's pace. Notes when the offer showed, for the kill to come.
    static void DeclineTheRevival(Session& session, const std::function<void()>& clock) {
        session.UntilShown("ReBornPresent(Clone)");
        if (GetParam().offerShown) StartClock(clock);
        NotePaid();
        for (const auto until = Clock::now() + kOfferSeconds; Clock::now() < until;) {
            session.Step();
            std::this_thread::sleep_for(kFrame);
        }
        session.Tap("ButtonGiveUp");
    }

    /// The store when the battle was decided and when the board was done, and the microseconds from the start of the
    /// clock to then.
    static Value Rehearse(Session& session) {
        Value before;
        Clock::time_point start;
        const auto decided = [&] { before = Stored(); };
        const auto clock = [&] { start = Clock::now(); };
        Play(session, decided, clock);
        const auto taken = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        const Value after = Stored();
        session.Quit();
        return Value::Array({before, after, taken.count()});
    }

    /// Notes the moment, counted from the start of the clock, from which a kill must find the endless run paid.
    static void NotePaid() {
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_clockStart).count();
        if (std::FILE* note = std::fopen(PaidNote().c_str(), "w")) {
            std::fprintf(note, "%lld", static_cast<long long>(now));
            std::fclose(note);
        }
    }
    /// Microseconds from the start of a killed life's clock to the moment that it noted; none when it died first.
    static std::optional<int> PaidAfter() {
        std::FILE* note = std::fopen(PaidNote().c_str(), "r");
        if (!note) return std::nullopt;
        long long microseconds = 0;
        const bool read = std::fscanf(note, "%lld", &microseconds) == 1;
        std::fclose(note);
        std::remove(PaidNote().c_str());
        return read ? std::optional(static_cast<int>(microseconds)) : std::nullopt;
    }
    static void StartClock(const std::function<void()>& clock) {
        m_clockStart = Clock::now();
        clock();
    }
    /// Beside the save, where a life that is killed leaves it for the test.
    static std::string PaidNote() { return m_paidNote; }

    KillAndRelaunch lives{"board-kill"};
    static inline std::string m_paidNote;
    static inline Clock::time_point m_clockStart;
};

std::string ValueOf(const Value& values, const std::string& key) {
    const Value* value = values.Find(key);
    return value ? value->AsText() : "(none)";
}

/// The keys whose values differ.
std::vector<std::string> Changes(const Value& from, const Value& to) {
    std::vector<std::string> keys;
    for (const std::string& key : to.Keys()) {
        if (ValueOf(from, key) != ValueOf(to, key)) keys.push_back(key);
    }
    for (const std::string& key : from.Keys()) {
        if (!to.Find(key)) keys.push_back(key);
    }
    return keys;
}

std::string Show(const Value& values, const std::vector<std::string>& keys) {
    std::string shown;
    for (const std::string& key : keys) shown += key + "=" + ValueOf(values, key) + " ";
    return shown;
}

TEST_P(BoardKillTest, TheRewardsArePaidOnceOrTheBattleIsUndone) {
    lives.Prepare(PrepareSave);
    const Value rehearsal = lives.Live(Rehearse);
    const Value &before = rehearsal.At(0), &after = rehearsal.At(1);
    const std::vector<std::string> keys = Changes(before, after);
    std::printf("the board changes %s\n", Show(after, keys).c_str());
    // Whatever stands for the board, the battle's pay comes with it.
    std::vector<std::string> pay = {"PlayerInfo_m_GoldMoney"};
    if (!GetParam().endless) pay.emplace_back("PlayerData_m_curExp");
    for (const std::string& key : pay) EXPECT_NE(std::ranges::find(keys, key), keys.end()) << key;

    int paid = 0;
    const int kills = KillAndRelaunch::Kills(
        (GetParam().falls && !GetParam().offerShown) || GetParam().tutorial ? kFewerKills : kKills);
    const int longest = GetParam().offerShown ? kOfferMicroseconds : rehearsal.At(2).AsInt();
    const auto play = [](Session& session, const std::function<void()>& clock) {
        const auto decided = [] {};
        Play(session, decided, clock);
    };
    for (int kill = 0; kill < kills; ++kill) {
        PaidAfter();
        const auto [seed, moment, found, left] = lives.KillOnceAndRelaunch(longest, play, Stored);
        const std::optional<int> paidAfter = PaidAfter();
        const bool isPaid = Show(found, keys) == Show(after, keys);
        // Once the revival offer shows, or the board is on the disk, the player may leave the game: the run is over.
        const bool mayBeUndone = GetParam().mayBeUndone || !paidAfter || moment < *paidAfter;
        const bool isUndone = mayBeUndone && Show(found, keys) == Show(before, keys);
        EXPECT_TRUE(isPaid || isUndone) << "killed after " << moment << " us (" << KillAndRelaunch::Replay(seed)
                                        << "): " << Show(found, keys);
        paid += isPaid;
        std::printf("killed after %d us (%s): %s\n", moment, KillAndRelaunch::Replay(seed).c_str(),
                    isPaid     ? "paid"
                    : isUndone ? "undone"
                               : "PARTLY PAID");
        if (paidAfter) std::printf("  paid on the disk %d us after the start of the clock\n", *paidAfter);
    }
    std::printf("%d of %d kills found the rewards paid\n", paid, kills);
}

INSTANTIATE_TEST_SUITE_P(Endings, BoardKillTest, testing::ValuesIn(kEndings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
