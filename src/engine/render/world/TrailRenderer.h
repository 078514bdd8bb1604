#pragma once

#include <deque>

#include "engine/render/images/Sprite.h"
#include "engine/render/world/Renderer.h"

namespace engine {

/// A fading strip along the way that its node has just come. It starts afresh each time it is shown.
class TrailRenderer : public Renderer {
public:
    static void Describe(ComponentType<TrailRenderer>& type);

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { m_marks.clear(); }

    void AddQuads(const View& view, std::vector<Quad>& quads) override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    float m_seconds = 0.4f;  ///< How long a place stays on the trail.
    Vec2 m_widths{0.1f, 0};  ///< At the node, and at the far end.
    Color m_startColor;
    Color m_endColor{1, 1, 1, 0};
    float m_additive = 0;
    SpriteRef m_texture;
    std::deque<Mark> m_marks;  ///< Newest first.
};

}  // namespace engine
