/*
 * Tries the settings store against real files in a temporary folder: types that come back, values
 * of another type, damaged and half-made saves, a disk that takes no writes, and a process killed
 * while it saves. Many tests chain Launch calls, each of which returns what the one before left,
 * and spoil save.db in between. A store holds its folder while open, so one has to be closed
 * before another can open the same place. The log observer is global, and tests that need it later
 * put it back to null.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    // The test body is over by now and its stores are destroyed, so nothing there still has files
    // open, and the next test finds no folder.
    ~SettingsStoreTest() override { fs::remove_all(folder); }

    /// One launch: gives the gold that it found, and leaves `gold` behind.
    int Launch(int gold) {
        SettingsStore store;
        store.Open(folder);
        // Here -1 stands for a launch that found no gold at all.
        const int found = store.GetInt("gold", -1);
        store.SetInt("gold", gold);
        EXPECT_TRUE(store.Close());
        return found;
    }

    /// Lets this process write no more to any file, as a full disk would, and quiets the errors that follow; gives
    /// the room there was, for `setrlimit` to give back.
    static rlimit FillTheDisk() {
        // By default this signal ends the process on a write past the limit; ignored, it lets the
        // write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit falls to 0. The hard one stays as it was, so the process may raise
        // the soft one again.
        const rlimit full{0, room.rlim_max};
        SetLogObserver([](LogLevel, std::string_view) {});
        setrlimit(RLIMIT_FSIZE, &full);
        return room;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("parapet-store-" + std::to_string(getpid()));
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAndASecondCopyIsRefused) {
    SettingsStore first, second;
    first.Open(folder);
    // A whole number set as a float and a text made of digits are the values most easily mistaken
    // for another type.
    first.SetFloat("speed", 3);
    first.SetString("name", "12");
    first.SetString("empty", "");
    first.SetInt("gone", 1);
    first.Commit();
    // Comes after the commit that stored the key, so the removal has to reach the file through
    // Close.
    first.Remove("gone");
    EXPECT_THROW(second.Open(folder), Error);
    first.Close();

    second.Open(folder);
    EXPECT_EQ(second.GetFloat("speed"), 3);
    EXPECT_EQ(second.GetString("name"), "12");
    EXPECT_EQ(second.TypeOf("name"), SettingType::Text);
    EXPECT_TRUE(second.Has("empty"));
    EXPECT_FALSE(second.Has("gone"));
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeIsReadWhereItCanBeLoggedAndKeptAsFound) {
    // Makes save.db with its settings table, which the raw insert below needs.
    Launch(1);
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &database), SQLITE_OK);
        // Goes past the store to plant values that its setters would not write. 4294967396 is 2^32
        // + 100 and -4294967294 is 2 - 2^32, so cutting them to 32 bits would give a believable
        // 100 and 2.
        EXPECT_EQ(sqlite3_exec(database,
                               "INSERT OR REPLACE INTO settings VALUES ('gold', 1234.5), ('text', '12'), "
                               "('lots', 'lots'), ('blob', x'0102'), ('null', NULL), ('huge', 3e38), "
                               "('name', 7), ('speed', '2.5'), ('wide', 4294967396), ('low', -4294967294)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    }
    std::vector<std::string> warnings;
    SetLogObserver([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    SettingsStore store;
    store.Open(folder);
    const struct {
        const char* key;
        int read;
        const char* logged;
    } cases[] = {{"gold", 1234, "the number 1234.5, which is read as 1234"},
                 {"text", 12, "the text \"12\", which is read as 12"},
                 {"lots", -1, "the text \"lots\", which cannot be read, so it counts as -1"},
                 {"blob", -1, "a blob of 2 bytes, which cannot be read"},
                 {"null", -1, "NULL, which cannot be read"},
                 {"huge", INT_MAX, "which is read as 2147483647"},
                 // Past an int, a whole number is held to its range rather than cut to its low bits.
                 {"wide", INT_MAX, "4294967396, which the game cannot reach, so it is taken as 2147483647"},
                 {"low", INT_MIN, "-4294967294, which the game cannot reach, so it is taken as -2147483648"}};
    for (const auto& row : cases) {
        EXPECT_EQ(store.GetInt(row.key, -1), row.read) << row.key;
        // The second read must give the same answer and add no warning.
        EXPECT_EQ(store.GetInt(row.key, -1), row.read) << row.key;
    }
    EXPECT_EQ(store.GetString("name"), "7");
    EXPECT_EQ(store.GetFloat("speed"), 2.5f);
    EXPECT_EQ(store.GetString("blob", "none"), "none");
    // Eight cases, and one warning each for "name" and "speed". "blob" is read again as a string
    // but was already reported.
    ASSERT_EQ(warnings.size(), std::size(cases) + 2) << "once for each key";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The warnings come in the order of the first reads, so the two lists can be matched by
        // index.
        EXPECT_NE(warnings[i].find(std::string(cases[i].key) + " is "), std::string::npos) << warnings[i];
        EXPECT_NE(warnings[i].find(cases[i].logged), std::string::npos) << warnings[i];
    }

    // The copy is made before what was read is written over what was found, and once.
    store.SetInt("gold", store.GetInt("gold"));
    store.Commit();
    // The copy need not be there when Commit returns, so this looks for it each millisecond for
    // about five seconds.
    for (int wait = 0; wait < 5000 && !fs::exists(folder / "save.unreadable-1.db"); ++wait) {
        std::this_thread::sleep_for(1ms);
    }
    // Overwrites a second value of another type; the one copy already holds it, so no
    // save.unreadable-2.db may appear.
    store.SetInt("lots", store.GetInt("lots"));
    EXPECT_TRUE(store.Close());
    EXPECT_FALSE(fs::exists(folder / "save.unreadable-2.db"));
    EXPECT_NE(warnings.back().find("save.unreadable-1.db"), std::string::npos) << warnings.back();
    SettingsStore kept;
    // Opening makes the "kept" folder for the file to go into. copy_file throws if its target
    // exists, so this relies on there being no save.db yet. The store is then opened again to read
    // what was copied.
    kept.Open(folder / "kept");
    fs::copy_file(folder / "save.unreadable-1.db", folder / "kept" / "save.db");
    kept.Close();
    kept.Open(folder / "kept");
    EXPECT_EQ(kept.GetFloat("gold"), 1234.5f);
    EXPECT_EQ(kept.TypeOf("blob"), SettingType::Other);
    kept.Close();
    // The observer refers to the local list of warnings, so it has to go before that list does.
    SetLogObserver(nullptr);
    EXPECT_EQ(Launch(2), 1234);
    EXPECT_FALSE(fs::exists(folder / "save.unreadable-2.db")) << "nothing was of another type this time";
}

TEST_F(SettingsStoreTest, ADamagedSaveIsSetAsideForTheLastGoodCopy) {
    Launch(1);
    Launch(2);
    std::ofstream(folder / "save.db") << "rubbish";
    // The good copy trails by one launch: the second launch left 2 in save.db, while the copy
    // still has the 1 it found. In the same way the fifth launch below finds 3 and not 4.
    EXPECT_EQ(Launch(3), 1);
    EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), 7u);
    EXPECT_EQ(Launch(4), 3);

    fs::resize_file(folder / "save.db", 0);
    EXPECT_EQ(Launch(5), 3);
    // Still the seven letters of "rubbish": the second damaged file must not replace the first one
    // set aside.
    EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), 7u);
}

TEST_F(SettingsStoreTest, OpeningTellsOfADamagedSave) {
    Launch(1);
    Launch(2);
    std::ofstream(folder / "save.db") << "rubbish";
    SettingsStore store;
    store.Open(folder);
    ASSERT_TRUE(store.Damage());
    // False because a good copy was there to go back to.
    EXPECT_FALSE(store.Damage()->startedAfresh);
    EXPECT_EQ(store.Damage()->keptAs, (folder / "save.damaged-1.db").string());
    EXPECT_EQ(store.GetInt("gold"), 1);
}

TEST_F(SettingsStoreTest, ANewSaveAppearsWhole) {
    // What a first start left that died while making its save.
    fs::create_directories(folder);
    // The unfinished file bears a name of its own, so it must count neither as a save nor as
    // damage, and must be gone once a real save is made.
    std::ofstream(folder / "save.db.new") << "half";
    {
        SettingsStore store;
        store.Open(folder);
        EXPECT_FALSE(store.Damage());
        store.SetInt("gold", 1);
        EXPECT_TRUE(store.Close());
    }
    EXPECT_FALSE(fs::exists(folder / "save.db.new"));
    EXPECT_FALSE(fs::exists(folder / "save.db.new-journal"));
    EXPECT_EQ(Launch(2), 1);
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndRetried) {
    Launch(1);
    SettingsStore store;
    store.Open(folder);
    const rlimit room = FillTheDisk();

    store.SetInt("gold", 2);
    // The failure may come some time after the Commit that caused it, so the loop plays frames
    // until one error is counted, for ten seconds or so at most.
    for (int frame = 0; frame < 10'000 && ErrorCount() == 0; ++frame) {
        store.Commit();
        std::this_thread::sleep_for(1ms);
    }
    // Fails on the same full disk, but must not log a second error.
    store.Commit();
    // Room returns before Close, which then has to write the 2 that could not be stored before.
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(store.Close());
    EXPECT_EQ(Launch(3), 2);
}

// What may not be done unless it is stored (a sale) asks the disk itself, though nothing has failed yet.
TEST_F(SettingsStoreTest, StoringNowWritesEvenWithNothingToWrite) {
    Launch(1);
    SettingsStore store;
    store.Open(folder);
    EXPECT_TRUE(store.StoreNow());
    const rlimit room = FillTheDisk();

    EXPECT_FALSE(store.Trouble().has_value());
    EXPECT_FALSE(store.StoreNow()) << "nothing was set since the start, and the disk takes no write";
    EXPECT_TRUE(store.Trouble().has_value());
    store.SetInt("gold", 2);
    EXPECT_FALSE(store.StoreNow());
    setrlimit(RLIMIT_FSIZE, &room);
    // The first write that succeeds stores the waiting value and clears the trouble.
    EXPECT_TRUE(store.StoreNow());
    EXPECT_FALSE(store.Trouble().has_value());
    SetLogObserver(nullptr);
    EXPECT_TRUE(store.Close());
    EXPECT_EQ(Launch(3), 2);
}

TEST_F(SettingsStoreTest, AKillLeavesTheStateOfAWholeFrame) {
    // Every key gets the same number in a frame, so a save torn in the middle would show as keys
    // that differ.
    constexpr int kKeys = 200;
    int frames = 0;
    // Twenty-five rounds at least, and up to 200 while no child has yet stored a frame, as on a
    // slow machine.
    for (int round = 0; round < 25 || (frames == 0 && round < 200); ++round) {
        const pid_t child = fork();
        // The child never leaves its loop. Only the kill ends it, so no destructor or Close can
        // tidy up after it.
        if (child == 0) {
            SettingsStore store;
            store.Open(folder);
            for (int frame = store.GetInt("0") + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), frame);
                store.Commit();
            }
        }
        // The wait grows by 2 ms a round, from 0 to 48 ms over the first 25, so the kill falls at
        // different points of opening and saving.
        std::this_thread::sleep_for(round * 2ms);
        kill(child, SIGKILL);
        // Waits until the child is really gone, since its hold on the folder would make the open
        // below throw.
        waitpid(child, nullptr, 0);

        SettingsStore store;
        store.Open(folder);
        // What one round has read back from the disk must not be lost in a later one.
        ASSERT_GE(store.GetInt("0"), frames);
        frames = store.GetInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), frames);
    }
    // Without a single stored frame the comparisons above would have proved nothing.
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
}

}  // namespace
