/*
 * Compares the files of the assets folder with the list in manifest.csv and returns a sentence for
 * each fault. `Check` takes the manifest's folder as the root, parses the list as a table and
 * hands its rows to `Fault`, which goes from the cheap tests to the costly one: place, size, then
 * digest. `CheckAtStart` runs the shallower pass and stops the game on a finding.
 */
#include "game/data/ShippedFiles.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "game/data/CSVReader.h"
#include "game/data/Sha256.h"

namespace game::ShippedFiles {
namespace {

namespace fs = std::filesystem;
namespace Resources = engine::Resources;

/// A path as it stands, extension and all.
constexpr engine::ResourceKind kAnyFile{"", ""};

std::optional<std::string> ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    // The stream was opened at its end, so its position is the size of the file.
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool IsReadAsItStands(std::string_view path) {
    return path.starts_with("tables/") || path == "keys.json";
}

/// What is wrong with one listed file; none when it is as listed, or when another folder lies over it.
std::optional<std::string> Fault(const std::string& folder, const std::string& path, std::string_view size,
                                 std::string_view hash, Depth depth) {
    const std::string file = folder + path;
    const auto located = Resources::Locate(kAnyFile, path);
    // The path resolves to another folder's file, so the listed size and digest do not apply to
    // it.
    if (located && *located != file) return std::nullopt;
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    if (error) return fmt::format("{} is missing", path);
    if (std::to_string(bytes) != size) {
        return fmt::format("{} is {} bytes where {} were shipped", path, bytes, size);
    }
    // The size has been compared by now. At the start, only the tables and the key map go on to be
    // read and hashed, which keeps the start short.
    if (depth == Depth::Start && !IsReadAsItStands(path)) return std::nullopt;
    const auto content = ReadBytes(file);
    if (!content) return fmt::format("{} cannot be read", path);
    if (Sha256(*content) != hash) return fmt::format("{} differs from the file that was shipped", path);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> Check(Depth depth) {
    const auto manifestFile = Resources::Locate(kAnyFile, "manifest.csv");
    // Without a manifest there is nothing to compare, which counts as no problem.
    if (!manifestFile) return {};
    // Located files are named by their folder as it was mounted, and so is the manifest.
    const std::string folder = manifestFile->substr(0, manifestFile->size() - std::string_view("manifest.csv").size());
    const auto text = ReadBytes(*manifestFile);
    if (!text) return {"manifest.csv cannot be read"};
    CSVReader manifest;
    manifest.Parse(*text);
    if (manifest.Keys() != std::vector<std::string>{"path", "size", "sha256"}) {
        return {"manifest.csv: the key line is not path,size,sha256"};
    }

    std::vector<std::string> problems;
    std::set<std::string> listed;
    for (int row = 0; row < manifest.num(); ++row) {
        const std::string& path = manifest.get(row, "path");
        // Listed even if it turns out faulty, or the walk below would report it a second time as
        // unlisted.
        listed.insert(path);
        if (auto fault = Fault(folder, path, manifest.get(row, "size"), manifest.get(row, "sha256"), depth)) {
            problems.push_back(std::move(*fault));
        }
    }
    if (depth == Depth::Whole) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Relative and with forward slashes on every platform, the form in which the
            // manifest's paths are compared.
            const std::string path = entry.path().lexically_relative(folder).generic_string();
            if (path != "manifest.csv" && !listed.contains(path)) {
                problems.push_back(fmt::format("{} is not in manifest.csv", path));
            }
        }
    }
    return problems;
}

// See docs/decisions.md: a table cut at a line break reads as a well-formed shorter one, which only this can tell.
void CheckAtStart() {
    const std::vector<std::string> problems = Check(Depth::Start);
    if (problems.empty()) return;
    std::string reason = problems.front();
    if (problems.size() > 1) reason += fmt::format(" (and {} more)", problems.size() - 1);
    engine::Platform::Fail(reason);
}

}  // namespace game::ShippedFiles
