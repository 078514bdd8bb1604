#pragma once

// A component takes pointer events by also deriving (publicly) from these interfaces; docs/engine/ui.md says where each
// event goes.

#include "engine/base/Math.h"

namespace engine {

class Node;

struct PointerEvent {
    int id = 0;               ///< The touch's id; negative for a key.
    Vec2 position{0};         ///< From the bottom left of a screen scaled to 720 high, like Touch::position.
    Vec2 delta{0};            ///< Since the last frame, in the same units.
    Vec2 pressPosition{0};    ///< Where the finger came down, in the same units.
    Vec2 pixel{0};            ///< From the bottom left, in window pixels.
    Node* pressed = nullptr;  ///< The node that took the press, if any.
};

enum class PointerAction { Press, Click, Drag, Drop, CoveredKey };

class PointerHandler {
public:
    /// False passes that kind of event on, as if the interface were not there.
    virtual bool Handles(PointerAction) const { return true; }

protected:
    ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the finger is by then, and even if the node has been hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    virtual void OnClick(const PointerEvent&) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// If so, a drag that began on a control below ends that control's press, and presses this node instead.
    virtual bool TakesOverPress() const { return false; }
};

class DropHandler : public virtual PointerHandler {
public:
    virtual void OnDrop(const PointerEvent&) = 0;
};

/// Told of a key whose control it covers, so that the key did not reach it.
class CoveredKeyHandler : public virtual PointerHandler {
public:
    virtual void OnCoveredKey(Node& control) = 0;
};

}  // namespace engine
