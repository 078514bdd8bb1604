#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string_view>
#include <thread>

#include "engine/base/Value.h"
#include "engine/platform/SettingsStore.h"
#include "playtest/ChildProcess.h"
#include "playtest/Session.h"
#include "playtest/Shortcuts.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Pilot.h"

/// Lives of the game one after another on one save folder, where one is killed with SIGKILL at a given moment and the
/// next starts on what it left, as when a player swipes the game away and opens it again. Every life is a process of
/// its own, so the test's process never starts the game itself.
class KillAndRelaunch {
public:
    /// A life of the game, to its end.
    using Life = std::function<engine::Value(playtest::Session&)>;
    /// A life that is to be killed. It calls `startTheClock` at the moment from which the kill's delay is counted.
    using Play = std::function<void(playtest::Session& session, const std::function<void()>& startTheClock)>;
    /// What a relaunched game found in its store.
    using Read = std::function<engine::Value()>;

    struct Kill {
        unsigned seed;        ///< Draws this moment again: see `kSeedVariable`.
        int microseconds;     ///< From the start of the clock to the kill.
        engine::Value found;  ///< What the next life read.
        engine::Value left;   ///< What the killed life left on the disk: every stored value, as text.
    };

    /// Set to a kill's seed, every kill of the test falls at that kill's moment, as a share of the rehearsal's time.
    static constexpr const char* kSeedVariable = "KILL_SEED";
    static constexpr const char* kKillsVariable = "KILLS";

    /// `name` tells the save folders of one test from another's.
    explicit KillAndRelaunch(std::string_view name)
        : m_folder(std::filesystem::temp_directory_path() /
                   (std::string("parapet-") + std::string(name) + "-" + std::to_string(getpid()))) {
        options.application.saveFolder = (m_folder / kSave).string();
    }
    ~KillAndRelaunch() { std::filesystem::remove_all(m_folder); }
    KillAndRelaunch(const KillAndRelaunch&) = delete;

    /// Runs `life` on an empty save folder and keeps what it stored: every later life starts from that.
    void Prepare(const Life& life) {
        std::filesystem::remove_all(m_folder);
        Run(life);
        Copy(kSave, kPrepared);
    }

    /// Runs `life` on the prepared save, and gives what it returned.
    engine::Value Live(const Life& life) const {
        Copy(kPrepared, kSave);
        return Run(life);
    }

    /// Kills a life on the prepared save at a moment drawn evenly from 0 to `longest` microseconds after `play`
    /// started the clock; the game goes on running until then, also after `play` returns. Then starts it again on
    /// what that life left and gives what `relaunch` returned.
    Kill KillOnceAndRelaunch(int longest, const Play& play, const Life& relaunch) {
        const unsigned seed = NextSeed();
        // The same share of the way for a seed, however long the rehearsal took this time.
        std::mt19937 draw(seed);
        const int moment = static_cast<int>(std::uniform_real_distribution(0.0, 1.0)(draw) * longest);
        EXPECT_EQ(KillAfter(moment, play), SIGKILL) << "the life was not killed; " << Replay(seed);
        engine::Value left = Left();
        return {seed, moment, Run(relaunch), std::move(left)};
    }

    /// As above, taking the relaunched game to the main menu, where a logged error fails the test, and giving what
    /// `read` found there. A tutorial that resumes on the level map shows its tip there, which leads the way on rather
    /// than back, and the game is read there.
    Kill KillOnceAndRelaunch(int longest, const Play& play, const Read& read) {
        return KillOnceAndRelaunch(longest, play, [&](playtest::Session& session) {
            playtest::EnterMenu(session);
            session.Wait(1);
            if (playtest::PresentedStep() == 0) playtest::Pilot(session).GoHome();
            if (!session.Errors().empty()) throw playtest::Failure(session.Errors().front());
            return read();
        });
    }

    /// `fallback`, or the number of kills that the environment asks for, for a longer or shorter sweep.
    static int Kills(int fallback) {
        const char* kills = std::getenv(kKillsVariable);
        return kills ? std::atoi(kills) : fallback;
    }

    /// How to kill at that moment again.
    static std::string Replay(unsigned seed) { return std::string(kSeedVariable) + "=" + std::to_string(seed); }

    /// The folder that the game stores in.
    std::filesystem::path SaveFolder() const { return m_folder / kSave; }

    /// Set before the first life; the save folder is this object's.
    playtest::SessionOptions options;

private:
    static constexpr const char* kSave = "save";
    static constexpr const char* kPrepared = "prepared";

    /// Every value of the save as it is, read as the next life will find it.
    engine::Value Left() const {
        return playtest::ChildProcess([&] {
                   engine::SettingsStore store;
                   store.Open(SaveFolder().string());
                   engine::Value values = engine::Value::Object();
                   for (const std::string& key : store.Keys()) values.Set(key, store.Show(key).value_or(""));
                   store.Close();
                   return values;
               })
            .Result();
    }

    /// Runs `life` on the save as it is.
    engine::Value Run(const Life& life) const {
        return playtest::ChildProcess([&] {
                   playtest::Session session(options);
                   return life(session);
               })
            .Result();
    }

    /// The signal that ended the life; 0 when it ended by itself.
    int KillAfter(int microseconds, const Play& play) const {
        Copy(kPrepared, kSave);
        return playtest::ChildProcess([&]() -> engine::Value {
                   playtest::Session session(options);
                   std::jthread killer;
                   play(session, [&] {
                       killer = std::jthread([microseconds] {
                           usleep(microseconds);
                           kill(getpid(), SIGKILL);
                       });
                   });
                   if (!killer.joinable()) throw playtest::Failure("the life ended before the clock was started");
                   while (true) session.Step();
               })
            .Signal();
    }

    unsigned NextSeed() {
        if (const char* fixed = std::getenv(kSeedVariable)) return static_cast<unsigned>(std::stoul(fixed));
        return m_entropy();
    }

    void Copy(const char* from, const char* to) const {
        std::filesystem::remove_all(m_folder / to);
        std::filesystem::copy(m_folder / from, m_folder / to);
    }

    std::filesystem::path m_folder;
    std::random_device m_entropy;
};
