#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "game/enemy/EnemyBornManager.h"
#include "playtest/pilot/Pilot.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

struct TableWithoutRows {
    const char* name;   ///< The table, which keeps its heading and key line alone.
    const char* error;  ///< What the log says as it loads.
};

void PrintTo(const TableWithoutRows& table, std::ostream* out) {
    *out << table.name;
}

/// A table that the game reads, brought without rows by a folder laid over the shipped one: the game names it as it
/// loads, and goes on through the menu and the ranking without stopping.
class TableWithoutRowsTest : public GameTest, public testing::WithParamInterface<TableWithoutRows> {
protected:
    ~TableWithoutRowsTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("parapet-no-rows-" + std::to_string(getpid()));

    /// Lays the table over the shipped one with its heading and key line alone.
    void LeaveWithoutRows(const std::string& name) {
        std::ifstream shipped(engine::DefaultAssetFolder() + "/tables/" + name + ".csv");
        std::string heading, keys;
        std::getline(shipped, heading);
        std::getline(shipped, keys);
        fs::create_directories(folder / "tables");
        std::ofstream(folder / "tables" / (name + ".csv")) << heading << '\n' << keys << '\n';
        options.application.assetFolders.push_back(folder.string());
    }
};

TEST_P(TableWithoutRowsTest, TheGameNamesTheTableAndGoesOn) {
    LeaveWithoutRows(GetParam().name);

    playtest::EnterMenu(Game());
    Game().Wait(3);
    playtest::Pilot(Game()).OpenRanking();
    Game().Wait(3);

    EXPECT_EQ(engine::Platform::Failure(), std::nullopt);
    ASSERT_EQ(Game().Errors().size(), 1u);
    EXPECT_EQ(Game().Errors().front(), GetParam().error);
    expectedErrors = 1;
}

INSTANTIATE_TEST_SUITE_P(
    , TableWithoutRowsTest,
    testing::Values(
        TableWithoutRows{"ranking_list", "tables/ranking_list.csv has no row 1 (nor 5 more), which the game asks for"},
        TableWithoutRows{"mode", "tables/mode.csv has no row 1 (nor 1 more), which the game asks for"},
        TableWithoutRows{"mission", "tables/mission.csv has no row 1, which the game asks for"},
        TableWithoutRows{"online_time_reward", "tables/online_time_reward.csv has no row 1, which the game asks for"}),
    [](const testing::TestParamInfo<TableWithoutRows>& info) { return info.param.name; });

// Without its levels an endless run has nothing to build: the start is refused, and the game stays in the ranking
// rather than standing in a battle with no level, no cover and no enemies.
TEST_F(TableWithoutRowsTest, AnEndlessRunWithoutLevelsIsNotStarted) {
    LeaveWithoutRows("endless_level");
    playtest::EnterMenu(Game());
    Game().Wait(3);
    playtest::Pilot(Game()).OpenRanking();
    Game().Wait(1);
    Game().Tap(engine::Scene::Find("firstBattleButton") ? "firstBattleButton" : "notice/battleButton");
    Game().Wait(5);

    EXPECT_EQ(engine::Scene::Name(), "MenuScene");
    EXPECT_EQ(game::EnemyBornManager::Instance(), nullptr);
    EXPECT_EQ(engine::Platform::Failure(), std::nullopt);
    ASSERT_EQ(Game().Errors().size(), 1u);
    EXPECT_EQ(Game().Errors().front(), "tables/endless_level.csv has no row 1 (nor 1 more), which the game asks for");
    expectedErrors = 1;
}

}  // namespace
