#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/hud/ControlPanel.h"

namespace game {

class CrouchButtonPress;

/// Moves the role to the next cover on one side. It is dim at that end and during a move, and gone with one cover.
class DirectionButtonPress : public engine::Component, public engine::PressHandler {
public:
    /// Whether moving this way is possible now.
    void setButtonStatus(bool isShow);
    /// Whether the button is there at all.
    void SetButtonStatus(bool buttonStatus);

protected:
    struct Side {
        engine::Event<> move;
        engine::Event<> moveBegun;
        int lastCover;  ///< What `RUNSIDE` reports at this end.
        const char* twin;
        ControlPanel::Deed deed;
    };

    explicit DirectionButtonPress(const Side& side) : m_side(side) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPointerDown(const engine::PointerEvent&) override;

    void UpdateButtonStatus(int type) { setButtonStatus(type != m_side.lastCover); }
    void UIMove();
    void DelayStart();
    void Repaint();

    Side m_side;
    bool m_isShow = false;
    bool m_isShowButton = true;
    engine::Handle<CrouchButtonPress> crouch;
    engine::Handle<DirectionButtonPress> m_twin;
};

class LeftDirectionButtonPress : public DirectionButtonPress {
public:
    LeftDirectionButtonPress();
};

class RightDirectionButtonPress : public DirectionButtonPress {
public:
    RightDirectionButtonPress();
};

}  // namespace game
