#include "engine/ui/Canvas.h"

#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

std::vector<Canvas*> shownCanvases;

}  // namespace

void Canvas::Describe(ComponentType<Canvas>& type) {
    type.Choice("mode", &Canvas::m_mode,
                {{"overlay", CanvasMode::Overlay}, {"camera", CanvasMode::Camera}, {"world", CanvasMode::World}});
    type.Field("order", [](Canvas& canvas, const Value& json, const FieldContext&) {
        if (!json.IsNull()) canvas.SetOrder(json.AsInt());
    });
    type.Field("camera", &Canvas::m_camera);
    type.Field("unitSize", &Canvas::m_unitSize);
    type.Field("distance", &Canvas::m_distance);
}

const std::vector<Canvas*>& Canvas::Shown() {
    return shownCanvases;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (Canvas* canvas = above->Get<Canvas>()) root = canvas;
    }
    return root;
}

float Canvas::PixelsPerUnit() {
    const Vec2 room = glm::max(Screen::Size(), 1.f) / kDesignSize;
    return std::min(room.x, room.y);
}

void Canvas::SetCameraNode(Node* camera) {
    m_camera = camera;
    Fit();
}

void Canvas::Fit() {
    Node& node = *GetNode();
    if (m_mode == CanvasMode::World || RootOf(node) != this) return;

    Rect& rect = *node.GetOrAdd<Rect>();
    const Vec2 half = Screen::Size() / PixelsPerUnit() / 2.f;
    if (!rect.m_screen || rect.m_screen->max != half) {
        rect.m_screen = Box{-half, half};
        rect.SetPivot(Vec2(0.5f));
        rect.SetMargin({});
        rect.SetAnchors({Vec2(0), Vec2(1)});
    }

    if (m_mode == CanvasMode::Overlay) {
        Place(Vec3(Screen::Size() / 2.f, 0), kNoRotation, PixelsPerUnit());
    } else if (m_camera && !m_camera->IsUnder(&node)) {
        Place(m_camera->Position() + m_camera->Forward() * m_distance, m_camera->Rotation(), m_unitSize);
    } else {
        Place(node.Position(), node.Rotation(), m_unitSize);
    }
}

void Canvas::OnEnable() {
    shownCanvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(shownCanvases, this);
}

void Canvas::OnParentChanged(Keep) {
    Rect* rect = GetNode()->Get<Rect>();
    if (!rect || !rect->m_screen || RootOf(*GetNode()) == this) return Fit();
    // It filled the window, and now fills its place in another canvas.
    rect->m_screen.reset();
    GetNode()->SetLocalPose(kZero, kNoRotation);
    GetNode()->SetLocalScale(kOne);
    rect->Stretch();
}

void Canvas::Place(const Vec3& position, const Quat& rotation, float scale) {
    // Setting a pose makes every node below work out its own again, so an unchanged one is left alone.
    Node& node = *GetNode();
    const Vec3 localScale = scale / (node.Parent() ? glm::max(node.Parent()->WorldScale(), 1e-6f) : kOne);
    if (node.LocalScale() != localScale) node.SetLocalScale(localScale);
    if (!Near(node.Position(), position)) node.SetPosition(position);
    if (node.Rotation() != rotation) node.SetRotation(rotation);
}

}  // namespace engine
