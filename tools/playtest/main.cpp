/*
 * Reads the command line, runs one command and prints its report. Each Add function registers a
 * subcommand whose callback merely stores a function in `chosen`; main calls it once parsing is
 * over and the common flags have been applied. The subcommands' own values are static because that
 * function runs after the Add function has returned. The outcome appears both as "ok" in the
 * report and as the exit status.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>

#include "playtest/Commands.h"

namespace {

using engine::Value;
using namespace playtest;

/// A whole number of 1 or more.
const CLI::Validator kOneOrMore(
    [](const std::string& text) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Requiring the number to end where the text ends refuses "12x"; text without a number, or
        // with one too large for an int, sets the error. For CLI11 an empty string means that the
        // value is accepted.
        const bool isWhole = error == std::errc() && end == text.data() + text.size();
        return isWhole && number >= 1 ? std::string() : text + " is not a whole number of 1 or more";
    },
    "N");

/// The folder may not be left empty: that would be the default one, taken without a word.
const CLI::Validator kFolder([](const std::string& text) { return text.empty() ? "an empty folder name" : ""; }, "DIR");

/// The flags that every command takes.
struct CommonFlags {
    // The options are bound by reference to this object's members, so it must stay in place until
    // parsing is done.
    void AddTo(CLI::App& app) {
        engine::ApplicationOptions& application = options.application;
        app.add_option("--save-dir", application.saveFolder, "The save to use (a fresh temporary one)")->check(kFolder);
        app.add_option("--seed", application.seed);
        app.add_option("--date", date, "The clock at launch, as \"2026-01-05 09:00:00\"");
        // "1280x720" is split at the x into two values, and the range is checked for either of
        // them.
        app.add_option("--size", size, "The window, as 1280x720")
            ->delimiter('x')
            ->expected(2)
            ->check(CLI::Range(200, 16384));
        app.add_option("--assets", application.assetFolders.front(), "The assets folder");
        app.add_option("--overlay", overlay, "A folder of further assets, such as tests/assets");
        app.add_option("--time-url", application.addresses.time);
        app.add_option("--redeem-url", application.addresses.redeem);
        // The leading "!" inverts the flag: giving --no-tutorial stores false in `tutorial`.
        app.add_flag("!--no-tutorial", options.tutorial, "Start with the tutorial finished");
        app.add_flag("--render", options.render, "Draw every frame, off screen");
        app.add_flag("--verbose", options.verbose, "Print the game's whole log");
    }

    // To be called after parsing, since it carries the values over from the plain members into the
    // session's options.
    void Apply() {
        options.application.width = size[0];
        options.application.height = size[1];
        // The overlay goes after the folders already listed, while --assets replaces the first of
        // them.
        if (!overlay.empty()) options.application.assetFolders.push_back(overlay);
        if (!date.empty()) options.application.clock = engine::DateTime::Parse(date);
        // Reached without --date too, so the options have to come with a clock of their own; a
        // date that cannot be read leaves none.
        if (!options.application.clock) throw Failure("cannot read the date " + date);
    }

    SessionOptions options;
    std::vector<int> size{1280, 720};
    std::string date, overlay;
};

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the real name over the X's in place, so from here on `m_path` is the
        // folder that was made.
        if (!mkdtemp(m_path.data())) throw Failure("cannot make a temporary folder");
    }
    // Removes the folder with all that was saved in it, also when the command ends in an
    // exception.
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "parapet-XXXXXX";
};

/// The command that the flags have chosen.
using Command = std::function<bool(const SessionOptions&, Value& report)>;

// Unlike its neighbours it takes the common options as well, because --scene writes straight into
// them. The level stays 0 when --level is not given.
void AddRun(CLI::App& app, Command& chosen, SessionOptions& common) {
    static std::string file;
    static int level = 0;
    CLI::App* run = app.add_subcommand("run", "Run a script from launch");
    run->add_option("FILE", file, "The script, or - for standard input")->required();
    run->add_option("--scene", common.scene, "Start in this scene");
    run->add_option("--level", level, "Start inside this story level");
    run->callback(
        [&] { chosen = [](auto& options, Value& report) { return RunScript(options, file, level, report); }; });
}

void AddLevel(CLI::App& app, Command& chosen) {
    static int level = 0;
    static std::string gear = "par";
    static int gun = 0;
    static FightOptions fight;
    CLI::App* command = app.add_subcommand("level", "The bot plays a story level");
    command->add_option("N", level)->required()->check(CLI::Range(1, 80));
    command->add_option("--gear", gear)->check(CLI::IsMember({"par", "starter"}))->capture_default_str();
    command->add_option("--gun", gun, "A gun, such as 1204, to fight with alone; its parts are at the rifle's level")
        ->check(CLI::Validator(
            [](const std::string& text) {
                int id = 0;
                std::from_chars(text.data(), text.data() + text.size(), id);
                // Gear itself decides what counts as a gun: an id for which it has no slot is
                // refused while the line is parsed.
                return Gear::SlotOf(id) < 0 ? std::string("not a player's gun") : std::string();
            },
            "ID"));
    command->add_flag("--idle", fight.idle, "Never act");
    command->add_option("--shots", fight.shots, "A folder for screenshots");
    command->callback([&] {
        chosen = [](auto& options, Value& report) {
            Gear held = gear == "par" ? Gear::Par(level) : Gear();
            // A gun of 0 means that none was asked for. Otherwise the gun is added to the chosen
            // gear, and its slot, not its id, tells the bot what to fight with.
            if (gun) {
                held = held.With(gun);
                fight.gun = Gear::SlotOf(gun);
            }
            return PlayLevel(options, level, held, fight, report);
        };
    });
}

void AddEndless(CLI::App& app, Command& chosen) {
    static int levels = 0;
    static int checkpoint = 0;
    static std::string gear = "par";
    static FightOptions fight;
    CLI::App* command = app.add_subcommand("endless", "The bot plays up to N endless levels");
    command->add_option("N", levels)->required()->check(kOneOrMore);
    command->add_option("--checkpoint", checkpoint, "Continue from this many levels, as a player who has come so far")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Starting from -1 gets text without a number refused. 0, 10 and 20 pass; 15 does
                // not.
                int done = -1;
                std::from_chars(text.data(), text.data() + text.size(), done);
                return done >= 0 && done % 10 == 0 ? std::string() : std::string("not a multiple of ten");
            },
            "N"));
    command->add_option("--gear", gear)->check(CLI::IsMember({"par", "starter"}))->capture_default_str();
    command->add_option("--shots", fight.shots, "A folder for screenshots");
    command->callback([&] {
        chosen = [](auto& options, Value& report) {
            // Compared here because it takes both values, which are known together once parsing is
            // over. Up to 20 levels from checkpoint 10 is accepted; 20 from 20 is not.
            if (checkpoint >= levels) throw Failure("the checkpoint must come before the last level");
            return PlayEndless(options, levels, checkpoint, gear == "par" ? Gear::Par(80) : Gear(), fight, report);
        };
    });
}

// Whatever is not given on the command line keeps the default that CampaignOptions sets.
void AddCampaign(CLI::App& app, Command& chosen) {
    static CampaignOptions plan;
    CLI::App* command = app.add_subcommand("campaign", "A new player plays the story, spending only what play earns");
    command->add_option("--levels", plan.lastLevel, "Stop after this level")->check(CLI::Range(1, 80));
    command->add_option("--shot", plan.failureShot, "A file for a screenshot of a dead end");
    command->add_option("--par", plan.parFile, "A file for the gear at each level, as tools/playtest/par.csv");
    command->callback(
        [&] { chosen = [](auto& options, Value& report) { return PlayCampaign(options, plan, report); }; });
}

void AddMonkey(CLI::App& app, Command& chosen) {
    static MonkeyOptions run;
    CLI::App* command = app.add_subcommand("monkey", "Use the game at random, looking for faults and dead ends");
    // Required although it is written as a flag: without a number of taps the line is refused.
    command->add_option("--taps", run.taps)->required()->check(kOneOrMore);
    command->add_option("--won", run.levelsWon, "Start with so many story levels won")->check(CLI::Range(0, 80));
    command->add_option("--shots", run.shots, "A folder for screenshots of dead ends");
    command->callback([&] { chosen = [](auto& options, Value& report) { return RunMonkey(options, run, report); }; });
}

void AddBench(CLI::App& app, Command& chosen) {
    static BenchOptions bench;
    CLI::App* command = app.add_subcommand("bench", "Measure the heaviest battles");
    // "12,40" gives two levels, both checked against the range.
    command->add_option("--levels", bench.levels, "These levels instead")->delimiter(',')->check(CLI::Range(1, 80));
    command->add_option("--seconds", bench.seconds, "How long to fight each, at most");
    command->callback([&] { chosen = [](auto& options, Value& report) { return Bench(options, bench, report); }; });
}

void AddCheck(CLI::App& app, Command& chosen) {
    // CheckAssets already has the shape of a Command and there are no flags of its own to pass, so
    // it is stored without a wrapper.
    app.add_subcommand("check", "Load every asset and follow every reference")->callback([&] { chosen = CheckAssets; });
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepLargeBlocksApart();
    CLI::App app("Plays Parapet without a person.", "playtest");
    // Fallthrough lets a common flag follow the subcommand, as in "level 5 --seed 3". Subcommands
    // inherit it when they are added, so it has to be set before the Add functions run.
    app.require_subcommand(1)->fallthrough();
    CommonFlags flags;
    flags.AddTo(app);
    Command command;
    AddRun(app, command, flags.options);
    AddCheck(app, command);
    AddBench(app, command);
    AddLevel(app, command);
    AddEndless(app, command);
    AddCampaign(app, command);
    AddMonkey(app, command);
    // Returns from main on a bad line or on --help, before a report exists.
    CLI11_PARSE(app, argc, argv);

    // Declared outside the try block so that whatever a command had put in before it threw is
    // still printed.
    Value report = Value::Object();
    bool ok = false;
    try {
        // Inside the try block, so that an unreadable date ends in a report with "ok" false like
        // any other failure.
        flags.Apply();
        // Made even when --save-dir is given, and then left empty. It must outlive the command,
        // which may be saving into it, and is removed as the block ends, before the report is
        // printed.
        const TemporaryFolder freshSave;
        std::string& saveFolder = flags.options.application.saveFolder;
        if (saveFolder.empty()) saveFolder = freshSave.Path();
        ok = command(flags.options, report);
    } catch (const std::exception& error) {
        // The message goes to the error stream and so does not mix with the report on standard
        // output.
        std::cerr << "failed: " << error.what() << '\n';
    }
    report.Set("ok", ok);
    std::cout << report.Dump() << '\n';
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
