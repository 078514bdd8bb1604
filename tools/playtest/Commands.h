#pragma once

// The commands of playtest; docs/playtest.md describes them. Each fills in the report that becomes the last line of
// output, and returns whether it did what was asked.

#include <string>

#include "engine/base/Value.h"
#include "playtest/Gear.h"
#include "playtest/Session.h"
#include "playtest/bot/Battle.h"

namespace playtest {

/// `file` "-" is standard input. With `level` above 0 the script begins inside that battle.
bool RunScript(const SessionOptions& options, const std::string& file, int level, engine::Value& report);

/// Succeeds on a win, or with an idle bot on a loss.
bool PlayLevel(SessionOptions options, int level, const Gear& gear, const FightOptions& fight, engine::Value& report);

/// Succeeds when that many levels are cleared and the ranking shows the score. With `checkpoint` above 0 the save has
/// come that far before (a multiple of ten), and the run continues from there.
bool PlayEndless(SessionOptions options, int levels, int checkpoint, const Gear& gear, FightOptions fight,
                 engine::Value& report);

struct CampaignOptions {
    int lastLevel = 80;
    std::string parFile;      ///< Where to write the gear that each level was won with.
    std::string failureShot;  ///< Where to save a screenshot of a dead end.
};

/// Succeeds when a new player wins every level up to the last within the allowance of battles.
bool PlayCampaign(const SessionOptions& options, const CampaignOptions& plan, engine::Value& report);

struct MonkeyOptions {
    int taps = 1000;
    int levelsWon = 0;  ///< Above 0, the save is first made that of a player who has come so far.
    std::string shots;  ///< A folder for a screenshot of each dead end.
};

/// Relaunches the game on the same save whenever the monkey has quit it.
bool RunMonkey(SessionOptions options, const MonkeyOptions& run, engine::Value& report);

struct BenchOptions {
    std::vector<int> levels;  ///< None: the most crowded level of each arena.
    float seconds = 60;       ///< Of each battle, at most.
};

/// Succeeds if no error was logged and no battle read a file; the times are only reported.
bool Bench(SessionOptions options, const BenchOptions& bench, engine::Value& report);

bool CheckAssets(const SessionOptions& options, engine::Value& report);

}  // namespace playtest
