#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Box.h"

namespace engine {

/// A node's rectangle, anchored in its parent's. The node's local position is the pivot's place in the parent's space;
/// set either that or the anchored position, and the other follows.
class Rect : public Component {
public:
    static void Describe(ComponentType<Rect>& type);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return m_box.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Along a stretched axis this changes the margins.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// Shares of the parent's rectangle. An axis along which they differ is stretched.
    const Box& Anchors() const { return m_anchors; }
    void SetAnchors(const Box& anchors);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    void SetMargin(const Insets& margin);
    /// Covers the parent exactly.
    void Stretch();

    /// In the node's own space, whose origin is the pivot.
    const Box& LocalBox() const { return m_box; }

private:
    friend class Canvas;

    void OnCreate() override { Refresh(); }
    void OnParentChanged(Keep keep) override;

    bool IsStretched(int axis) const { return m_anchors.min[axis] != m_anchors.max[axis]; }
    Box ParentBox() const;
    /// Follows a change in this rectangle or its parent, keeping the anchored position.
    void Refresh();

    Box m_anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 m_pivot{0.5f};
    bool m_pivotFollowsAnchors = true;  ///< While reading a file that gives no pivot.
    Vec2 m_fixedSize{100};
    Insets m_margin;
    std::optional<Box> m_screen;  ///< Stands in for the parent's rectangle on a canvas that fills the window.

    Box m_box{Vec2(-50), Vec2(50)};
    Vec2 m_origin{0};    ///< The local position at which the anchored position is zero.
    Vec2 m_anchored{0};  ///< As last set, so that it reads back without rounding.
};

}  // namespace engine
