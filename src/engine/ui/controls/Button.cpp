/*
 * Runs the click callbacks if the button is usable at the click and had settled when the press
 * came down.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/ComponentType.h"

namespace engine {

void Button::Describe(ComponentType<Button>& type) {
    type.Inherit<Control>();
    type.Field("onClick", &Button::m_clicked);
}

void Button::OnClick(const PointerEvent&) {
    if (IsUsable() && TookPress()) m_clicked();
}

}  // namespace engine
