#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Turns touches, mapped keys and the wheel into pointer events, by the rules of docs/engine/ui.md.
class PointerRouter {
public:
    /// Routes this frame's input.
    void Update();

private:
    /// One finger or key, from down to up.
    struct Press {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> clickable;
        Handle<Node> draggable;
        bool dragging = false;
    };

    static void Begin(Press& press, Node* hit);
    static void Move(Press& press);
    static void BeginDrag(Press& press);
    static void End(Press& press, bool canceled);

    void RouteTouch(const Touch& touch);
    void RouteKey(const KeyEvent& key);
    const std::vector<std::string>& ControlsOf(const std::string& key);

    std::map<int, Press> m_touches;
    std::map<std::string, Press> m_keys;
    std::optional<std::map<std::string, std::vector<std::string>>> m_keyMap;
};

}  // namespace engine
