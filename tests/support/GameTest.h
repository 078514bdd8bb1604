#pragma once

#include <gtest/gtest.h>

#include "playtest/Session.h"
#include "playtest/Shortcuts.h"
#include "support/ScriptedNetwork.h"

/// The real game on the real assets, with a save that lives in memory. Change `options` before the first use of
/// Game(). A logged error fails the test unless it is counted in `expectedErrors`. The game's requests go to the
/// servers that a test opens on `network`, which answer in step with the frames, never to the network.
class GameTest : public testing::Test {
protected:
    GameTest() {
        options.tutorial = false;
        options.application.http = network;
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

    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    playtest::SessionOptions options;
    std::size_t expectedErrors = 0;

private:
    std::optional<playtest::Session> m_session;
};
