#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/hud/ControlPanel.h"

namespace game {

/// A HUD button with an enabled, a disabled and an invisible look.
class BaseButton : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(const engine::PointerEvent&) override {}
    virtual void SetIsEnable(bool isEnabled);
    /// Showing also enables; hiding leaves the interactable flag alone.
    virtual void SetIsVisiable(bool isVisible);

protected:
    engine::Color m_ColorEnable = ControlPanel::kShown;
    engine::Color m_ColorDisable = ControlPanel::kDimmed;
    engine::Color m_ColorDisVisiable = ControlPanel::kHidden;
};

}  // namespace game
