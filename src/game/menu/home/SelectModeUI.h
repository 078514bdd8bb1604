#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The main menu's choice between the story and the endless mode.
class SelectModeUI : public engine::Component {
public:
    static void Describe(engine::ComponentType<SelectModeUI>& type);

    // A mode that is barred ignores its button.
    void GotoSceneMode();
    void GotoinfiniteMode();

    void PlayEnterAnimation();
    void PlayExitAnimation();
    void CloseInfiniteMask();
    void UnlockInfinite() { CloseInfiniteMask(); }

private:
    void OnEnable() override { CloseInfiniteMask(); }
};

}  // namespace game
