#pragma once

#include <gtest/gtest.h>

#include "playtest/Session.h"
#include "playtest/Shortcuts.h"

/// The real game on the real assets, with a save that lives in memory. Change `options` before the first use of
/// Game(). A logged error fails the test unless it is counted in `expectedErrors`. A server that answers at all
/// answers within a frame, however fast the frames go and however loaded the machine.
class GameTest : public testing::Test {
protected:
    GameTest() {
        options.tutorial = false;
        options.networkPatience = 10;
        options.application.assetFolders.push_back(engine::DefaultAssetFolder() + "/../tests/assets");
    }

    /// Launches the game on first use; no frame has run by then.
    playtest::Session& Game() {
        if (!m_session) m_session.emplace(options);
        return *m_session;
    }

    void TearDown() override {
        const std::size_t errors = m_session ? m_session->Errors().size() : 0;
        EXPECT_EQ(errors, expectedErrors);
    }

    playtest::SessionOptions options;
    std::size_t expectedErrors = 0;

private:
    std::optional<playtest::Session> m_session;
};
