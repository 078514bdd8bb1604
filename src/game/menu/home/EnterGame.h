/*
 * Starts the game from a tap on the title, passing through the loading scene to the menu.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"
#include "game/menu/Widgets.h"
#include "game/profile/save/SaveManager.h"

namespace game {

/// The title's tap-to-start area.
class EnterGame : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override {
        Widgets::PlayClick();
        // Set before the load, so that the loading scene finds its target.
        GlobalData::m_nextScene = "MenuScene";
        engine::Scene::Load("loading");
        SaveManager::Instance().checkTodayDayOfYear();
    }
};

/// Swallows a click.
class ChangeFunc : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override {}
};

}  // namespace game
