/*
 * Reads the command line into the application's options, then runs the game in a window until it
 * ends. `main` fills the defaults and lets flags replace them, and `Play` builds the application,
 * window and sound in turn and drives the loop. The exit code tells whether the run ended without
 * a failure and its progress was stored. Exceptions from `Play` are logged in `main` and also end
 * in a failing code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/Application.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RealTimeLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/data/ShippedFiles.h"

namespace {

int Play(engine::ApplicationOptions options, bool fullscreen) {
    if (options.saveFolder.empty()) options.saveFolder = engine::DefaultSaveFolder();
    engine::Application application(options);
    // This check and the next come before the window is made, so missing assets end the start
    // without one appearing.
    if (!engine::Scene::Exists("SplashScene")) throw engine::Error("no game assets in " + options.assetFolders.front());
    game::ShippedFiles::CheckAtStart();
    engine::Window window({.title = "Parapet",
                           .width = options.width,
                           .height = options.height,
                           .fullscreen = fullscreen,
                           .icon = "ui/app_icon"});
    // Sound stays open until `Play` returns; locals are destroyed in reverse, so it closes before
    // the window and the application.
    const auto sound = engine::SoundDevice::Open();
    engine::Scene::Load(0);
    engine::RunInRealTime(application, window);
    // `Quit` comes before the failure check, so it runs after a failed game too, while the window
    // still exists to show the message.
    const bool stored = application.Quit();
    if (const auto& failure = engine::Platform::Failure()) {
        window.ShowFailure(fmt::format(
            "Something that the game needs is broken:\n\n{}\n\nInstalling the game again should mend it.", *failure));
        return EXIT_FAILURE;
    }
    return stored ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepLargeBlocksApart();
    engine::ApplicationOptions options{.assetFolders = {engine::DefaultAssetFolder()},
                                       .seed = std::random_device()(),
                                       .preloadGame = game::PreloadGame,
                                       .registerGame = game::RegisterGame};
    // Starting from the default width and height keeps them when `--size` is not given.
    std::vector<int> size{options.width, options.height};
    bool fullscreen = false;

    CLI::App flags("Parapet, a cover shooter.", "parapet");
    flags.set_version_flag("--version", "Parapet " PARAPET_VERSION);
    flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // The text is split at the "x", so 1280x720 gives 1280 and 720, and each number must lie
    // between 200 and 16384.
    flags.add_option("--size", size, "The window's size (1280x720)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(200, 16384))
        ->option_text("WxH");
    // For a CLI11 validator an empty result means valid, and any other text is the error shown.
    flags.add_option("--save-dir", options.saveFolder, "Where progress is kept ($XDG_DATA_HOME/parapet)")
        ->check(
            CLI::Validator([](const std::string& text) { return text.empty() ? "an empty folder name" : ""; }, "DIR"))
        ->option_text("DIR");
    // The flag writes straight into the first element, so the list must already hold one and must
    // not be resized before parsing.
    flags.add_option("--assets", options.assetFolders.front(), "Where the assets are")->option_text("DIR");
    flags.add_option("--time-url", options.addresses.time, "A time service (none: the device's clock)")
        ->option_text("URL");
    flags.add_option("--redeem-url", options.addresses.redeem, "A redeem-code service (none)")->option_text("URL");
    // This macro returns from `main` on a bad flag, and also after `--help` or `--version`, so no
    // game starts then.
    CLI11_PARSE(flags, argc, argv);
    options.width = size[0];
    options.height = size[1];

    try {
        return Play(options, fullscreen);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
        return EXIT_FAILURE;
    }
}
