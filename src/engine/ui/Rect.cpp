/*
 * Works out a node's box and local position from its parent's box, its anchors, margins, size and
 * pivot. Most setters store a value and call Refresh, which finds the new origin, moves the node
 * to keep its anchored position, and goes on to the child Rects if the box has changed.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/UiFields.h"

namespace engine {

void Rect::Describe(ComponentType<Rect>& type) {
    type.Field("anchor", [](Rect& rect, const Value& json, const FieldContext&) {
        const Box anchors = ReadAnchors(json);
        if (rect.m_pivotFollowsAnchors) rect.m_pivot = anchors.Center();
        rect.SetAnchors(anchors);
    });
    type.Field("pivot", [](Rect& rect, const Value& json, const FieldContext&) { rect.SetPivot(ReadPlace(json)); });
    type.Field("size", [](Rect& rect, const Value& json, const FieldContext&) {
        // Not through SetSize, which would rewrite the margins of a stretched axis.
        rect.m_fixedSize = ReadAs<Vec2>(json);
        rect.Refresh();
    });
    type.Field("at", &Rect::SetAnchoredPosition);
    type.Field("margin", &Rect::SetMargin);
}

Vec2 Rect::AnchoredPosition() const {
    const Vec2 local = GetNode()->LocalPosition();
    // If the node was moved directly since, the sum no longer matches and the position is derived
    // from where the node is now.
    return local == m_origin + m_anchored ? m_anchored : local - m_origin;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    m_anchored = position;
    const Vec3 local(m_origin + position, GetNode()->LocalPosition().z);
    if (local != GetNode()->LocalPosition()) GetNode()->SetLocalPosition(local);
}

void Rect::SetSize(Vec2 size) {
    // Shared out by the pivot: in a parent 200 wide, with anchors 0 and 1, no margins and a
    // central pivot, a width of 150 leaves 50, so each margin grows by 25.
    const Vec2 spare = ParentBox().Size() * m_anchors.Size() - m_margin.Total() - size;
    for (int axis : {0, 1}) {
        if (!IsStretched(axis)) continue;
        m_margin.low[axis] += spare[axis] * m_pivot[axis];
        m_margin.high[axis] += spare[axis] * (1 - m_pivot[axis]);
    }
    m_fixedSize = size;
    Refresh();
}

void Rect::SetAnchors(const Box& anchors) {
    m_anchors = anchors;
    Refresh();
}

void Rect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    m_pivotFollowsAnchors = false;
    Refresh();
}

void Rect::SetMargin(const Insets& margin) {
    m_margin = margin;
    Refresh();
}

void Rect::Stretch() {
    m_margin = {};
    SetAnchors({Vec2(0), Vec2(1)});
    SetAnchoredPosition(Vec2(0));
}

void Rect::OnParentChanged(Keep keep) {
    if (keep == Keep::LocalPose) return Refresh();
    const Vec3 local = GetNode()->LocalPosition();
    // Size still gives the size under the old parent. SetSize keeps the anchored position and may
    // move the node, so the local position is put back afterwards.
    SetSize(Size());
    GetNode()->SetLocalPosition(local);
}

Box Rect::ParentBox() const {
    if (m_screen) return *m_screen;
    const Node* parent = GetNode()->Parent();
    const Rect* rect = parent ? parent->Get<Rect>() : nullptr;
    return rect ? rect->m_box : Box{};
}

void Rect::Refresh() {
    // Must be read before m_origin changes, as it may be derived from it.
    const Vec2 anchored = AnchoredPosition();
    const Box parent = ParentBox();
    const Box span{parent.At(m_anchors.min), parent.At(m_anchors.max)};
    const Box stretched = m_margin.Inside(span);
    Vec2 size = m_fixedSize;
    m_origin = span.min;
    for (int axis : {0, 1}) {
        if (!IsStretched(axis)) continue;
        size[axis] = stretched.Size()[axis];
        m_origin[axis] = stretched.At(m_pivot)[axis];
    }
    SetAnchoredPosition(anchored);

    const Box box{-size * m_pivot, size - size * m_pivot};
    // Children depend on this box alone, so an unchanged one ends the walk. It is stored before
    // they refresh, because they read it through ParentBox.
    if (box.min == m_box.min && box.max == m_box.max) return;
    m_box = box;
    for (Node* child : GetNode()->Children()) {
        if (Rect* rect = child->Get<Rect>()) rect->Refresh();
    }
}

}  // namespace engine
