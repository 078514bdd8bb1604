#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Holds a control in another canvas, over the place where it belongs. An invisible stand-in keeps that place, so rows
/// do not close up and the control goes along with a panel that is still sliding.
class LiftedControl {
public:
    /// Makes the control the last child of `newParent`.
    void Lift(engine::Node& control, engine::Node& newParent);
    /// Call it every frame. It does nothing unless a control is lifted, and neither does PutBack.
    void Follow() const;
    void PutBack();

    /// Null unless a control is lifted.
    const engine::Node* StandIn() const { return m_standIn; }

private:
    engine::Handle<engine::Node> m_control;
    engine::Handle<engine::Node> m_standIn;
};

}  // namespace game
