/*
 * Works out default folders for assets and saves on Linux, from the executable's place and the
 * environment.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string DefaultAssetFolder() {
    std::error_code error;
    // A program in /usr/bin looks in /usr/share; failing that, the source tree's assets serve.
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / "../share/parapet/assets";
    return fs::is_directory(installed, error) ? installed.lexically_normal().string() : PARAPET_SOURCE_DIR "/assets";
}

std::string DefaultSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG standard says to ignore relative paths here.
    if (data && data[0] == '/') return std::string(data) + "/parapet";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("neither XDG_DATA_HOME nor HOME is set; say where to save with --save-dir");
    return std::string(home) + "/.local/share/parapet";
}

}  // namespace engine
