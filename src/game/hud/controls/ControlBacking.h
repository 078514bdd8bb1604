#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace game {

/// A dark disc under a round control, so that the control still reads on bright ground while it is dimmed. It goes with
/// the control when that is hidden. It stands before the control among their parent's children, in the same place and
/// at the same size.
class ControlBacking : public engine::Component {
public:
    static void Describe(engine::ComponentType<ControlBacking>& type);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    std::string m_control;  ///< The sibling that it backs.
    engine::Handle<engine::Graphic> m_picture;
    engine::Handle<engine::Graphic> m_own;
};

}  // namespace game
