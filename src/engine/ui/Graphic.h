#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Box.h"

namespace engine {

class MeshWriter;

/// Something drawn in its node's Rect. Disabling it hides it alone, and lets touches through.
class Graphic : public Component {
public:
    static void Describe(ComponentType<Graphic>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Opacity() const { return m_color.a; }
    void SetOpacity(float opacity) { m_color.a = opacity; }
    /// A touchable graphic catches touches however transparent it is.
    bool IsTouchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }

    virtual void Draw(MeshWriter& mesh, const Box& box) const = 0;

private:
    Color m_color;
    bool m_touchable = true;
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace engine
