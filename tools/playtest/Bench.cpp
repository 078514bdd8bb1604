/*
 * Times the launch up to the title, then plays the chosen battles one after another in a single
 * session and measures what they cost. A battle's figures are gathered frame by frame, printed as
 * soon as it is over and added to a total, which becomes the report. Loading is played at the pace
 * of a real window, and its time is kept apart from the costs of the fight.
 */
#include <fmt/format.h>

#include <ctime>
#include <numeric>
#include <utility>

#include "engine/platform/RealTimeLoop.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "game/battle/boards/RsetScene.h"
#include "game/data/ConfigManager.h"
#include "game/data/Tables.h"
#include "playtest/Commands.h"
#include "playtest/Memory.h"
#include "playtest/Shortcuts.h"

namespace playtest {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Taken off the reported start time.
constexpr double kSplashSeconds = 1;
/// How long the player looks at the title before tapping.
constexpr double kTitleSeconds = 1;
/// Drawing every frame would measure the same and take many times as long.
constexpr int kFramesPerPicture = 10;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Summed over all threads.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Keeps three decimals: 16.66666 becomes 16.667.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Keeps the raw values, because percentiles of several battles cannot be worked out from the
// percentiles of each.
class Samples {
public:
    void Add(double value) { m_values.push_back(value); }
    void Add(const Samples& others) { m_values.insert(m_values.end(), others.m_values.begin(), others.m_values.end()); }

    double Mean() const { return Rounded(std::reduce(m_values.begin(), m_values.end()) / m_values.size()); }
    double Max() const { return Percentile(100); }
    double Percentile(int percent) const {
        if (m_values.empty()) return 0;
        std::vector<double> values = m_values;
        // The place is rounded down: for 200 samples, percent 99 gives 199 * 99 / 100 = 197, and
        // 100 gives the last place, 199. nth_element puts the right value there without sorting
        // everything, and works on a copy, as it reorders what it is given.
        const auto place = values.begin() + (values.size() - 1) * percent / 100;
        std::ranges::nth_element(values, place);
        return Rounded(*place);
    }

private:
    std::vector<double> m_values;
};

/// What one battle cost, or all of them. Times are milliseconds.
struct Costs {
    // Pools the samples and sums the counts, but keeps the longest load, so the total's load_s is
    // that of the slowest battle.
    void Add(const Costs& other) {
        for (auto samples : {&Costs::simulation, &Costs::frame, &Costs::processor, &Costs::calls, &Costs::triangles}) {
            (this->*samples).Add(other.*samples);
        }
        loadSeconds = std::max(loadSeconds, other.loadSeconds);
        filesRead += other.filesRead;
        firstUses += other.firstUses;
        glyphsRendered += other.glyphsRendered;
    }

    void Report(Value& report, bool drawn) const {
        report.Set("sim_ms_p50", simulation.Percentile(50));
        report.Set("sim_ms_p99", simulation.Percentile(99));
        report.Set("sim_ms_max", simulation.Max());
        report.Set("load_s", Rounded(loadSeconds));
        report.Set("files_read", filesRead);
        // Without pictures the remaining samples are empty, so their keys are left out rather than
        // reported as zeros.
        if (!drawn) return;
        report.Set("frame_ms_mean", frame.Mean());
        report.Set("frame_ms_max", frame.Max());
        report.Set("frame_cpu_ms_mean", processor.Mean());
        report.Set("draw_calls_max", calls.Max());
        report.Set("triangles_max", triangles.Max());
        report.Set("first_uses", firstUses);
        report.Set("glyphs_rendered", glyphsRendered);
    }

    Samples simulation, frame, processor, calls, triangles;
    double loadSeconds = 0;
    int filesRead = 0;
    // Summed over the pictures drawn.
    int firstUses = 0;
    int glyphsRendered = 0;
};

/// The most enemies that two waves in a row can put on the field.
int Crowd(int level) {
    const game::CSVReader& rows = game::ConfigManager::GetCsvData(fmt::format("level_{}", level));
    std::map<int, int> crowds;
    for (int row = 0; row < rows.num(); ++row) {
        // Each row counts for its own wave and for the next, as enemies of one wave may still
        // stand when the next arrives. Waves 1 to 3 with 3, 5 and 4 rows give 3, 8, 9 and, for
        // wave 4, 4; the answer is 9.
        for (int next : {0, 1}) ++crowds[rows.getInt(row, "wave") + next];
    }
    int most = 0;
    for (const auto& [wave, crowd] : crowds) most = std::max(most, crowd);
    return most;
}

/// The most crowded level of each arena, and of equals the latest.
std::vector<int> HeaviestLevels() {
    const game::CSVReader& table = game::level::Instance();
    std::map<std::string, int> byArena;
    for (int level = 1; level <= table.num(); ++level) {
        // Adds the arena with this level if it is new, and otherwise finds the level chosen so
        // far. It is a reference into the map, so the assignment below updates the entry.
        int& heaviest = byArena.try_emplace(table.getById(level, "playscene"), level).first->second;
        if (Crowd(level) >= Crowd(heaviest)) heaviest = level;
    }
    std::vector<int> levels;
    for (const auto& [arena, level] : byArena) levels.push_back(level);
    // The map is ordered by arena name; the battles are to run by level number.
    std::ranges::sort(levels);
    return levels;
}

class Bencher {
public:
    Bencher(Session& session, bool drawn) : m_session(session), m_drawn(drawn) {}

