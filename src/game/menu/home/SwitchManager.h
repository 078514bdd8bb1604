#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// An on/off switch of the settings. Its node's name says which: "musicEffect", "musicVol" or "aimSwitch".
class SwitchManager : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override;

private:
    void OnEnable() override { ShowState(); }

    bool IsOn() const;
    void ShowState() const;
};

}  // namespace game
