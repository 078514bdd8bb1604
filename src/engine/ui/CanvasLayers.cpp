#include "engine/ui/CanvasLayers.h"

#include <cstdint>
#include <deque>
#include <typeinfo>

#include <glm/ext/matrix_transform.hpp>
#include <glm/mat2x2.hpp>

#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Control.h"

namespace engine {
namespace {

Mat4 LocalMatrix(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

template <class T>
const T* Enabled(const T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

/// Which of the canvas's parts a class of component is. A screen has hundreds of components of a few dozen classes, so
/// a walk learns each class from the first component of it that it meets, and casts no other.
class PartKinds {
public:
    CanvasParts Of(const Node& node) {
        CanvasParts parts;
        for (const auto& owned : node.Components()) {
            const Component& component = *owned;
            const std::uint8_t kinds = KindsOf(component);
            if (kinds == 0) continue;
            Take<Rect>(kRect, kinds, component, parts.rect);
            Take<Canvas>(kCanvas, kinds, component, parts.canvas);
            Take<CanvasGroup>(kGroup, kinds, component, parts.group);
            Take<Mask>(kMask, kinds, component, parts.mask);
            Take<Control>(kControl, kinds, component, parts.control);
            Take<Text>(kText, kinds, component, parts.text);
            Take<Image>(kImage, kinds, component, parts.image);
        }
        return parts;
    }

private:
    enum Kind : std::uint8_t {
        kRect = 1 << 0,
        kCanvas = 1 << 1,
        kGroup = 1 << 2,
        kMask = 1 << 3,
        kControl = 1 << 4,
        kText = 1 << 5,
        kImage = 1 << 6,
    };

    std::uint8_t KindsOf(const Component& component) {
        // One class may have more than one description of its type, but no description stands for two classes.
        const std::type_info* type = &typeid(component);
        for (const auto& [known, kinds] : m_known) {
            if (known == type) return kinds;
        }
        const std::uint8_t kinds = Is<Rect>(component, kRect) | Is<Canvas>(component, kCanvas) |
                                   Is<CanvasGroup>(component, kGroup) | Is<Mask>(component, kMask) |
                                   Is<Control>(component, kControl) | Is<Text>(component, kText) |
                                   Is<Image>(component, kImage);
        m_known.emplace_back(type, kinds);
        return kinds;
    }

    template <class T>
    static std::uint8_t Is(const Component& component, Kind kind) {
        return dynamic_cast<const T*>(&component) ? kind : 0;
    }
    template <class T>
    static void Take(Kind kind, std::uint8_t kinds, const Component& component, const T*& slot) {
        if ((kinds & kind) && !slot) slot = static_cast<const T*>(&component);
    }

    std::vector<std::pair<const std::type_info*, std::uint8_t>> m_known;
};

void ShowFeedback(const Control& control, CanvasItem& item) {
    item.state.tint *= ToVec4(control.Tint());
    if (const float scale = control.DrawnScale(); scale != 1 && item.box) {
        item.state.localToCanvas *= Compose(Vec3(item.box->Center() * (1 - scale), 0), kNoRotation, Vec3(scale));
    }
}

class Collector {
public:
    explicit Collector(CanvasUse use) : m_use(use) {}

    /// A canvas within another is drawn with it.
    void AddIfOutermost(const Canvas& canvas) {
        CanvasItem item{.node = canvas.GetNode(), .parts = m_kinds.Of(*canvas.GetNode())};
        if (item.parts.canvas != &canvas) return;
        for (const Node* above = item.node->Parent(); above; above = above->Parent()) {
            if (m_kinds.Of(*above).canvas) return;
        }
        Visit(item, AddLayer(canvas, canvas.Order().value_or(0)));
    }

    std::vector<CanvasLayer> TakeLayers() {
        return {std::move_iterator(m_layers.begin()), std::move_iterator(m_layers.end())};
    }

private:
    CanvasLayer& AddLayer(const Canvas& root, int order) {
        return m_layers.emplace_back(CanvasLayer{&root, order, {}});
    }

    void Visit(CanvasItem& item, CanvasLayer& layer) {
        ApplyComponents(item);
        if (m_use == CanvasUse::Drawing && item.state.tint.a <= 0) return;
        layer.items.push_back(item);
        for (Node* child : item.node->Children()) {
            if (child->IsActive()) VisitChild(*child, item, layer);
        }
    }

    void VisitChild(Node& child, const CanvasItem& parent, CanvasLayer& layer) {
        const CanvasParts parts = m_kinds.Of(child);
        if (parts.canvas && !parts.canvas->IsEnabled()) return;
        CanvasItem item{.node = &child, .state = parent.state, .touchable = parent.touchable, .parts = parts};
        item.state.localToCanvas *= LocalMatrix(child);
        Visit(item, parts.canvas && parts.canvas->Order() ? AddLayer(*layer.root, *parts.canvas->Order()) : layer);
    }

    void ApplyComponents(CanvasItem& item) const {
        const Rect* rect = item.parts.rect;
        item.box = rect ? std::optional(rect->LocalBox()) : std::nullopt;
        if (const auto* group = Enabled(item.parts.group)) {
            item.state.tint.a *= Clamp01(group->Opacity());
            item.touchable = item.touchable && group->IsTouchable();
        }
        if (const auto* control = Enabled(item.parts.control); control && m_use == CanvasUse::Drawing) {
            ShowFeedback(*control, item);
        }
        if (rect && Enabled(item.parts.mask)) {
            const Box bounds = TransformBox(item.state.localToCanvas, *item.box);
            item.state.clip = item.state.clip.value_or(bounds).Intersection(bounds);
        }
    }

    CanvasUse m_use;
    PartKinds m_kinds;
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
        collector.AddIfOutermost(*canvas);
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

void CanvasListener::TellAll() {
    if (Listeners().empty()) return;
    Ui::UpdateLayout();
    const std::vector<CanvasLayer> layers = CollectCanvasLayers(CanvasUse::Drawing);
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
