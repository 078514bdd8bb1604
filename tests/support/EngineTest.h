#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

/// The engine without the game, on the shipped assets with tests/assets laid over them. A logged error fails the test
/// unless it is counted in `expectedErrors`.
class EngineTest : public testing::Test {
protected:
    static engine::ApplicationOptions Options() {
        const std::string assets = engine::DefaultAssetFolder();
        // The game's assets cannot be read without the game, so only the window's preload is ever run.
        return {.assetFolders = {assets, assets + "/../tests/assets"}, .preload = false};
    }

    /// A copy of a template written in place.
    static engine::Node* Build(std::string_view json, engine::Node* parent = nullptr) {
        return engine::Instantiate(engine::Template::FromJson("test", engine::Value::Parse(json)), parent);
    }

    void TearDown() override { EXPECT_EQ(engine::ErrorCount(), expectedErrors); }

    engine::Application app{Options()};
    int expectedErrors = 0;
};
