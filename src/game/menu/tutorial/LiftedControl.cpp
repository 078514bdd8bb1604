#include "game/menu/tutorial/LiftedControl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace game {

using namespace engine;

namespace {

/// Puts `node` just before `model` among its siblings, with its size and pose.
void TakePlaceOf(Node& node, const Node& model) {
    node.SetParent(model.Parent());
    node.SetSiblingIndex(model.SiblingIndex());

    Rect& rect = *node.Require<Rect>();
    const Rect& wanted = *model.Require<Rect>();
    rect.SetAnchors(wanted.Anchors());
    rect.SetPivot(wanted.Pivot());
    rect.SetSize(wanted.Size());
    node.SetLocalScale(model.LocalScale());
    node.SetLocalPose(model.LocalPosition(), model.LocalRotation());
}

}  // namespace

void LiftedControl::Lift(Node& control, Node& newParent) {
    m_control = &control;
    m_standIn = Node::Create("standIn", control.Parent());
    m_standIn->Add<Rect>();
    m_standIn->Add<Image>()->SetOpacity(0);
    TakePlaceOf(*m_standIn, control);

    control.SetParent(&newParent);
    control.SetAsLastSibling();
    // The two canvases need not share a world: one may stand before a camera.
    control.SetLocalPose(kZero, kNoRotation);
    control.SetLocalScale(Vec3(1));
    Follow();
}

void LiftedControl::Follow() const {
    if (!m_control || !m_standIn) return;
    const Box place = Ui::ScreenBox(*m_standIn).value();
    if (place.Size().x <= 0) return;

    m_control->SetLocalScale(m_control->LocalScale() * place.Size().x / Ui::ScreenBox(*m_control)->Size().x);
    // An overlay's world positions are window pixels.
    m_control->SetPosition(m_control->Position() + Vec3(place.Center() - Ui::ScreenBox(*m_control)->Center(), 0));
}

void LiftedControl::PutBack() {
    Node* control = std::exchange(m_control, nullptr);
    Node* standIn = std::exchange(m_standIn, nullptr);
    if (control && standIn) {
        TakePlaceOf(*control, *standIn);
    } else if (control) {
        control->DestroyNow();  // Its screen has gone.
    }
    if (standIn) standIn->DestroyNow();
}

}  // namespace game
