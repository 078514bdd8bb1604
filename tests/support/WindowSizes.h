#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Math.h"

/// A window of the game in pixels.
struct WindowSize {
    int width, height;

    engine::Vec2 Size() const { return {width, height}; }
};

/// The three shapes of window that the menus and the battle are laid out for and tested in: 16:9, 4:3 and 21:9.
inline constexpr WindowSize kWindowSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// A test of each window is named by its size, as 1280x720.
inline std::string WindowName(const testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
