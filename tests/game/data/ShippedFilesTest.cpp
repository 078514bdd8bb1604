/*
 * Checks the digest function against known values, and then the comparison of a shipped folder
 * with its manifest. Each case writes a small shipped folder and a manifest that matches it,
 * changes one thing, mounts the folder and an overlay on top of it, and compares the problems
 * reported with the expected lines. The manifest has to be written before the change, since it
 * describes the folder as it was shipped. The cases share one temporary path within a process,
 * which is removed after each of them.
 */
#include "game/data/ShippedFiles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/Resources.h"
#include "game/data/Sha256.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ShippedFiles::Depth;

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the block, so the padding takes a second one.
    EXPECT_EQ(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000 bytes are 15 whole blocks of 64 and 40 bytes more, so this covers the carrying of state
    // from block to block.
    EXPECT_EQ(Sha256(std::string(1000, 'a')), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

// Replaces a file that exists. Binary mode keeps line ends as they are, so that sizes match the
// manifest on every platform, and the temporary stream is closed before the function returns.
void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The cases rely on these exact bytes: the table has 9 + 16 + 8 = 33, and without its last row 25.
const std::pair<const char*, const char*> kShipped[] = {
    {"tables/hero.csv", "The hero\nhero_ID,hero_HP\n101,400\n"},
    {"keys.json", R"({"Space": "fireButton"})"},
    {"models/box.glb", "glTF of a box"},
};

struct ShippedCase {
    const char* name;
    Depth depth;
    /// Changes the shipped folder, or lays a file of another folder over it.
    std::function<void(const fs::path& shipped, const fs::path& overlay)> change;
    // The whole list in the order reported; empty when the check should find nothing.
    std::vector<std::string> problems;
};

void PrintTo(const ShippedCase& shipped, std::ostream* out) {
    *out << shipped.name;
}

class ShippedFilesTest : public testing::TestWithParam<ShippedCase> {
protected:
    ~ShippedFilesTest() override { fs::remove_all(root); }

    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("parapet-shipped-" + std::to_string(getpid()));
};

TEST_P(ShippedFilesTest, EachFileThatDiffersFromTheManifestIsNamed) {
    const fs::path shipped = root / "shipped";
    const fs::path overlay = root / "overlay";
    std::string manifest = "The shipped files\npath,size,sha256\n";
    for (const auto& [path, bytes] : kShipped) {
        Write(shipped / path, bytes);
        manifest += fmt::format("{},{},{}\n", path, std::string_view(bytes).size(), Sha256(bytes));
    }
    Write(shipped / "manifest.csv", manifest);
    // Made even for the cases that put nothing in it, because it is mounted in every case.
    fs::create_directories(overlay);
    GetParam().change(shipped, overlay);
    engine::Resources::Mount(shipped.string());
    // Mounted second, so that its files lie over the shipped ones.
    engine::Resources::Mount(overlay.string());

    EXPECT_EQ(ShippedFiles::Check(GetParam().depth), GetParam().problems);
}

// The bytes are captured by value, because the function runs long after this call has returned. A
// path that was not shipped adds a file instead of replacing one.
auto Replace(const char* path, std::string bytes) {
    return [=](const fs::path& shipped, const fs::path&) { Write(shipped / path, bytes); };
}

INSTANTIATE_TEST_SUITE_P(
    , ShippedFilesTest,
    testing::Values(
        ShippedCase{"AsShipped", Depth::Whole, [](const fs::path&, const fs::path&) {}, {}},
        ShippedCase{"TableCutShort",
                    Depth::Start,
                    Replace("tables/hero.csv", "The hero\nhero_ID,hero_HP\n"),
                    {"tables/hero.csv is 25 bytes where 33 were shipped"}},
        ShippedCase{"TableOfTheSameSize",
                    Depth::Start,
                    Replace("tables/hero.csv", "The hero\nhero_ID,hero_HP\n101,900\n"),
                    {"tables/hero.csv differs from the file that was shipped"}},
        ShippedCase{"KeysOfTheSameSize",
                    Depth::Start,
                    Replace("keys.json", R"({"Space": "fireButtom"})"),
                    {"keys.json differs from the file that was shipped"}},
        // At the start only the sizes of the other files are compared; the check reads them whole.
        ShippedCase{"ModelOfTheSameSizeAtTheStart", Depth::Start, Replace("models/box.glb", "glTF of a bag"), {}},
        ShippedCase{"ModelOfTheSameSize",
                    Depth::Whole,
                    Replace("models/box.glb", "glTF of a bag"),
                    {"models/box.glb differs from the file that was shipped"}},
        ShippedCase{"Missing",
                    Depth::Start,
                    [](const fs::path& shipped, const fs::path&) { fs::remove(shipped / "keys.json"); },
                    {"keys.json is missing"}},
        ShippedCase{
            "NotListed", Depth::Whole, Replace("sounds/new.ogg", "OggS"), {"sounds/new.ogg is not in manifest.csv"}},
        ShippedCase{"AnotherFolderLiesOverIt",
                    Depth::Whole,
                    [](const fs::path&, const fs::path& overlay) { Write(overlay / "tables/hero.csv", "\nhero_ID\n"); },
                    {}}),
    [](const testing::TestParamInfo<ShippedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
