#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/images/Picture.h"

#include "engine/scene/Scene.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PresentModel.h"
#include "game/economy/PushManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "support/GameTest.h"

/// A player past the tutorial, on the main menu. No offer and no sign-in window appears by itself.
class MenuTest : public GameTest {
protected:
    static constexpr float kSlideSeconds = 0.6f;

    /// With that many levels won, and the next one open.
    void EnterMenu(int levelsWon = 0) {
        Game().UntilScene("TitleScene");
        Game().Wait(0.1f);
        game::PushManager::Instance().GetConfig(engine::Value::Object());
        game::GlobalData::m_isAttenderShow = true;
        for (int level = 1; level <= levelsWon; ++level) {
            Save().saveLevelStatus(level, game::LevelData::FinishLevel);
            Save().saveLevelStar(level, 3);
        }
        Save().saveLevelStatus(levelsWon + 1, game::LevelData::CurrentLevel);
        playtest::EnterMenu(Game());
        Game().Wait(kSlideSeconds);
    }

    void OpenMap(int levelsWon = 0) {
        EnterMenu(levelsWon);
        TapAndWait("SceneButton");
    }

    void TapAndWait(const std::string& control) {
        Game().Tap(control);
        Game().Wait(kSlideSeconds);
    }

    /// From the item board into the battle, up to the moment that it can be played.
    void StartBattle() {
        Game().Tap("itemBattleButton");
        ASSERT_TRUE(Game().WaitFor([this] { return Game().Reachable("pauseButton") != nullptr; }, 30));
    }

    void QuitBattle() {
        TapAndWait("pauseButton");
        Game().Tap("quitGame");
        Game().UntilScene("MenuScene");
        Game().Wait(kSlideSeconds);
    }

    /// The relative luminance of a pixel's colour, as contrast ratios are measured.
    static double Luminance(glm::u8vec4 pixel) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(pixel.r) + 0.7152 * channel(pixel.g) + 0.0722 * channel(pixel.b);
    }

    /// The frame on the screen now, rows from the bottom up.
    engine::Picture ScreenPicture() {
        const auto file = std::filesystem::temp_directory_path() / ("screen" + std::to_string(getpid()) + ".png");
        Game().Screenshot(file.string());
        engine::Picture picture = engine::Picture::Read(file);
        std::filesystem::remove(file);
        return picture;
    }

    static void SetCell(game::CSVReader& table, int id, const char* column, const std::string& value) {
        game::CSVReader::Row& row = table.DataList().at(table.Datadic().at(std::to_string(id)));
        row.cells.at(row.columns->at(column)) = value;
    }
    static void SetCell(game::CSVReader& table, int id, const char* column, int value) {
        SetCell(table, id, column, std::to_string(value));
    }

    static game::SaveManager& Save() { return game::SaveManager::Instance(); }
    static game::PlayerDataManager& Profile() { return game::PlayerDataManager::GetInstance(); }
    static void SetDiamonds(int count) { Profile().DiamondsChange(count - Profile().Diamonds()); }
    static bool IsShown(const std::string& path) { return engine::Scene::Find(path) != nullptr; }

    /// The pack of the open offer; `e_Null` when there is none.
    static game::EN_KindType Offered() {
        const auto* popUp = engine::Scene::FindComponent<game::PresentModel>();
        return popUp ? popUp->Pack().kindId : game::EN_KindType::e_Null;
    }
};
