/*
 * Taps through the game at random over as many launches as the wanted number of taps needs, and
 * totals the faults found. Each launch runs Live in a child process, whose returned value is all
 * that the parent learns of it. The parent never starts the game itself; it carries the clock
 * forward and draws a new seed for the next launch. When asked, SkipAhead first prepares the save
 * in a child of its own.
 */
#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "playtest/ChildProcess.h"
#include "playtest/Commands.h"
#include "playtest/Gear.h"
#include "playtest/Shortcuts.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/Surroundings.h"
#include "playtest/monkey/Watchdog.h"

namespace playtest {
namespace {

using engine::Value;

constexpr int kLastLevel = 80;
constexpr int kGoldPerLevel = 1500;
constexpr int kDiamondsPerLevel = 10;
constexpr int kFirstMaterial = 301, kLastMaterial = 324;

/// Makes the save that of a player who has won so many levels, and has yet to claim or spend what they brought.
Value SkipAhead(SessionOptions options, int levelsWon) {
    options.tutorial = false;
    Session session(options);
    session.UntilScene("TitleScene");
    // The level given is itself left unwon, hence the 1 added.
    ClearLevelsBefore(levelsWon + 1);
    // With all 80 levels won the next would be 81, so the row of level 80 is used.
    Gear::Par(std::min(levelsWon + 1, kLastLevel)).Grant();
    // For 20 levels won this makes 30000 gold and 200 diamonds, and the loop below adds 20 of each
    // material.
    game::PlayerDataManager::GetInstance().MoneyChange(levelsWon * kGoldPerLevel);
    game::PlayerDataManager::GetInstance().DiamondsChange(levelsWon * kDiamondsPerLevel);
    for (int item = kFirstMaterial; item <= kLastMaterial; ++item)
        game::ItemManager::instance().AddItem(item, levelsWon);
    return session.Quit();
}

/// Plays from launch until the taps are spent, the player quits, or a fault makes going on pointless.
Value Live(const SessionOptions& options, const Surroundings& surroundings, const MonkeyOptions& run, int taps) {
    Session session(options);
    surroundings.Greet(session);
    Monkey monkey(session, options.application.seed);
    Watchdog watchdog(session);
    std::optional<std::string> deadEnd, badBalance;
    std::size_t errorsTraced = 0;

    while (monkey.Taps() < taps && !engine::Platform::IsQuitRequested() && !deadEnd && !badBalance) {
        watchdog.IsTimeToLeave() ? monkey.SeekWayOut() : monkey.Act();
        // The assignment is intended: the loop's condition reads the same variable and ends the
        // launch.
        if ((deadEnd = watchdog.FindDeadEnd())) fmt::print(stderr, "dead end: {}\n", *deadEnd);
        // Logged because the result has no field for a bad balance, and before the errors are
        // counted, so that the trail can be printed in this same pass.
        if ((badBalance = watchdog.FindBadBalance())) engine::LogError(*badBalance);
        // Remembers the new count while comparing the old one with it. Going from 2 errors to 3
        // prints the trail once; the next pass compares 3 with 3 and stays silent.
        if (std::exchange(errorsTraced, session.Errors().size()) < session.Errors().size() || deadEnd) {
            fmt::print(stderr, "  with seed {}, after:\n{}", options.application.seed, monkey.Trail());
        }
    }
    // Must come before Quit, while the dead end is still on the screen.
    if (deadEnd && !run.shots.empty()) {
        std::filesystem::create_directories(run.shots);
        session.Screenshot(fmt::format("{}/dead-end-{}.png", run.shots, options.application.seed));
    }
    // Quitting comes before the count, so errors raised on the way out are included.
    session.Quit();

    Value life = Value::Object();
    life.Set("taps", monkey.Taps());
    life.Set("screens", Value::Array({monkey.Screens().begin(), monkey.Screens().end()}));
    life.Set("errors", static_cast<int>(session.Errors().size()));
    life.Set("stuck", deadEnd.has_value());
    life.Set("clock", engine::Platform::Now().Format());
    return life;
}

}  // namespace

bool RunMonkey(SessionOptions options, const MonkeyOptions& run, Value& report) {
    // Result waits for the child, so the save is ready before the first launch, and a failure
    // there stops the run.
    if (run.levelsWon > 0) ChildProcess([&] { return SkipAhead(options, run.levelsWon); }).Result();

    // All later seeds follow from the first, so the same starting seed gives the same series.
    engine::RandomStream seeds(options.application.seed);
    const SilentServer silentServer;
    std::set<std::string> screens;
    int taps = 0, errors = 0, stuck = 0, launches = 0;
    for (; taps < run.taps; ++launches) {
        const Surroundings surroundings = Surroundings::OfLaunch(launches + 1);
        // A copy, so that what the surroundings change does not carry over to later launches.
        SessionOptions launch = options;
        surroundings.Apply(launch, silentServer);
        // A launch gets only the taps that are left: if the first of 1000 ends after 300, the next
        // may use 700.
        const Value life = ChildProcess([&] { return Live(launch, surroundings, run, run.taps - taps); }).Result();
        taps += life["taps"].AsInt();
        errors += life["errors"].AsInt();
        stuck += life["stuck"].AsBool();
        for (const Value& screen : life["screens"].Items()) screens.insert(screen.AsText());
        fmt::print(stderr, "{} of {} taps, on {}\n", taps, run.taps, surroundings.Describe());
        // Time in the game goes on from where the last launch ended.
        options.application.clock = engine::DateTime::Parse(life["clock"].AsText());
        options.application.seed = seeds.Range(1, 1'000'000'000);
    }

    report.Set("taps", taps);
    report.Set("launches", launches);
    report.Set("screens", Value::Array({screens.begin(), screens.end()}));
    report.Set("errors", errors);
    report.Set("stuck", stuck);
    return errors == 0 && stuck == 0;
}

}  // namespace playtest
