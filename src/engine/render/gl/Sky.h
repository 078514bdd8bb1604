#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/scenery/Environment.h"

namespace engine::gl {

/// Draws the sky wherever nothing solid has been drawn.
class Sky {
public:
    /// Leaves its noise bound to `Unit::Noise`, where scenery finds its grain too.
    explicit Sky(Device& device);

    /// The noise is blank until this is called, once before the first camera draws, as it takes a while.
    void PaintNoise();
    void Draw(const View& view, const Atmosphere& atmosphere, float time);

private:
    Device& m_device;
    Program m_program{"sky"};
    Texture m_noise;
    bool m_noisePainted = false;
    VertexLayout m_noVertices;
};

}  // namespace engine::gl
