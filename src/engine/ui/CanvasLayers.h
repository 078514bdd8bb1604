#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/mesh/MeshWriter.h"

namespace engine {

class CanvasGroup;
class Control;
class Graphic;
class Image;
class Mask;
class Rect;
class Text;

/// The components of a node that the canvas lays it out, fades, masks, draws and touches by: the first of each kind on
/// it, enabled or not. They are found as the node is collected, so that what reads the items need not look again.
struct CanvasParts {
    const Rect* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Control* control = nullptr;
    const Text* text = nullptr;
    const Image* image = nullptr;
};

/// A shown node with all that it inherits.
struct CanvasItem {
    Node* node = nullptr;
    DrawState state;
    std::optional<Box> box;  ///< Its Rect, if it has one.
    bool touchable = true;
    CanvasParts parts;
};

/// The nodes that are sorted as one, back to front.
struct CanvasLayer {
    const Canvas* root = nullptr;  ///< The outermost canvas, in whose plane the items lie.
    int order = 0;
    std::vector<CanvasItem> items;
};

enum class CanvasUse {
    Drawing,   ///< Pressed controls are shrunk, and faded-out groups left out.
    Touching,  ///< Canvases that stand in the world are left out.
};

/// Everything shown, back to front: the one order that drawing and hit testing share.
std::vector<CanvasLayer> CollectCanvasLayers(CanvasUse use);

/// Hears the canvases of every frame once they are laid out as the frame shows them, whether or not it is drawn, so
/// that what it judges of the screen is the same in a window and without one. What it hears is good only during the
/// call. It hears nothing while it is destroyed.
class CanvasListener {
public:
    explicit CanvasListener(std::function<void(std::span<const CanvasLayer>)> hear);
    ~CanvasListener();
    CanvasListener(const CanvasListener&) = delete;
    CanvasListener& operator=(const CanvasListener&) = delete;

    /// Lays the canvases out and tells every listener, where there is one; each frame calls it once its screen is
    /// settled.
    static void TellAll();

private:
    std::function<void(std::span<const CanvasLayer>)> m_hear;
};

/// From a node's own space to the plane of the canvas above it.
Mat4 LocalToCanvas(const Node& node, const Canvas& canvas);
/// The upright bounds of a box that has been carried into another plane.
Box TransformBox(const Mat4& matrix, const Box& box);
/// The point of a node's plane that lies under a point of the canvas; none if the node is seen edge on or has no size.
std::optional<Vec2> CanvasToLocal(const Mat4& localToCanvas, Vec2 point);
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 point);

/// The window pixels that a part of an item's box (`local`, in its own plane) takes where its masks leave it shown;
/// none when they cut it away wholly. Items of a canvas in the world have none either.
std::optional<Box> ShownPixels(const CanvasLayer& layer, const CanvasItem& item, const Box& local);
/// How opaque a graphic of the item is drawn, with the opacity of every group above it.
float ShownOpacity(const CanvasItem& item, const Graphic& graphic);
/// The point of a node's plane under a window pixel; the origin when there is none.
Vec2 PixelToLocal(const Node& node, Vec2 pixel);

}  // namespace engine
