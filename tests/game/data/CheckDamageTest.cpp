/*
 * Damages one shipped file at a time and checks that the asset check reports exactly that file,
 * once. Each case names a file, a function that spoils its bytes and the problem expected in the
 * log. The test writes the spoilt copy under the same relative path in a folder of its own and
 * adds that folder to the asset folders, so the shipped file itself is never changed. It then runs
 * the check and searches the captured error output.
 */
#include <unistd.h>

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

Damage Replace(std::string from, std::string to) {
    // Captures by value, because the function runs long after the arguments are gone. If `from` is
    // not in the bytes, `replace` throws, so a case can't pass over an undamaged file.
    return [=](std::string bytes) { return bytes.replace(bytes.find(from), from.size(), to); };
}

Damage CutTo(std::size_t size) {
    return [=](std::string bytes) { return bytes.substr(0, size); };
}

std::string Halved(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// One byte two thirds of the way in: the decoder alone plays such a file to its end without a word.
std::string FlippedByte(std::string bytes) {
    // XOR with a mask other than zero is sure to change the byte, whatever it was, and the file
    // keeps its length.
    bytes[bytes.size() * 2 / 3] ^= 0x5A;
    return bytes;
}

std::string Garbage(std::string bytes) {
    // Keeps the length and gives the same bytes on each run, starting 0, 138, 25. The pattern
    // repeats after 251 bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    return bytes;
}

struct DamagedCopy {
    const char* name;
    std::string file;  ///< Under the shipped assets.
    Damage damage;
    std::string problem;  ///< What the one line of the check says, naming the file.
};

// Makes GoogleTest show the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const DamagedCopy& copy, std::ostream* out) {
    *out << copy.name;
}

class CheckDamageTest : public testing::TestWithParam<DamagedCopy> {
protected:
    // Also runs when an assertion has ended the test early, so no damaged copy is left behind.
    ~CheckDamageTest() override { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("parapet-damaged-" + std::to_string(getpid()));
};

TEST_P(CheckDamageTest, TheCheckNamesTheDamagedFileOnce) {
    const DamagedCopy& copy = GetParam();
    std::ifstream shipped(engine::DefaultAssetFolder() + "/" + copy.file, std::ios::binary);
    // Without this a renamed asset would be read as empty, and the case would test the wrong
    // damage.
    ASSERT_TRUE(shipped) << copy.file;
    // The file may lie several folders deep, as the chapter picture does, and a stream doesn't
    // create folders.
    fs::create_directories((folder / copy.file).parent_path());
    // The temporary stream closes with this statement, so the whole copy is on disk before the
    // check reads it.
    std::ofstream(folder / copy.file, std::ios::binary) << copy.damage((std::stringstream() << shipped.rdbuf()).str());

    playtest::SessionOptions options;
    options.application.assetFolders.push_back(folder.string());
    engine::Value report = engine::Value::Object();
    testing::internal::CaptureStderr();
    const bool passed = playtest::CheckAssets(options, report);
    // The capture ends before the first expectation, so that failure messages reach the real error
    // output.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(passed);
    // Exactly one: a second would mean that the damage was reported twice or that an intact file
    // was blamed.
    EXPECT_EQ(report["problems"].AsInt(), 1) << log;
    EXPECT_NE(log.find(copy.problem), std::string::npos) << log;
}

// The table cases cover a wrong type, a lost key line, a short row, a reference to an id that
// doesn't exist, and fractions where whole numbers are read. The sound cases differ in how they
// fail: garbage is no Ogg Vorbis at all, while a halved file or one with a flipped byte still
// opens as one and has to be found damaged further in.
INSTANTIATE_TEST_SUITE_P(
    , CheckDamageTest,
    testing::Values(
        DamagedCopy{"WordInANumberCell", "tables/physical_strength.csv", Replace("\n1,10,30", "\n1,ten,30"),
                    "tables/physical_strength.csv, row 1, column cost_diamond: \"ten\" is not a whole number"},
        DamagedCopy{"TableCutShort", "tables/physical_strength.csv", CutTo(60),
                    "tables/physical_strength.csv has no key line"},
        DamagedCopy{"RowMissingACell", "tables/physical_strength.csv", Replace("\n3,20,30", "\n3,20"),
                    "tables/physical_strength.csv, row 3, column buy_strength: the row ends before it"},
        DamagedCopy{"IdOfNoRow", "tables/online_time_reward.csv", Replace("\n2,300,1002", "\n2,300,1902"),
                    "tables/online_time_reward.csv, row 2, column reward_ID: there is no \"1902\""},
        DamagedCopy{"FractionInAListOfPlaces", "tables/level_1.csv",
                    Replace("\n1,101,-1,1,0,2,23,", "\n1,101,-1,1,0,2,2.5,"),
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
                    "chapter/chapter_2.png: cannot read the picture"}),
    [](const testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

}  // namespace
