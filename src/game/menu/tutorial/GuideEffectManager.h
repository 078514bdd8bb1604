#pragma once

#include "engine/scene/Component.h"

namespace game {

/// What the player sees of one tutorial step.
class GuideEffectManager : public engine::Component {
public:
    void showGuide();
    /// False when the step could not be shown after all, so that its next start code may try again.
    bool IsShowing() const;
    /// Puts the lifted control back, ends any close-up, gives up the pause and destroys the overlay.
    void Close();
};

}  // namespace game
