#pragma once

// Components that write a number into the text of their node.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

/// Shows the frame rate, in debug builds only.
class ShowFPS : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    float f_LastInterval = 0;  ///< Real time of the last measurement.
    int i_Frames = 0;
    float f_Fps = 0;
};

/// Shows where it was last clicked.
class ShowPoint : public engine::Component, public engine::ClickHandler {
private:
    void OnClick(const engine::PointerEvent& event) override;
};

/// Shows a share as whole per cent.
class ShowProgressText : public engine::Component {
public:
    static void Describe(engine::ComponentType<ShowProgressText>& type);

    void SetProgressText(float value);
};

}  // namespace game
