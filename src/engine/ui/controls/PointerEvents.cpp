/*
 * Tells which kinds of pointer event have operations bound, so that the others can pass by.
 */
#include "engine/ui/controls/PointerEvents.h"

#include "engine/scene/ComponentType.h"

namespace engine {

void PointerEvents::Describe(ComponentType<PointerEvents>& type) {
    type.Field("down", &PointerEvents::m_down);
    type.Field("up", &PointerEvents::m_up);
    type.Field("click", &PointerEvents::m_click);
    type.Field("beginDrag", &PointerEvents::m_beginDrag);
    type.Field("drag", &PointerEvents::m_drag);
    type.Field("endDrag", &PointerEvents::m_endDrag);
    type.Field("drop", &PointerEvents::m_drop);
}

// Press and Drag each stand for several events, and one binding claims the whole kind: with just
// "up" bound, the press must still be taken, and "down" then runs an empty list.
bool PointerEvents::Handles(PointerAction action) const {
    switch (action) {
        case PointerAction::Press:
            return !m_down.IsEmpty() || !m_up.IsEmpty();
        case PointerAction::Click:
            return !m_click.IsEmpty();
        case PointerAction::Drag:
            return !m_beginDrag.IsEmpty() || !m_drag.IsEmpty() || !m_endDrag.IsEmpty();
        case PointerAction::Drop:
            return !m_drop.IsEmpty();
    }
    // Reached only by an action that no case names.
    return false;
}

}  // namespace engine
