#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Lets an enemy behind a control be seen: while one stands under it on the screen, the control fades to a ghost of
/// itself, and still takes touches. For the controls along the screen's edges, where enemies come in.
class MakeWay : public engine::Component {
public:
    static void Describe(engine::ComponentType<MakeWay>& type);

    static constexpr float kGhost = 0.3f;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    bool HidesAnEnemy() const;

    engine::Handle<engine::CanvasGroup> m_group;
    bool m_hides = false;
    float m_nextLook = 0;  ///< The game time of the next look.
};

}  // namespace game
