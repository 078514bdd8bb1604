#include "engine/ui/DrawList.h"

#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// How far in front of and behind a canvas an embedded model may reach, in the canvas's units.
constexpr float kEmbeddedDepth = 5000;
/// A canvas in the world is seen from any distance, so its text is rendered at one size.
constexpr float kWorldPixelsPerUnit = 1;

/// Fills in the list's matrices.
PixelGrid Project(const Canvas& canvas, Vec2 pixelSize, DrawList& list) {
    list.canvasToWorld = canvas.GetNode()->WorldMatrix();
    if (canvas.Mode() == CanvasMode::World) return {kWorldPixelsPerUnit, std::nullopt};

    const Vec2 room = pixelSize / Canvas::kDesignSize;
    const float pixelsPerUnit = std::min(room.x, room.y);
    list.canvasToClip = Compose(kZero, kNoRotation, Vec3(2 * pixelsPerUnit / pixelSize, 1 / kEmbeddedDepth));
    list.worldToClip = list.canvasToClip * glm::inverse(list.canvasToWorld);
    return {pixelsPerUnit, pixelSize / 2.f};
}

void DrawGraphics(const CanvasItem& item, const PixelGrid& grid, DrawList& list) {
    if (!item.box) return;
    if (item.state.clip && !item.state.clip->Overlaps(TransformBox(item.state.localToCanvas, *item.box))) return;
    MeshWriter mesh(list, item.state, grid);
    for (const auto& component : item.node->Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->Opacity() > 0) graphic->Draw(mesh, *item.box);
    }
}

DrawList DrawLayer(const CanvasLayer& layer, Vec2 pixelSize, const std::function<bool(Node&)>& drawsItself) {
    DrawList list;
    list.mode = layer.root->Mode();
    list.canvas = layer.root->GetNode();
    list.camera = layer.root->CameraNode();
    const PixelGrid grid = Project(*layer.root, pixelSize, list);
    for (const CanvasItem& item : layer.items) {
        DrawGraphics(item, grid, list);
        if (list.mode != CanvasMode::World && drawsItself(*item.node)) {
            list.batches.push_back({.kind = UiBatch::Kind::Embedded, .node = item.node});
        }
    }
    return list;
}

}  // namespace

std::vector<DrawList> BuildDrawLists(glm::ivec2 pixelSize, const std::function<bool(Node&)>& drawsItself) {
    Ui::UpdateLayout();
    const std::vector<CanvasLayer> layers = CollectCanvasLayers(CanvasUse::Drawing);
    const auto drawAll = [&] {
        std::vector<DrawList> lists;
        for (const CanvasLayer& layer : layers) lists.push_back(DrawLayer(layer, pixelSize, drawsItself));
        return lists;
    };

    std::vector<DrawList> lists = drawAll();
    if (GlyphAtlas::Instance().IsFull()) {
        GlyphAtlas::Instance().Clear();
        lists = drawAll();
    }
    return lists;
}

}  // namespace engine
