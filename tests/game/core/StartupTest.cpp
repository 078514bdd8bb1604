/*
 * Starts the game with a failing disk, a damaged save or a broken table, and checks what the
 * player is told. Save troubles show as a banner while the game goes on; a broken table stops it
 * on the title with a failure that names the cell. The tests build their damage in a folder of
 * their own, which then serves as the save folder or as an extra asset folder, and do so before
 * they first touch the game.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public GameTest {
protected:
    // Runs before the base fixture is torn down. Removing a folder that was never made is no
    // error.
    ~StartupTest() override { fs::remove_all(folder); }

    /// The banner's title while it shows.
    std::optional<std::string> Banner() {
        const engine::Node* banner = engine::Scene::Find("SaveNotice/banner");
        // No node means no banner, which differs from a banner with an empty title.
        if (!banner) return std::nullopt;
        return banner->Require<engine::Text>("title")->GetText();
    }

    /// Steps the game until the banner reads `title`. The store writes on a thread of its own, so this waits in
    /// real time, however busy the machine.
    bool StepUntilBanner(std::string_view title) {
        // Gives up after 1000 frames, at least ten seconds of sleep. The title is read once more
        // after the loop, since the loop may have ended at its limit.
        for (int frame = 0; frame < 1000 && Banner() != title; ++frame) {
            Game().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Banner() == title;
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("parapet-startup-" + std::to_string(getpid()));
};

TEST_F(StartupTest, AFailingDiskIsShownOnEachScreenUntilItIsMended) {
    options.application.saveFolder = folder;
    playtest::EnterMenu(Game());
    EXPECT_EQ(Banner(), std::nullopt);

    // No file may grow: each write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the process.
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to zero. The hard limit stays, because a process without
    // privileges could not raise it again.
    const rlimit full{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    engine::SettingsStore::Get().SetInt("gold", 7);
    EXPECT_TRUE(StepUntilBanner("PROGRESS IS NOT BEING SAVED"));
    Game().Wait(10);
    EXPECT_EQ(Banner(), std::nullopt);
    // The banner had gone after its time, but the trouble lasts, so a new screen has to show it
    // again.
    playtest::EnterBattle(Game(), 1);
    EXPECT_EQ(Banner(), "PROGRESS IS NOT BEING SAVED");

    // The limit holds for the whole process, so it has to be lifted before later tests write
    // files.
    setrlimit(RLIMIT_FSIZE, &room);
    // The store tries again on a clock of its own.
    EXPECT_TRUE(StepUntilBanner("PROGRESS IS SAVED AGAIN"));
    EXPECT_TRUE(Game().WaitFor([&] { return !Banner(); }, 5));
    EXPECT_FALSE(engine::SettingsStore::Get().Trouble());
    expectedErrors = 1;  // The log says it once, as it begins.
}

TEST_F(StartupTest, ATableCellThatIsNoNumberStopsTheGameOnTheTitle) {
    fs::create_directories(folder / "tables");
    std::ifstream shipped(engine::DefaultAssetFolder() + "/tables/initial_info.csv");
    std::ofstream broken(folder / "tables/initial_info.csv");
    std::string line;
    for (int number = 1; std::getline(shipped, line); ++number) {
        broken << (number == 3 ? line.replace(line.find(",0,50,"), 6, ",0,fifty,") : line) << '\n';
    }
    // Flushes the copy to disk before the game reads it.
    broken.close();
    options.application.assetFolders.push_back(folder.string());

    EXPECT_THROW(Game().UntilScene("MenuScene", 30), playtest::Failure);
    EXPECT_EQ(engine::Scene::Name(), "TitleScene");
    EXPECT_EQ(engine::Platform::Failure(),
              "tables/initial_info.csv, row 1, column diamond_nub: \"fifty\" is not a whole number");
    expectedErrors = 1;
}

/// How the save is found at start: its file and its good copy, as texts; none where there is no file.
struct DamagedSave {
    const char* name;
    // `save` has to hold a value, even if an empty one, because the test reads its size without
    // asking.
    std::optional<std::string> save, goodCopy;
};

class DamagedSaveTest : public StartupTest, public testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaveTest, StartsAfreshAndSaysSoOnTheFirstScreens) {
    fs::create_directories(folder);
    if (GetParam().save) std::ofstream(folder / "save.db") << *GetParam().save;
    if (GetParam().goodCopy) std::ofstream(folder / "save.good.db") << *GetParam().goodCopy;
    options.application.saveFolder = folder;

    Game().UntilScene("TitleScene");
    // An assertion, because the next line follows the pointer to the banner, which is null when
    // none shows.
    ASSERT_TRUE(StepUntilBanner("THE SAVE WAS DAMAGED"));
    const std::string text = engine::Scene::Find("SaveNotice/banner")->Require<engine::Text>("text")->GetText();
    EXPECT_NE(text.find("starts afresh"), std::string::npos) << text;
    // Only a backup that was there can be said to be damaged too.
    EXPECT_EQ(text.find("its backup") != std::string::npos, GetParam().goodCopy.has_value()) << text;
    EXPECT_NE(text.find("save.damaged-1.db"), std::string::npos) << text;
    // The damaged file is kept whole under a new name: "rubbish" still has its 7 bytes.
    EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), GetParam().save->size());
    if (GetParam().goodCopy) {
        EXPECT_EQ(fs::file_size(folder / "save.damaged-2.db"), GetParam().goodCopy->size());
    }
    // The new store already holds this key, so a fresh profile has begun in it.
    EXPECT_TRUE(engine::SettingsStore::Get().Has("Firstgame"));
    playtest::EnterMenu(Game());
    EXPECT_EQ(Banner(), "THE SAVE WAS DAMAGED");
    Game().Wait(10);
    EXPECT_EQ(Banner(), std::nullopt);
}

// The last case is a file cut within its header: an SQLite file opens with these 15 characters and
// a zero byte.
INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest,
                         testing::Values(DamagedSave{"BothCopies", "rubbish", "rubbish too"},
                                         DamagedSave{"EmptyWithoutCopy", "", std::nullopt},
                                         DamagedSave{"CutWithoutCopy", "SQLite format 3", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

struct BrokenTable {
    const char* name;
    // Turns the text of the shipped table into the damaged text.
    std::function<std::string(std::string)> damage;
    std::string failure;
};

// GoogleTest finds this by the argument's type; without it, it would print the raw bytes of the
// struct.
void PrintTo(const BrokenTable& table, std::ostream* out) {
    *out << table.name;
}

class BrokenTableTest : public StartupTest, public testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTableTest, ABrokenEnergyTableStopsTheGameAtStart) {
    std::ifstream shipped(engine::DefaultAssetFolder() + "/tables/physical_strength.csv");
    fs::create_directories(folder / "tables");
    // The temporary stream closes at the end of this statement, so the copy is complete before the
    // game starts.
    std::ofstream(folder / "tables/physical_strength.csv")
        << GetParam().damage((std::stringstream() << shipped.rdbuf()).str());
    options.application.assetFolders.push_back(folder.string());

    EXPECT_THROW(Game().UntilScene("MenuScene", 30), playtest::Failure);
    EXPECT_EQ(engine::Platform::Failure(), GetParam().failure);
    expectedErrors = 1;
}

// `from` has to occur in the text: otherwise `find` gives npos and `replace` throws, so a changed
// shipped table fails the test instead of passing undamaged.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// The leading newline ties each pattern to the start of a row; "1,10,30" alone could also match
// inside a row with id 11. Sixty characters end before the key line is complete.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableTest,
    testing::Values(
        BrokenTable{"WordInANumberCell", [](std::string text) { return Replace(text, "\n1,10,30", "\n1,ten,30"); },
                    "tables/physical_strength.csv, row 1, column cost_diamond: \"ten\" is not a whole number"},
        BrokenTable{"CutShort", [](std::string text) { return text.substr(0, 60); },
                    "tables/physical_strength.csv has no key line"},
        BrokenTable{"RowMissingACell", [](std::string text) { return Replace(text, "\n3,20,30", "\n3,20"); },
                    "tables/physical_strength.csv, row 3, column buy_strength: the row ends before it"}),
    [](const testing::TestParamInfo<BrokenTable>& info) { return info.param.name; });

}  // namespace
