#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Fades or switches off its node and everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(ComponentType<CanvasGroup>& type);

    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    bool IsInteractable() const { return m_interactable; }
    bool IsTouchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }

private:
    float m_opacity = 1;
    bool m_interactable = true;
    bool m_touchable = true;
};

/// Clips the drawing and touching of its node and everything below it to the node's rectangle.
class Mask : public Component {};

}  // namespace engine
