/*
 * Passes pointer events on to lists of callbacks that can be bound in data. Handles() decides by
 * what is bound whether a kind of event is wanted; the handlers then run the matching list.
 */
#pragma once

#include "engine/ui/Callbacks.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Binds pointer events to operations. The kinds that have none pass it by.
class PointerEvents : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public DragHandler,
                      public DropHandler {
public:
    static void Describe(ComponentType<PointerEvents>& type);

    bool Handles(PointerAction action) const override;
    // The bound operations take no arguments, so the event's position and finger are not passed
    // on, here or in the handlers below.
    void OnPointerDown(const PointerEvent&) override { m_down(); }
    void OnPointerUp(const PointerEvent&) override { m_up(); }
    void OnClick(const PointerEvent&) override { m_click(); }
    void OnDragBegin(const PointerEvent&) override { m_beginDrag(); }
    void OnDrag(const PointerEvent&) override { m_drag(); }
    void OnDragEnd(const PointerEvent&) override { m_endDrag(); }
    void OnDrop(const PointerEvent&) override { m_drop(); }

private:
    Callbacks<> m_down, m_up, m_click, m_beginDrag, m_drag, m_endDrag, m_drop;
};

}  // namespace engine
