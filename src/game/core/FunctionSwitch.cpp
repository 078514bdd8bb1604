/*
 * Serves the build settings from one shared record, filled from two config tables on the first
 * query; the debug flag and the platform name never touch it.
 */
#include "game/core/FunctionSwitch.h"

#include "engine/platform/Platform.h"
#include "game/data/CSVReader.h"

namespace game::FunctionSwitch {
namespace {

struct Switches {
    Switches() {
        const CSVReader build("BUILD_CONFIG");
        isGuide = build.getInt(0, "isGuide") > 0;
        sdk = build.getInt(0, "sdk");
    }

    // Initialised before the constructor body runs, so "GAME_CONFIG" is read ahead of
    // "BUILD_CONFIG".
    std::string version = CSVReader("GAME_CONFIG").get(0, "gameversion");
    bool isGuide;
    int sdk;
};

const Switches& Current() {
    static const Switches switches;
    return switches;
}

}  // namespace

const std::string& VERSION() {
    return Current().version;
}

bool m_isGuide() {
    return Current().isGuide;
}

int SDK() {
    return Current().sdk;
}

bool m_isDebug() {
    return engine::Platform::IsDebugBuild();
}

std::string PLATFORM() {
    return "Android";
}

}  // namespace game::FunctionSwitch
