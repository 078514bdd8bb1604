#pragma once

#include "engine/platform/Platform.h"
#include "game/battle/BattleTest.h"
#include "game/profile/items/ItemManager.h"

/// The menu of a player past the tutorial, from which staged battles can be fought. No offer appears by chance.
class LiveTest : public BattleTest {
protected:
    static inline const engine::DateTime kTuesday{2026, 3, 3, 9};

    void Launch(engine::DateTime now = kTuesday) {
        Game();
        engine::Platform::SetClock(now);
        Game().UntilScene("TitleScene");
        Game().Wait(0.1f);
        game::PushManager::Instance().GetConfig(engine::Value::Object());
    }

    void EnterMenu(engine::DateTime now = kTuesday) {
        Launch(now);
        Game().Tap("startGame");
        Game().UntilScene("MenuScene");
        Game().Wait(1);
    }

    /// Starts the menu again, as a launch on that day would.
    void ReturnOn(engine::DateTime now) {
        engine::Platform::SetClock(now);
        Save().checkTodayDayOfYear();
        game::GlobalData::m_isAttenderShow = false;
        engine::Scene::Load("MenuScene");
        Game().Wait(1);
    }

    /// Taps a control of the main menu, and waits for the screen to have slid in.
    void Open(std::string_view button) {
        Game().Tap(button);
        Game().Wait(2.5f);
    }

    /// Wins a battle against `enemies` by head shots, and returns to the main menu.
    void Win(int enemies) {
        std::vector<WaveRow> rows;
        for (int i = 0; i < enemies; ++i) rows.push_back(kTarget);
        Begin(rows);
        for (int i = 1; i <= enemies; ++i) Shoot(Head(Enemy(i)));
        Game().UntilShown("resultSucessImage");
        ReturnOn(engine::Platform::Now());
    }

    static engine::SettingsStore& Store() { return engine::SettingsStore::Get(); }
    static int Held(int item) { return game::ItemManager::instance().getItemNumById(item); }
};
