/*
 * A control that is drawn at 0.95 of its size while pressed, and holds the callbacks that a click
 * runs.
 */
#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
public:
    static void Describe(ComponentType<Button>& type);
    Button() : Control(/*pressedScale=*/0.95f) {}

    Callbacks<>& Clicked() { return m_clicked; }

    void OnClick(const PointerEvent& event) override;

private:
    Callbacks<> m_clicked;
};

}  // namespace engine
