#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/ui/Box.h"

namespace engine {

class Node;

/// Registers the components of docs/engine/ui.md, and adds input routing and layout to the frame.
void RegisterUiComponents();

/// Places are window pixels from the bottom left.
namespace Ui {

/// The node of the topmost touchable graphic there, or null. With `beneath`, what a touch there would land on if that
/// node and all under it were not touchable: what lies beneath it.
Node* HitTest(Vec2 pixel, const Node* beneath = nullptr);
/// Likewise beneath each of several nodes, as beneath covers that lie one over another.
Node* HitTest(Vec2 pixel, std::span<const Node* const> beneath);
/// Whether a touch there would land on `node`, on something below it, or on the control that it is a part of.
bool Reaches(Vec2 pixel, const Node& node);
/// None unless the node has a Rect and is under an overlay or camera canvas.
std::optional<Box> ScreenBox(const Node& node);
/// Where it would be with another local position, all else as it is.
std::optional<Box> ScreenBox(const Node& node, Vec3 localPosition);
/// The box round all that the node and the graphics under it draw; none where none of them has a place on the screen.
std::optional<Box> DrawnBox(const Node& node);
/// Settles canvases and layouts now, rather than at the end of the frame.
void UpdateLayout();

}  // namespace Ui
}  // namespace engine
