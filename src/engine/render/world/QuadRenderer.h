#pragma once

#include "engine/render/images/Sprite.h"
#include "engine/render/world/Renderer.h"

namespace engine {

/// A flat, unlit picture in the world, seen from both sides: a bullet hole, a ring on the ground, a sign over a head.
class QuadRenderer : public Renderer {
public:
    enum class Facing {
        Forward,  ///< Across the node's z axis.
        Up,       ///< Across the node's y axis.
        Camera,
    };

    static void Describe(ComponentType<QuadRenderer>& type);

    QuadRenderer() : Renderer(-1) {}

    void AddQuads(const View& view, std::vector<Quad>& quads) override;

private:
    SpriteRef m_sprite;
    Vec2 m_size{1};
    Facing m_facing = Facing::Forward;
    float m_additive = 0;
};

}  // namespace engine
