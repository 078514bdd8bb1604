/*
 * Each fit measures how far the panel's left edge is from its goal and changes the width by just
 * that, so repeated fits settle instead of adding up.
 */
#include "game/menu/map/ReachWindowEdge.h"

#include <cmath>
#include <optional>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace game {

using namespace engine;

void ReachWindowEdge::Describe(ComponentType<ReachWindowEdge>& type) {
    type.Field("beyond", &ReachWindowEdge::m_beyond);
}

void ReachWindowEdge::Fit() {
    Rect& rect = *GetNode()->Require<Rect>();
    const std::optional<Box> box = Ui::ScreenBox(*GetNode());
    if (!box || box->Size().x <= 0 || rect.Width() <= 0) return;
    const float pixelsPerUnit = box->Size().x / rect.Width();
    // Grows leftwards from its pivot, which keeps its right edge where it is.
    const float missing = box->min.x / pixelsPerUnit + m_beyond;
    // With the left edge 30 pixels in, 2 pixels per unit and m_beyond at 5, 15 + 5 = 20 units are
    // added; a negative result narrows the panel.
    if (std::abs(missing) > 0.25f) rect.SetWidth(rect.Width() + missing);
}

}  // namespace game
