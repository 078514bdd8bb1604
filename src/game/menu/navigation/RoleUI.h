#pragma once

#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {

/// The role screen's way back to the main menu.
class RoleUI : public engine::Component {
public:
    void OnBackMain() {
        engine::EventBus::Send(EventName::EXITEQUIPMODEL);
        MainFunc::back();
    }

private:
    void OnEnable() override { ListenOn(GetNode(), EventName::MAINMENUBACK, &RoleUI::OnBackMain); }
    void OnDisable() override { UnlistenOn(GetNode(), EventName::MAINMENUBACK); }
};

}  // namespace game
