#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

/// One folder of assets and the extension of its files.
struct ResourceKind {
    std::string_view folder;
    std::string_view extension;
};

/// The shipped files. A path has no extension, ignores case and cannot leave the assets folder.
namespace Resources {

inline constexpr ResourceKind kScene{"scenes", ".json"};
inline constexpr ResourceKind kTemplate{"templates", ".json"};
inline constexpr ResourceKind kTree{"trees", ".json"};
inline constexpr ResourceKind kAnimator{"animators", ".json"};
inline constexpr ResourceKind kClip{"clips", ".json"};
inline constexpr ResourceKind kModel{"models", ".glb"};
inline constexpr ResourceKind kSprite{"sprites", ".png"};
inline constexpr ResourceKind kSound{"sounds", ".ogg"};
inline constexpr ResourceKind kTable{"tables", ".csv"};
/// Any other JSON file, by its path from the assets folder ("keys", "sprites/borders").
inline constexpr ResourceKind kDocument{"", ".json"};

/// Indexes a folder of assets. A later one lies over the earlier ones, which is how tests add their own files.
/// Throws Error when it is not a folder.
void Mount(const std::string& folder);

/// The file's name on disk.
std::optional<std::string> Locate(const ResourceKind& kind, std::string_view path);
bool Exists(const ResourceKind& kind, std::string_view path);
/// The file's bytes.
std::optional<std::string> Read(const ResourceKind& kind, std::string_view path);
/// None when the file is missing; throws Error naming the file and the place when it is malformed.
std::optional<Value> ReadJson(const ResourceKind& kind, std::string_view path);
/// How many files have been located or read so far.
int AccessCount();
/// Every path of that kind, sorted.
std::vector<std::string> List(const ResourceKind& kind);
/// "templates/a/b.json", for messages.
std::string Describe(const ResourceKind& kind, std::string_view path);

}  // namespace Resources
}  // namespace engine
