#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A value along a track. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
public:
    static void Describe(ComponentType<Slider>& type);

    float GetValue() const { return m_value; }
    /// Clamps to the range. A change calls the callbacks, as a drag does.
    void SetValue(float value);
    void SetRange(float min, float max);
    /// The value as a share of the range.
    float Share() const { return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0; }

    bool Handles(PointerAction) const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { Show(); }

    int Axis() const { return m_direction == Fill::Bottom || m_direction == Fill::Top; }
    bool IsReversed() const { return m_direction == Fill::Right || m_direction == Fill::Top; }
    void Show();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_whole = false;
    Fill m_direction = Fill::Left;
    Handle<Rect> m_fill;
    Handle<Rect> m_handle;
    Callbacks<float> m_changed;
};

}  // namespace engine
