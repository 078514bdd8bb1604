/*
 * Hooks the UI into the frame and answers where nodes lie on the screen. Touches are routed in the
 * input phase; canvases are fitted and layouts settled in the present phase, or at once through
 * the same function when a caller asks. A hit test turns window pixels into canvas units, then
 * walks the collected layers from the last item back to the first. Screen boxes go the other way,
 * from a node's local space through its root canvas to pixels.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "engine/services/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PointerEvents.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {

void FitCanvases() {
    for (Canvas* canvas : Canvas::Shown()) canvas->Fit();
}

// The clip is compared in canvas units, so it is tested before the point is taken into the item's
// own space, where its box is. A point that has no local counterpart is a miss. One enabled,
// touchable graphic on the node is enough; others there may be switched off.
bool Catches(const CanvasItem& item, Vec2 point) {
    if (!item.touchable || !item.box || (item.state.clip && !item.state.clip->Contains(point))) return false;
    const std::optional<Vec2> local = CanvasToLocal(item.state.localToCanvas, point);
    return local && item.box->Contains(*local) &&
           std::ranges::any_of(item.node->GetAll<Graphic>(),
                               [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->IsTouchable(); });
}

}  // namespace

void RegisterUiComponents() {
    Register<Rect>("Rect");
    Register<Canvas>("Canvas");
    Register<CanvasGroup>("CanvasGroup");
    Register<Mask>("Mask");
    Register<Image>("Image");
    Register<Text>("Text");
    Register<Button>("Button");
    Register<Toggle>("Toggle");
    Register<ToggleGroup>("ToggleGroup");
    Register<Slider>("Slider");
    Register<InputField>("InputField");
    Register<ScrollView>("ScrollView");
    Register<PointerEvents>("PointerEvents");
    Register<RowLayout>("Row");
    Register<ColumnLayout>("Column");
    Register<GridLayout>("Grid");
    Register<FitText>("FitText");
    Register<IgnoreLayout>("IgnoreLayout");

    // The router keeps its state from frame to frame. Copies of the lambda share the one router
    // through the pointer.
    FrameLoop::AddSystem(Phase::Input, [router = std::make_shared<PointerRouter>()] {
        // Fitted before the router runs, so that touches are tested against canvases that match
        // the window now.
        FitCanvases();
        router->Update();
    });
    FrameLoop::AddSystem(Phase::Tweens, [] { Tweens::Update(Time::Delta()); });
    FrameLoop::AddSystem(Phase::Present, Ui::UpdateLayout);
    FrameLoop::AddSystem(Phase::Shown, CanvasListener::TellAll);
}

Node* Ui::HitTest(Vec2 pixel, const Node* beneath) {
    // A null `beneath` becomes an empty span, which excludes nothing.
    return beneath ? HitTest(pixel, std::span(&beneath, 1)) : HitTest(pixel, std::span<const Node* const>());
}

// Nodes under a cover are stepped over and do not end the search, so what lies behind them can
// still be found. The layers are collected anew on each call.
Node* Ui::HitTest(Vec2 pixel, std::span<const Node* const> beneath) {
    const Vec2 point = PixelToCanvas(pixel);
    const std::vector<CanvasLayer> layers = CollectCanvasLayers(CanvasUse::Touching);
    const auto passed = [&](const Node& node) {
        return std::ranges::any_of(beneath, [&](const Node* cover) { return node.IsUnder(cover); });
    };
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
            if (Catches(*item, point) && !passed(*item->node)) return item->node;
        }
    }
    return nullptr;
}

// Two nodes match through a control when the nearest control above each is the same one: a touch
// on a button's label reaches the button's icon, though neither is under the other. The null check
// keeps two nodes that have no control from matching.
bool Ui::Reaches(Vec2 pixel, const Node& node) {
    const Node* hit = HitTest(pixel);
    if (!hit || !node.IsActive()) return false;
    const Control* control = node.GetInParents<Control>();
    return hit->IsUnder(&node) || (control && control == hit->GetInParents<Control>());
}

std::optional<Box> Ui::ScreenBox(const Node& node) {
    return ScreenBox(node, node.LocalPosition());
}

// A canvas has its origin in the middle of the window. At 2 pixels per unit in a window of 1920 by
// 1080, canvas point (100, 0) comes to pixel (1160, 540).
std::optional<Box> Ui::ScreenBox(const Node& node, Vec3 localPosition) {
    const Canvas* canvas = Canvas::RootOf(node);
    const Rect* rect = node.Get<Rect>();
    if (!rect || !canvas || canvas->Mode() == CanvasMode::World) return std::nullopt;
    const Mat4 canvasToScreen = Compose(Vec3(Screen::Size() / 2.f, 0), kNoRotation, Vec3(Canvas::PixelsPerUnit()));
    // The root canvas is itself the canvas space, so its own transform and `localPosition` play no
    // part. For other nodes the parent's transform stays as it is and only the last step uses the
    // given position.
    const Mat4 localToCanvas =
        &node == canvas->GetNode()
            ? Mat4(1)
            : LocalToCanvas(*node.Parent(), *canvas) * Compose(localPosition, node.LocalRotation(), node.LocalScale());
    return TransformBox(canvasToScreen * localToCanvas, rect->LocalBox());
}

// Starts from the node's own rectangle, if it has one on the screen, and grows to take in the
// rectangle of each graphic found. Clipping by masks is not taken into account.
std::optional<Box> Ui::DrawnBox(const Node& node) {
    std::optional<Box> drawn = ScreenBox(node);
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        const std::optional<Box> box = ScreenBox(*graphic->GetNode());
        if (!box) continue;
        drawn = drawn ? drawn->Including(*box) : *box;
    }
    return drawn;
}

void Ui::UpdateLayout() {
    FitCanvases();
    Layout::UpdateAll();
}

}  // namespace engine
