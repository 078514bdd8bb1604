#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// The button at the top left of the menu. It tells every screen to go back; only the shown one is listening.
class MenuBack : public engine::Component, public engine::PressHandler {
public:
    // The arguments of `CHANGEBUTTONTOBACK`.
    static constexpr int kOnSubScreen = 0;
    static constexpr int kOnMainMenu = 1;

    void OnPointerDown(const engine::PointerEvent&) override;
};

}  // namespace game
