#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A warning strip between two points. Nothing is drawn anew while either of them is zero.
class RectangleWarn : public engine::Component {
public:
    static void Describe(engine::ComponentType<RectangleWarn>& type);

    void SetPos(engine::Vec3 start, engine::Vec3 end, float swidth, float ewidth);
    void DestroySelf();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Handle<engine::LineRenderer> m_lineRender;
    engine::Vec3 m_start{0};
    engine::Vec3 m_end{0};
    float m_swidth = 0;
    float m_ewidth = 0;
};

}  // namespace game
