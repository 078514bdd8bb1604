/*
 * Finds files through an index that Mount builds, without searching the disk for each request. A
 * kind and a path are joined into one name, put in lower case and looked up; reading and parsing
 * build on that lookup, and List scans the same index. Mounting must come first and not run beside
 * lookups, as the index has no lock. A file added to a folder later stays unseen until it is
 * mounted again.
 */
#include "engine/platform/Resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct File {
    std::string name;  ///< From the assets folder, as spelt on disk.
    std::string location;
};

/// By lower-case name. Only what is listed here can be read, so no path leads elsewhere.
std::map<std::string, File>& Index() {
    static auto& index = *new std::map<std::string, File>;
    return index;
}

std::atomic<int> accessCount = 0;

std::string Prefix(const ResourceKind& kind) {
    return kind.folder.empty() ? "" : std::string(kind.folder) + '/';
}

}  // namespace

void Mount(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw Error("there is no assets folder at " + folder);
    // Appending "" adds a closing separator only where there is none, so "assets" and "assets/"
    // both cut 7 characters and leave "clips/run.json".
    const std::size_t prefixLength = (fs::path(folder) / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string location = entry.path().string();
        const std::string name = location.substr(prefixLength);
        // Assigning, not inserting, lets a later folder win: its "Clips/Run.json" replaces both
        // the spelling and the location of "clips/run.json".
        Index()[ToLower(name)] = {name, location};
    }
}

std::string Describe(const ResourceKind& kind, std::string_view path) {
    return Prefix(kind).append(path).append(kind.extension);
}

std::optional<std::string> Locate(const ResourceKind& kind, std::string_view path) {
    const auto found = Index().find(ToLower(Describe(kind, path)));
    if (found == Index().end()) return std::nullopt;
    // Only hits count, and Exists does not. Read counts through this call, even if the file then
    // fails to open.
    ++accessCount;
    return found->second.location;
}

bool Exists(const ResourceKind& kind, std::string_view path) {
    return Index().contains(ToLower(Describe(kind, path)));
}

int AccessCount() {
    return accessCount;
}

std::optional<std::string> Read(const ResourceKind& kind, std::string_view path) {
    const auto location = Locate(kind, path);
    if (!location) return std::nullopt;
    // Opening at the end makes tellg() give the size; the read then starts again from the front.
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::optional<Value> ReadJson(const ResourceKind& kind, std::string_view path) {
    const auto text = Read(kind, path);
    if (!text) return std::nullopt;
    try {
        return Value::Parse(*text);
    } catch (const Error& error) {
        // The parser sees only text, so the file's name is added here.
        throw Error(Describe(kind, path) + ": " + error.what());
    }
}

std::vector<std::string> List(const ResourceKind& kind) {
    const std::string prefix = Prefix(kind);
    std::vector<std::string> paths;
    for (const auto& [key, file] : Index()) {
        // Keys are in lower case, so a kind's folder and extension must be too. The path is cut
        // from the name on disk by the key's lengths: "clips/Walk/Slow.json" gives "Walk/Slow".
        // With an empty folder, files in every subfolder match.
        if (!key.starts_with(prefix) || !key.ends_with(kind.extension)) continue;
        paths.push_back(file.name.substr(prefix.size(), key.size() - prefix.size() - kind.extension.size()));
    }
    return paths;
}

}  // namespace engine::Resources
