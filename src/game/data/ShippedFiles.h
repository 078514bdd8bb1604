#pragma once

#include <optional>
#include <string>
#include <vector>

/// The manifest that ships beside the assets, manifest.csv: every shipped file's path, size and SHA-256. A file that
/// another assets folder lies over is that folder's, outside the manifest, and held to the rules of its kind alone.
namespace game::ShippedFiles {

enum class Depth {
    /// Sizes, and the bytes of the tables and the key map, which the game reads as they stand: for the start.
    Start,
    /// The bytes of every file, and the files that the manifest does not list: for the check.
    Whole,
};

/// Each listed file that is missing or differs from the manifest, named by its path in the assets folder. None when
/// there is no manifest, as in a folder of test assets.
std::vector<std::string> Check(Depth depth);

/// Stops the game, naming the first such file, as a broken table does.
void CheckAtStart();

}  // namespace game::ShippedFiles
