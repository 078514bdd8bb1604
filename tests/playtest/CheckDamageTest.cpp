/*
 * Feeds the asset check one damaged file at a time and requires it to fail, to name the damage in
 * its log and to count exactly the expected problems. Each case pairs a shipped file with a
 * function that turns good bytes into bad ones. The single test body reads the shipped bytes,
 * writes the damaged ones into a temporary folder, points the session options at that folder and
 * runs the check with stderr captured. The fixture clears the folder after each case, since the
 * next one in the same process uses the same path. The cases quote rows, row counts and byte sizes
 * of the shipped assets, so a change to those assets can call for a change here.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/Value.h"
#include "engine/platform/Resources.h"
#include "playtest/Commands.h"

namespace {

namespace fs = std::filesystem;
using Damage = std::function<std::string(std::string)>;

// Builds a damage that swaps the first occurrence of `from` and leaves the rest alone. Many cases
// begin `from` with a line break to tie it to the start of a row: "\n1,10,30" cannot match inside
// a row that starts with 11.
Damage Replace(std::string from, std::string to) {
    // If the shipped file no longer holds `from`, `find` gives npos and `replace` throws
    // std::out_of_range. The case then fails loudly instead of checking an undamaged file.
    return [=](std::string bytes) { return bytes.replace(bytes.find(from), from.size(), to); };
}

// Keeps the first `size` bytes, wherever in a line that falls. Zero leaves an empty file, and a
// size beyond the end leaves the file whole, so a case must stay below the shipped length to do
// damage.
Damage CutTo(std::size_t size) {
    // The captures are copies, because the returned function is stored in a case and runs long
    // after this call has ended.
    return [=](std::string bytes) { return bytes.substr(0, size); };
}

// Cuts by bytes, which suits sounds and pictures; tables are halved by `HalfTheRows`, so that no
// row is left broken.
std::string Halved(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// One byte two thirds of the way in: the decoder alone plays such a file to its end without a word.
std::string FlippedByte(std::string bytes) {
    // XOR with a value other than zero changes the byte whatever it was, and the length stays the
    // same. In a file of 10 bytes the index is 6. The file must not be empty.
    bytes[bytes.size() * 2 / 3] ^= 0x5A;
    return bytes;
}

// Keeps whole lines, each with its line break. The file must have at least `lines` line breaks.
Damage FirstLines(int lines) {
    return [=](std::string bytes) {
        std::size_t end = 0;
        // `end` moves to just past each line break in turn. For "a\nb\nc\n" and two lines it goes
        // 0, 2, 4, and "a\nb\n" is kept. Past the last break `find` would give npos, and adding 1
        // wraps that to 0, so the search would start over from the top.
        for (int line = 0; line < lines; ++line) end = bytes.find('\n', end) + 1;
        return bytes.substr(0, end);
    };
}

/// The heading, the key line and the first half of the rows: a table cut at a line break.
std::string HalfTheRows(std::string bytes) {
    // Rows are counted by line breaks, less the two of the heading and the key line. A last row
    // without a line break after it is not counted.
    const auto rows = std::ranges::count(bytes, '\n') - 2;
    // The division rounds down: 65 rows keep 32, and a table with a single row keeps none, which
    // is why such a table is reported as having no rows.
    return FirstLines(static_cast<int>(2 + rows / 2))(bytes);
}

// Overwrites each byte by a fixed formula instead of random numbers, so that every run checks the
// same file. The length is kept; the first bytes come out as 0, 138 and 25, and no value exceeds
// 250.
std::string Garbage(std::string bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    return bytes;
}

/// Where the damaged copy lies: over the shipped file in a folder of its own, held to the rules alone, or in place of
/// it, where the manifest knows what it should be.
enum Place { kOver, kInPlace };

// One case of the check. The cases fill it by position, so the order of the fields matters, and
// the two with defaults stand last to let most cases leave them out.
struct DamagedCopy {
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must differ from the others in its list. It is a bare pointer: the text must outlive the
    // case, as a string literal does.
    const char* name;
    std::string file;  ///< Under the shipped assets.
    Damage damage;
    // Looked for as a part of the log, so it may be just the beginning of a message where the rest
    // is of no interest, as with "keys.json: ".
    std::string problem;  ///< What a line of the check says, naming the file.
    Place place = kOver;
    /// Lines of the check in all. In place, the rules may find what the manifest found.
    int problems = 1;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// `DamagedCopy`. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const DamagedCopy& copy, std::ostream* out) {
    *out << copy.name;
}

// Owns the temporary folder's path and its removal; the test body creates what goes into it.
class CheckDamageTest : public testing::TestWithParam<DamagedCopy> {
protected:
    // Runs even when an ASSERT ends the test early. `remove_all` deletes symbolic links without
    // following them, so the shipped files they point to stay, and a folder that was never created
    // is no error.
    ~CheckDamageTest() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("parapet-damaged-" + std::to_string(getpid()));
};

/// A copy of the shipped folder whose files link to the shipped ones.
void LinkEachFile(const fs::path& from, const fs::path& to) {
    // The iterator gives a directory before what lies in it, so a subfolder's counterpart exists
    // by the time its files are linked.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // Carries the place under `from` over to `to`: from/tables/hero.csv becomes
        // to/tables/hero.csv.
        const fs::path link = to / entry.path().lexically_relative(from);
        // Directories are made for real and only files are linked. Through a linked directory,
        // removing or writing a file would reach the shipped one.
        if (entry.is_directory()) fs::create_directories(link);
        // The link stores the path as given. A relative `from` would be resolved from the link's
        // own folder, so it needs to be absolute.
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), link);
    }
}

// Runs once for each case of the lists below, all of which share this body.
TEST_P(CheckDamageTest, TheCheckNamesTheDamagedFile) {
    const DamagedCopy& copy = GetParam();
    const std::string assets = engine::DefaultAssetFolder();
    std::ifstream shipped(assets + "/" + copy.file, std::ios::binary);
    // Stops a case whose file is not among the shipped assets, which would otherwise go on to
    // damage empty bytes.
    ASSERT_TRUE(shipped) << copy.file;
    playtest::SessionOptions options;
    if (copy.place == kInPlace) {
        LinkEachFile(assets, folder);
        // The link has to go before the damaged copy is written. Opening it for writing would
        // follow it and overwrite the shipped file itself.
        fs::remove(folder / copy.file);
        // Assigned, not appended: the linked folder stands in for the shipped one, so the damaged
        // copy is the only version of the file to be found.
        options.application.assetFolders = {folder.string()};
    } else {
        // Appended to the folders already listed, because this folder holds nothing but the one
        // damaged file.
        options.application.assetFolders.push_back(folder.string());
    }
    // For a copy laid over the shipped folder nothing exists yet, neither the folder nor a
    // subfolder such as sounds/. In place the directories are already there and this does nothing.
    fs::create_directories((folder / copy.file).parent_path());
    // The output stream is a temporary, so the file is flushed and closed at the end of this
    // statement, before the check reads it. Binary mode on both sides keeps the bytes exact, which
    // matters for sounds, pictures and the sizes quoted in the cases.
    std::ofstream(folder / copy.file, std::ios::binary) << copy.damage((std::stringstream() << shipped.rdbuf()).str());

    engine::Value report = engine::Value::Object();
    // Captured around the check alone, so that the log holds its messages and not those of the
    // preparation.
    testing::internal::CaptureStderr();
    const bool passed = playtest::CheckAssets(options, report);
    // Ends the capture before anything is expected of the log; GoogleTest allows only one capture
    // of stderr at a time.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(passed);
    // The exact count also catches a check that reports one damage several times over, or finds
    // fault with files that were left whole. A misspelt column, for one, counts as two.
    EXPECT_EQ(report["problems"].AsInt(), copy.problems) << log;
    // Together with the count this ties the failure to the damage meant: a check that failed for
    // some other reason would not contain the text.
    EXPECT_NE(log.find(copy.problem), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    , CheckDamageTest,
    testing::Values(
        DamagedCopy{"WordInANumberCell", "tables/physical_strength.csv", Replace("\n1,10,30", "\n1,ten,30"),
                    "tables/physical_strength.csv, row 1, column cost_diamond: \"ten\" is not a whole number"},
        DamagedCopy{"TableCutShort", "tables/physical_strength.csv", CutTo(60),
                    "tables/physical_strength.csv has no key line"},
        DamagedCopy{"RowMissingACell", "tables/physical_strength.csv", Replace("\n3,20,30", "\n3,20"),
                    "tables/physical_strength.csv, row 3, column buy_strength: the row ends before it"},
        DamagedCopy{"MisspeltColumn", "tables/physical_strength.csv", Replace(",buy_strength\n", ",buy_strengh\n"),
                    "tables/physical_strength.csv: the key line has a column buy_strengh that the rules do not know",
                    kOver, 2},
        DamagedCopy{
            "EquipmentLevelOutOfForm", "tables/equip_up.csv", Replace("\n201002,201,2,", "\n201902,201,2,"),
            "tables/equip_up.csv, row 201902, column equip_all_ID: the id of piece 201's level 2 must be 201002"},
        DamagedCopy{"IdOfNoRow", "tables/online_time_reward.csv", Replace("\n2,300,1002", "\n2,300,1902"),
                    "tables/online_time_reward.csv, row 2, column reward_ID: there is no \"1902\""},
        DamagedCopy{"FractionInAListOfPlaces", "tables/level_1.csv",
                    Replace("\n1,2701,-1,1,0,2,23,", "\n1,2701,-1,1,0,2,2.5,"),
                    "tables/level_1.csv, row 1, column attack_pos: \"2.5\" is not whole numbers joined by \"|\""},
        DamagedCopy{
            "FractionWhereTheAirstrikeReadsAWholeNumber", "tables/item_use.csv",
            Replace("Six bombs sweep the whole battlefield.,60,", "Six bombs sweep the whole battlefield.,60.5,"),
            "tables/item_use.csv, row 901, column item_range: \"60.5\" is not a whole number"},
        DamagedCopy{"GarbageSound", "sounds/BG_out_music.ogg", Garbage,
                    "sounds/BG_out_music.ogg: not mono or stereo Ogg Vorbis"},
        DamagedCopy{"TruncatedSound", "sounds/UI_button.ogg", Halved, "sounds/UI_button.ogg: cut short or damaged"},
        // Long enough to be streamed: the decoder alone plays it up to the cut without a word.
        DamagedCopy{"TruncatedMusic", "sounds/BG_out_music.ogg", Halved,
                    "sounds/BG_out_music.ogg: cut short or damaged"},
        DamagedCopy{"SoundWithADamagedPage", "sounds/UI_button.ogg", FlippedByte,
                    "sounds/UI_button.ogg: cut short or damaged"},
        DamagedCopy{"TruncatedPicture", "sprites/chapter/chapter_2.png", Halved,
                    "chapter/chapter_2.png: cannot read the picture"},
        DamagedCopy{"TableWithoutARow", "tables/hero.csv", FirstLines(2), "tables/hero.csv has no rows"},
        DamagedCopy{"StartingValuesCutAtALineBreak", "tables/initial_info.csv", HalfTheRows,
                    "tables/initial_info.csv has no rows"},
        DamagedCopy{"WordInAnId", "tables/level.csv", Replace("\n1,1-1 First Contact", "\nx1,1-1 First Contact"),
                    "tables/level.csv, row x1, column ID: \"x1\" is not a whole number"},
        DamagedCopy{"WordInAnEnemysLevel", "tables/enemy.csv", Replace("\n101,Rifleman,1,", "\n101,Rifleman,one,"),
                    "tables/enemy.csv, row 101, column enemy_LV: \"one\" is not a whole number"},
        DamagedCopy{"WordInALuckBagsDrop", "tables/drop_bless.csv", Replace("\n1,1234,", "\n1,bag,"),
                    "tables/drop_bless.csv, row 1, column drop_ID1: \"bag\" is not a whole number"},
        DamagedCopy{"TooLargeANumber", "tables/hero.csv", Replace("\n101,Vanguard,1,", "\n101,Vanguard,99999999999,"),
                    "tables/hero.csv, row 101, column hero_model: \"99999999999\" is outside -1 to 99999999"},
        DamagedCopy{"TooLargeAWeight", "tables/drop.csv", Replace("\n101,34,", "\n101,99999999999,"),
                    "tables/drop.csv, row 101, column drop_weight1: \"99999999999\" is outside -1 to 99999999"},
        DamagedCopy{"LeastWholeNumberInAnItem", "tables/items.csv", Replace("\n301,2,", "\n301,-2147483648,"),
                    "tables/items.csv, row 301, column items_type: \"-2147483648\" is outside -1 to 99999999"},
        DamagedCopy{"LeastWholeNumberInAPack", "tables/goods.csv",
                    Replace("\n1,1,1,gold_1", "\n1,-2147483648,1,gold_1"),
                    "tables/goods.csv, row 1, column show_type: \"-2147483648\" is outside -1 to 99999999"},
        DamagedCopy{"LeastWholeNumberInALevel", "tables/level.csv",
                    Replace("\n1,1-1 First Contact,Desert1,6,", "\n1,1-1 First Contact,Desert1,-2147483648,"),
                    "tables/level.csv, row 1, column level_mode: \"-2147483648\" is outside -1 to 99999999"},
        DamagedCopy{"RepeatedId", "tables/physical_strength.csv", Replace("\n3,20,30", "\n2,20,30"),
                    "tables/physical_strength.csv, line 5, column ID: the id \"2\" is taken by line 4, which is kept"},
        DamagedCopy{"KeysCutShort", "keys.json", CutTo(40), "keys.json: "},
        DamagedCopy{"KeysEmpty", "keys.json", CutTo(0), "keys.json: "},
        DamagedCopy{"KeyOfAnUnknownControl", "keys.json", Replace("\"fireButton\"", "\"fireButon\""),
                    "keys.json, key Space: there is no control \"fireButon\""},
        DamagedCopy{"KeyOfANumber", "keys.json", Replace("\"fireButton\"", "5"),
                    "keys.json, key Space: not a control nor a list of them"},
        DamagedCopy{"ScoreStageLeftOut", "tables/endless_reward.csv", Replace("\n3,6000,3003,3003", ""),
                    "tables/endless_reward.csv has no row 3, which the game asks for"},
        DamagedCopy{"MissionsNumberedFromTwo", "tables/mission.csv",
                    Replace("\n1,1,0,Clean Sweep", "\n53,1,0,Clean Sweep"),
                    "tables/mission.csv has no row 1, which the game asks for"},
        DamagedCopy{"GiftOfNoPicture", "tables/gifts.csv", Replace(",vip,", ",vipp,"),
                    "tables/gifts.csv, row 3, column pic_popo_up: there is no \"vipp\""},
        DamagedCopy{"GiftOfNoIcon", "tables/gifts.csv", Replace(",shop/vip,", ",shop/vipp,"),
                    "tables/gifts.csv, row 3, column script: there is no \"shop/vipp\""},
        DamagedCopy{"GiftForDiamonds", "tables/gifts.csv", Replace(",shop/vip,14", ",shop/vip,16"),
                    "tables/gifts.csv, row 3, column goods_ID: pack 16 is not sold for real money"},
        DamagedCopy{"LevelsCutAtALineBreak", "tables/level.csv", HalfTheRows,
                    "tables/level.csv has no row 41 (nor 39 more), which the game asks for"},
        DamagedCopy{"WordsCutAtALineBreak", "tables/language.csv", HalfTheRows,
                    "tables/language.csv has 32 rows, where the game reads row index 64"},
        DamagedCopy{"StateChangesCutAtALineBreak", "tables/StateTranslate.csv", HalfTheRows,
                    "tables/StateTranslate.csv is 1509 bytes where 3105 were shipped", kInPlace, 2},
        DamagedCopy{"KeysCutShortInPlace", "keys.json", CutTo(40), "keys.json is 40 bytes where 293 were shipped",
                    kInPlace, 2},
        DamagedCopy{"RowOfTheSameSize", "tables/physical_strength.csv", Replace("\n3,20,30", "\n3,20,40"),
                    "tables/physical_strength.csv differs from the file that was shipped", kInPlace}),
    [](const testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

/// Tables that read well with half their rows: only the manifest knows that the rest is gone.
std::vector<DamagedCopy> HalvedTables() {
    // Lines of the check in all: the manifest's, and those of the rules that find the cut (as HalvedOver shows).
    const std::pair<const char*, int> tables[] = {
        {"hero_up", 2},        {"equip_up", 2},       {"level_5", 2},    {"item_shop", 2},    {"gifts", 1},
        {"endless_reward", 1}, {"active", 2},         {"guide", 2},      {"effectConfig", 1}, {"equip", 4},
        {"GAME_CONFIG", 2},    {"active_mission", 6}, {"drop_bless", 2}, {"language", 2}};
    std::vector<DamagedCopy> copies;
    for (const auto& [table, problems] : tables) {
        const std::string file = fmt::format("tables/{}.csv", table);
        // The words "is " after the file name begin the manifest's message about a changed size,
        // so no byte counts need to be listed here. `table` points to a string literal and so
        // remains valid as the case's name after the array is gone.
        copies.push_back({table, file, HalfTheRows, file + " is ", kInPlace, problems});
    }
    return copies;
}

// The names are those of the tables, such as hero_up; GoogleTest accepts the underscore in them.
// `ValuesIn` copies the cases, so the returned vector may be a temporary.
INSTANTIATE_TEST_SUITE_P(Halved, CheckDamageTest, testing::ValuesIn(HalvedTables()),
                         [](const testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

/// The same tables cut in half in a folder laid over the shipped one, which the manifest does not know: the rows that
/// the code or another file asks for are gone. (A half of the gift screen, of the endless stages or of the effects
/// leaves nothing that is asked for, and reads as a shorter list.)
INSTANTIATE_TEST_SUITE_P(
    HalvedOver, CheckDamageTest,
    testing::Values(
        DamagedCopy{"HeroLevels", "tables/hero_up.csv", HalfTheRows,
                    "tables/hero_up.csv has no row 101031 (nor 9 more), which the game asks for"},
        DamagedCopy{"EquipmentLevels", "tables/equip_up.csv", HalfTheRows,
                    "tables/equip_up.csv has no row 204001 (nor 1 more), which the game asks for"},
        DamagedCopy{"BossLevelWaves", "tables/level_5.csv", HalfTheRows,
                    "tables/level_5.csv: level 5 is a boss battle, but no row brings a boss"},
        DamagedCopy{"ItemBoardSlots", "tables/item_shop.csv", HalfTheRows,
                    "tables/item_shop.csv has no row 3 (nor 1 more), which the game asks for"},
        DamagedCopy{"ActivityRewardGroups", "tables/active.csv", HalfTheRows,
                    "tables/active.csv has 5 rows, where activities.json lists 10 activities"},
        DamagedCopy{"TutorialSteps", "tables/guide.csv", HalfTheRows,
                    "tables/levelGuide.csv, row 3_5, column blood1_guide: no step of tables/guide.csv starts on "
                    "\"105\""},
        DamagedCopy{"EffectOfABoss", "tables/effectConfig.csv",
                    Replace("\n2,2,Smoke bomb,effect/ef_cowboy_zadiyanwu,0,0,0,0|0|0,0,0|0|0,2,0,-1", ""),
                    "trees/BossShooter.json: there is no effect 2 in tables/effectConfig.csv"},
        DamagedCopy{"EquipmentPieces", "tables/equip.csv", HalfTheRows,
                    "tables/equip_up.csv, row 203001, column equip_ID: there is no \"203\"", kOver, 3},
        DamagedCopy{"GameVersion", "tables/GAME_CONFIG.csv", HalfTheRows, "tables/GAME_CONFIG.csv has no rows"},
        DamagedCopy{"ActivityTasks", "tables/active_mission.csv", HalfTheRows,
                    "tables/active_mission.csv has no task of mode 4 for chapter 2 (nor 4 more), which element 2 of "
                    "activities.json pays for",
                    kOver, 5},
        DamagedCopy{"LuckBag", "tables/drop_bless.csv", HalfTheRows,
                    "tables/drop_bless.csv has no row 1, which the game asks for"},
        DamagedCopy{"WavesOfATutorialLevel", "tables/level_2.csv", HalfTheRows,
                    "tables/levelGuide.csv, row 2_6, column ID: tables/level_2.csv has no row 6", kOver, 5},
        DamagedCopy{"WavesOfARunOfKills", "tables/level_18.csv", HalfTheRows,
                    "tables/level_18.csv: objective 2 of level 18 counts 10 enemies, but the rows bring 9"},
        DamagedCopy{"WavesOfHeadShotsOfAKind", "tables/level_24.csv", HalfTheRows,
                    "tables/level_24.csv: objective 2 of level 24 counts 2 enemies of its kind, but the rows bring 1"},
        DamagedCopy{"EndlessWaves", "tables/endless_level_all.csv", HalfTheRows,
                    "tables/endless_level_all.csv has no waves for endless level 20 (nor for 12 more), which the game "
                    "asks for"},
        DamagedCopy{"StateChanges", "tables/StateTranslate.csv", HalfTheRows,
                    "tables/StateTranslate.csv has no row for the state -10, which the role starts in"}),
    [](const testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

/// Tables with their heading and key line alone, which read as tables without rows: the rows that the code asks for
/// whatever the count, and those that the trees name.
INSTANTIATE_TEST_SUITE_P(
    HeadingOnly, CheckDamageTest,
    testing::Values(DamagedCopy{"RankAwards", "tables/ranking_list.csv", FirstLines(2),
                                "tables/ranking_list.csv has no row 1 (nor 5 more), which the game asks for"},
                    DamagedCopy{"Modes", "tables/mode.csv", FirstLines(2),
                                "tables/mode.csv has no row 1 (nor 1 more), which the game asks for"},
                    DamagedCopy{"EndlessLevels", "tables/endless_level.csv", FirstLines(2),
                                "tables/endless_level.csv has no row 1 (nor 1 more), which the game asks for"},
                    DamagedCopy{"Missions", "tables/mission.csv", FirstLines(2),
                                "tables/mission.csv has no row 1, which the game asks for"},
                    DamagedCopy{"OnlineTimeLadder", "tables/online_time_reward.csv", FirstLines(2),
                                "tables/online_time_reward.csv has no row 1, which the game asks for"},
                    DamagedCopy{"CameraShots", "tables/CameraConfig.csv", FirstLines(2),
                                "trees/BossShooter.json: there is no camera shot 1 in tables/CameraConfig.csv"}),
    [](const testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

}  // namespace