    /// Runs at the pace of the real window until a picture for which `done` holds, and says how long that took.
    double PlayUntil(const std::function<bool()>& done) {
        const Clock::time_point start = Clock::now();
        for (FramePacer pacer; !done();) {
            if (SecondsSince(start) > Session::kPatience) throw Failure("stuck in the scene " + Scene::Name());
            // Steps as many frames as the pacer says are due, then draws at most one picture.
            // `done` is asked only between these rounds, not after each step.
            for (int frames = pacer.AwaitFrames(); frames > 0; --frames) m_session.Step();
            if (m_drawn) m_session.Draw();
        }
        return SecondsSince(start);
    }

    double PlayUntilScene(const std::string& name) {
        return PlayUntil([&] { return Scene::Name() == name; });
    }

    void LingerAndEnterMenu() {
        // The start is captured once, when the lambda is made, so all calls measure from the same
        // moment.
        PlayUntil([start = Clock::now()] { return SecondsSince(start) > kTitleSeconds; });
        m_session.Tap("startGame");
        PlayUntilScene("MenuScene");
    }

    Costs MeasureBattle(int level, float seconds) {
        Costs costs;
        const std::string arena = StartLoadingBattle(level);
        // The load has two parts, up to the loading scene and from there to the arena, and load_s
        // is their sum.
        costs.loadSeconds = PlayUntilScene("loading");
        costs.loadSeconds += PlayUntilScene(arena);

        // Taken after loading and compared right after the fight, so neither the load nor the way
        // back to the menu counts as files read in battle.
        const int filesBefore = Resources::AccessCount();
        Fight(m_session, {.patience = seconds, .everyFrame = [&] { MeasureFrame(costs); }});
        costs.filesRead = Resources::AccessCount() - filesBefore;
        game::RsetScene::DirectorReturn();
        m_session.UntilScene("MenuScene");
        return costs;
    }

private:
    void MeasureFrame(Costs& costs) {
        const double simulated = m_session.LastStepTime().count() * 1000;
        costs.simulation.Add(simulated);
        // The count runs on from battle to battle, so the first picture of a later one can come
        // before its tenth frame.
        if (!m_drawn || ++m_frames % kFramesPerPicture != 0) return;

        const Clock::time_point start = Clock::now();
        const double processorBefore = ProcessorSeconds();
        const FrameStats stats = m_session.Draw();
        // A frame is the step just simulated plus the drawing: 3 ms and 5 ms give 8 ms.
        costs.frame.Add(simulated + SecondsSince(start) * 1000);
        // Drawing is counted here in processor time of all threads, so this can exceed the frame's
        // time when several work at once. The step goes in with its measured duration.
        costs.processor.Add(simulated + (ProcessorSeconds() - processorBefore) * 1000);
        costs.calls.Add(stats.drawCalls);
        costs.triangles.Add(stats.triangles);
        costs.firstUses += stats.firstUses;
        costs.glyphsRendered += stats.glyphsRendered;
    }

    Session& m_session;
    bool m_drawn;
    int m_frames = 0;
};

}  // namespace

// Fills `report` with the totals and throws if a scene does not come in time. The result is true
// only when no error was logged, no file was read during a fight and no drawn picture counted a
// first use.
bool Bench(SessionOptions options, const BenchOptions& bench, Value& report) {
    // Loading the program's libraries is all that has happened so far.
    const double beforeMain = ProcessorSeconds();
    const Clock::time_point launch = Clock::now();
    // The session itself gets rendering switched off; `drawn` remembers the wish, and pictures are
    // then made by explicit Draw calls, whose cost can be measured.
    const bool drawn = std::exchange(options.render, false);
    options.tutorial = false;
    options.application.preload = true;
    Session session(options);
    if (drawn) session.Draw();

    Bencher bencher(session, drawn);
    bencher.PlayUntilScene("TitleScene");
    report.Set("start_s", Rounded(beforeMain + SecondsSince(launch) - kSplashSeconds));
    const std::vector<int> levels = bench.levels.empty() ? HeaviestLevels() : bench.levels;
    // Granted once, for the highest level on the list, so lower levels are fought with the same
    // gear.
    Gear::Par(std::ranges::max(levels)).Grant();
    bencher.LingerAndEnterMenu();

    Costs total;
    for (int level : levels) {
        const Costs costs = bencher.MeasureBattle(level, bench.seconds);
        Value line;
        line.Set("level", level);
        costs.Report(line, drawn);
        fmt::print("{}\n", line.Dump());
        // Shows the line at once even when the output goes to a pipe, and keeps it if a later
        // battle fails.
        std::fflush(stdout);
        total.Add(costs);
    }
    total.Report(report, drawn);
    report.Set("peak_rss_mb", PeakMegabytes());
    return session.Errors().empty() && total.filesRead == 0 && total.firstUses == 0;
}

}  // namespace playtest
