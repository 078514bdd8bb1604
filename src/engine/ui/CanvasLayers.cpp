#include "engine/ui/CanvasLayers.h"

#include <deque>

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat2x2.hpp>

#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Control.h"

namespace engine {
namespace {

Mat4 LocalMatrix(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

template <class T>
const T* GetEnabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void ShowFeedback(const Control& control, CanvasItem& item) {
    item.state.tint *= ToVec4(control.Tint());
    if (const float scale = control.DrawnScale(); scale != 1 && item.box) {
        item.state.localToCanvas *= Compose(Vec3(item.box->Center() * (1 - scale), 0), kNoRotation, Vec3(scale));
    }
}

class Collector {
public:
    explicit Collector(CanvasUse use) : m_use(use) {}

    void AddRoot(const Canvas& canvas) {
        CanvasItem item;
        item.node = canvas.GetNode();
        Visit(item, AddLayer(canvas, canvas.Order().value_or(0)));
    }

    std::vector<CanvasLayer> TakeLayers() {
        return {std::move_iterator(m_layers.begin()), std::move_iterator(m_layers.end())};
    }

private:
    CanvasLayer& AddLayer(const Canvas& root, int order) {
        return m_layers.emplace_back(CanvasLayer{&root, order, {}});
    }

    void Visit(CanvasItem item, CanvasLayer& layer) {
        ApplyComponents(item);
        if (m_use == CanvasUse::Drawing && item.state.tint.a <= 0) return;
        layer.items.push_back(item);
        for (Node* child : item.node->Children()) {
            if (child->IsActive()) VisitChild(*child, item, layer);
        }
    }

    void VisitChild(Node& child, CanvasItem item, CanvasLayer& layer) {
        const Canvas* canvas = child.Get<Canvas>();
        if (canvas && !canvas->IsEnabled()) return;
        item.node = &child;
        item.state.localToCanvas *= LocalMatrix(child);
        Visit(item, canvas && canvas->Order() ? AddLayer(*layer.root, *canvas->Order()) : layer);
    }

    void ApplyComponents(CanvasItem& item) const {
        const Rect* rect = item.node->Get<Rect>();
        item.box = rect ? std::optional(rect->LocalBox()) : std::nullopt;
        if (const auto* group = GetEnabled<CanvasGroup>(*item.node)) {
            item.state.tint.a *= Clamp01(group->Opacity());
            item.touchable = item.touchable && group->IsTouchable();
        }
        if (const auto* control = GetEnabled<Control>(*item.node); control && m_use == CanvasUse::Drawing) {
            ShowFeedback(*control, item);
        }
        if (rect && GetEnabled<Mask>(*item.node)) {
            const Box bounds = TransformBox(item.state.localToCanvas, *item.box);
            item.state.clip = item.state.clip.value_or(bounds).Intersection(bounds);
        }
    }

    CanvasUse m_use;
    std::deque<CanvasLayer> m_layers;  ///< Grows while references into it are held.
};

std::vector<CanvasListener*>& Listeners() {
    static std::vector<CanvasListener*> listeners;
    return listeners;
}

int Height(CanvasMode mode) {
    return mode == CanvasMode::World ? 0 : mode == CanvasMode::Camera ? 1 : 2;
}

}  // namespace

std::vector<CanvasLayer> CollectCanvasLayers(CanvasUse use) {
    Collector collector(use);
    for (const Canvas* canvas : Canvas::Shown()) {
        if (use == CanvasUse::Touching && canvas->Mode() == CanvasMode::World) continue;
        if (Canvas::RootOf(*canvas->GetNode()) == canvas) collector.AddRoot(*canvas);
    }
    std::vector<CanvasLayer> layers = collector.TakeLayers();
    std::ranges::stable_sort(layers, {}, [](const CanvasLayer& layer) {
        return std::tuple(Height(layer.root->Mode()), layer.order, layer.root->Id());
    });
    return layers;
}

CanvasListener::CanvasListener(std::function<void(std::span<const CanvasLayer>)> hear) : m_hear(std::move(hear)) {
    Listeners().push_back(this);
}

CanvasListener::~CanvasListener() {
    std::erase(Listeners(), this);
}

void CanvasListener::TellAll(std::span<const CanvasLayer> layers) {
    // A listener may come or go while it hears.
    for (CanvasListener* listener : std::vector(Listeners())) {
        if (std::ranges::find(Listeners(), listener) != Listeners().end()) listener->m_hear(layers);
    }
}

Mat4 LocalToCanvas(const Node& node, const Canvas& canvas) {
    return &node == canvas.GetNode() ? Mat4(1) : LocalToCanvas(*node.Parent(), canvas) * LocalMatrix(node);
}

Box TransformBox(const Mat4& matrix, const Box& box) {
    const auto corner = [&](float x, float y) { return Vec2(matrix * Vec4(box.At({x, y}), 0, 1)); };
    return Box{corner(0, 0), corner(0, 0)}.Including(corner(1, 0)).Including(corner(0, 1)).Including(corner(1, 1));
}

std::optional<Vec2> CanvasToLocal(const Mat4& localToCanvas, Vec2 point) {
    const glm::mat2 axes(localToCanvas);
    if (std::abs(glm::determinant(axes)) < 1e-10f) return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(localToCanvas[3]));
}

Vec2 PixelToCanvas(Vec2 pixel) {
    return (pixel - Screen::Size() / 2.f) / Canvas::PixelsPerUnit();
}

Vec2 CanvasToPixel(Vec2 point) {
    return point * Canvas::PixelsPerUnit() + Screen::Size() / 2.f;
}

std::optional<Box> ShownPixels(const CanvasLayer& layer, const CanvasItem& item, const Box& local) {
    if (layer.root->Mode() == CanvasMode::World) return std::nullopt;
    Box shown = TransformBox(item.state.localToCanvas, local);
    if (item.state.clip) {
        shown = shown.Intersection(*item.state.clip);
        if (shown.Area() <= 0) return std::nullopt;
    }
    return Box{CanvasToPixel(shown.min), CanvasToPixel(shown.max)};
}

float ShownOpacity(const CanvasItem& item, const Graphic& graphic) {
    return item.state.tint.a * graphic.Opacity();
}

Vec2 PixelToLocal(const Node& node, Vec2 pixel) {
    const Canvas* canvas = Canvas::RootOf(node);
    return canvas ? CanvasToLocal(LocalToCanvas(node, *canvas), PixelToCanvas(pixel)).value_or(Vec2(0)) : Vec2(0);
}

}  // namespace engine
