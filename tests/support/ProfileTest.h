#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/SettingsStore.h"
#include "engine/services/EventBus.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "support/GameTest.h"

/// A game that is taken as far as the title, where everything stored has been loaded. Before `Start`, a test may
/// replace tables and then prepare the store.
class ProfileTest : public GameTest {
protected:
    ProfileTest() { options.scene = "TitleScene"; }
    ~ProfileTest() override { std::filesystem::remove_all(m_overlay); }

    /// `text` starts with the key line. Call it before anything touches the game.
    void ReplaceTable(const std::string& name, const std::string& text) {
        if (std::filesystem::create_directories(m_overlay / "tables")) {
            options.application.assetFolders.push_back(m_overlay);
        }
        std::ofstream(m_overlay / "tables" / (name + ".csv")) << "heading\n" << text;
    }

    void Start() { Game().UntilScene("TitleScene"); }

    engine::SettingsStore& Store() {
        Game();
        return engine::SettingsStore::Get();
    }
    static game::PlayerDataManager& Profile() { return game::PlayerDataManager::GetInstance(); }
    static game::SaveManager& Save() { return game::SaveManager::Instance(); }

private:
    std::filesystem::path m_overlay =
        std::filesystem::temp_directory_path() / ("parapet-tables-" + std::to_string(getpid()));
};

/// Counts the sends of one event.
class EventCounter : public engine::Listener {
public:
    template <class... Args>
    explicit EventCounter(const engine::Event<Args...>& key) {
        Listen(key, [this] { ++count; });
    }

    int count = 0;
};
