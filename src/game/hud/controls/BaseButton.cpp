/*
 * Each state is a tint on the button's own image; the node stays active throughout.
 */
#include "game/hud/controls/BaseButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace game {

using namespace engine;

void BaseButton::SetIsEnable(bool isEnabled) {
    GetNode()->Require<Button>()->SetInteractable(isEnabled);
    GetNode()->Require<Image>()->SetColor(isEnabled ? m_ColorEnable : m_ColorDisable);
}

void BaseButton::SetIsVisiable(bool isVisible) {
    if (isVisible) {
        // A virtual call, so a subclass's own SetIsEnable runs here too.
        SetIsEnable(true);
    } else {
        GetNode()->Require<Image>()->SetColor(m_ColorDisVisiable);
    }
}

}  // namespace game
