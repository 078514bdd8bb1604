#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Widens a panel whose pivot lies on its right edge until its left edge lies a little past the window's, at any
/// width of window: a panel that stands beside a board at the right fills all the room to its left, with no strip of
/// what is behind it at the edge. What the panel holds is placed from its edges, as on any panel.
class ReachWindowEdge : public engine::Component {
public:
    static void Describe(engine::ComponentType<ReachWindowEdge>& type);

    /// Fits it to the window now, as each frame does.
    void Fit();

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    float m_beyond =
        0;  ///< How far past the window's edge, in the panel's units, so that its border and cut corners are not seen.
};

}  // namespace game
