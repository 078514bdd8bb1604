#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Slides its content within the content's parent. It runs on real time.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(ComponentType<ScrollView>& type);

    void StopMovement() { m_velocity = Vec2(0); }
    /// How far it is scrolled along each axis: (0, 0) shows the content's top left, (1, 1) its bottom right.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);
    /// False when this view leaves the wheel to others.
    bool TurnWheel(float notches);

    bool TakesOverPress() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    struct Grip {
        int finger = 0;
        Vec2 offset{0};  ///< From the finger to the content.
        Vec2 lastPosition{0};
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Vec2 Position() const { return m_content->GetNode()->LocalPosition(); }
    /// Moves along the scrolling axes only.
    void MoveTo(Vec2 position);
    const Rect& Viewport() const;
    /// The content's local positions at which it leaves no gap.
    Box Limits() const;
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);
    /// Once it slows, eases the content on to the nearest whole cell, counted from its first.
    void Settle(float seconds);
    void ShowThumb();

    Handle<Rect> m_content;
    Handle<Rect> m_thumb;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;
    bool m_elastic = true;
    bool m_bounded = true;
    bool m_wheel = true;
    /// The content's pitch along each scrolled axis, where it comes to rest only on whole cells; 0 for anywhere.
    Vec2 m_cell{0};
    Vec2 m_velocity{0};
    std::optional<Grip> m_grip;
};

}  // namespace engine
