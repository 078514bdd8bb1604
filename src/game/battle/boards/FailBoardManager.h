#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// The board of a lost battle, with its shortcuts to the screens that make the player stronger. Retry and return are
/// `RsetScene`'s.
class FailBoardManager : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void GotoEquip();
    void GotoWeapon();
    void GotoShop();
    void ReturnMainScene();

    engine::Handle<engine::Button> m_gotoEquipButton;
    engine::Handle<engine::Button> m_gotoWeaponButton;
    engine::Handle<engine::Button> m_gotoShopButton;
};

}  // namespace game
