#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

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
    ~SettingsStoreTest() override { fs::remove_all(folder); }

    /// One launch: gives the gold that it found, and leaves `gold` behind.
    int Launch(int gold) {
        SettingsStore store;
        store.Open(folder);
        const int found = store.GetInt("gold", -1);
        store.SetInt("gold", gold);
        EXPECT_TRUE(store.Close());
        return found;
    }

    const fs::path folder = fs::temp_directory_path() / ("parapet-store-" + std::to_string(getpid()));
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAndASecondCopyIsRefused) {
    SettingsStore first, second;
    first.Open(folder);
    first.SetFloat("speed", 3);
    first.SetString("name", "12");
    first.SetString("empty", "");
    first.SetInt("gone", 1);
    first.Commit();
    first.Remove("gone");
    EXPECT_THROW(second.Open(folder), Error);
    first.Close();

    second.Open(folder);
    EXPECT_EQ(second.GetFloat("speed"), 3);
    EXPECT_EQ(second.GetString("name"), "12");
    EXPECT_EQ(second.GetInt("name", -1), -1);
    EXPECT_TRUE(second.Has("empty"));
    EXPECT_FALSE(second.Has("gone"));
}

TEST_F(SettingsStoreTest, ADamagedSaveIsSetAsideForTheLastGoodCopy) {
    Launch(1);
    Launch(2);
    std::ofstream(folder / "save.db") << "rubbish";
    EXPECT_EQ(Launch(3), 1);
    EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), 7u);
    EXPECT_EQ(Launch(4), 3);

    fs::resize_file(folder / "save.db", 0);
    EXPECT_EQ(Launch(5), 3);
    EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), 7u);
}

TEST_F(SettingsStoreTest, OpeningTellsOfADamagedSave) {
    Launch(1);
    Launch(2);
    std::ofstream(folder / "save.db") << "rubbish";
    SettingsStore store;
    store.Open(folder);
    ASSERT_TRUE(store.Damage());
    EXPECT_FALSE(store.Damage()->startedAfresh);
    EXPECT_EQ(store.Damage()->keptAs, (folder / "save.damaged-1.db").string());
    EXPECT_EQ(store.GetInt("gold"), 1);
}

TEST_F(SettingsStoreTest, ANewSaveAppearsWhole) {
    // What a first start left that died while making its save.
    fs::create_directories(folder);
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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{0, room.rlim_max};
    SetLogObserver([](LogLevel, std::string_view) {});
    setrlimit(RLIMIT_FSIZE, &full);

    store.SetInt("gold", 2);
    for (int frame = 0; frame < 10'000 && ErrorCount() == 0; ++frame) {
        store.Commit();
        std::this_thread::sleep_for(1ms);
    }
    store.Commit();
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(store.Close());
    EXPECT_EQ(Launch(3), 2);
}

TEST_F(SettingsStoreTest, AKillLeavesTheStateOfAWholeFrame) {
    constexpr int kKeys = 200;
    int frames = 0;
    for (int round = 0; round < 25 || (frames == 0 && round < 200); ++round) {
        const pid_t child = fork();
        if (child == 0) {
            SettingsStore store;
            store.Open(folder);
            for (int frame = store.GetInt("0") + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), frame);
                store.Commit();
            }
        }
        std::this_thread::sleep_for(round * 2ms);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        SettingsStore store;
        store.Open(folder);
        ASSERT_GE(store.GetInt("0"), frames);
        frames = store.GetInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), frames);
    }
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
}

}  // namespace
