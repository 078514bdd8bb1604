#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preload.h"

namespace engine {

class Host;
class HttpTransport;

/// Everything that a run takes from outside. The same options and the same input give the same run.
struct ApplicationOptions {
    std::vector<std::string> assetFolders;  ///< Later ones lie over earlier ones.
    std::string saveFolder;                 ///< Empty: nothing is stored.
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
    std::optional<DateTime> clock;  ///< None: the device's.
    Platform::ServiceAddresses addresses;
    std::shared_ptr<HttpTransport> http;  ///< None: the network.
    std::shared_ptr<Host> host;
    bool preload = true;  ///< Off, each asset is read at its first use: the same game, and quicker for a short test.
    std::function<void(Preload&)> preloadGame;  ///< Adds the steps that fill the game's own caches.
    std::function<void()> registerGame;         ///< Registers the game's components, tasks and layers.
};

/// The running simulation, without a window or a sound device. There is one per process.
class Application {
public:
    /// Throws Error when the assets or the save cannot be used. No scene is loaded yet.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    /// Simulates one frame.
    void Step();
    /// Simulates that many seconds of frames, whatever the time scale.
    void Run(float seconds);
    void SetFocus(bool focused);
    /// Runs the quit hooks and waits for the save. False when it could not be written.
    bool Quit();

private:
    Preload m_preload;
    bool m_running = true;
};

/// Has the C library give each large block a mapping of its own, so that what a large picture or model frees goes back
/// to the system at once. It sets the whole process: `main` calls it before the game starts.
void KeepLargeBlocksApart();

/// The assets that belong to this executable: installed beside it, or else those of its source tree.
std::string DefaultAssetFolder();
/// $XDG_DATA_HOME/parapet.
std::string DefaultSaveFolder();

}  // namespace engine
