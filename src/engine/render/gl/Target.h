#pragma once

#include <optional>

#include "engine/render/camera/Frustum.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// The picture being drawn, with anti-aliasing: multisampling on a graphics card, and in software a filter that is
/// run over the solid world before anything see-through is drawn on it.
class Target {
public:
    Target(Device& device, glm::ivec2 size);

    glm::ivec2 Size() const { return m_size; }

    /// Draws to the picture from now on.
    void Bind();
    /// Starts the picture afresh with solid things, whose edges `EndSolids` will smooth.
    void BeginSolids();
    void EndSolids();
    /// Smooths the lit meshes just drawn over a finished picture, all of which lie within `extent`.
    void SmoothMeshes(const Extent& extent, const glm::mat4& worldToClip);
    void ClearColor(glm::vec4 color);
    void ClearDepth();

    /// Copies the picture to the window's back buffer.
    void CopyToWindow();
    Picture Capture();

private:
    /// Leaves a single-sampled copy of the picture bound for reading.
    void Resolve();
    void DrawSmoothed(const Program& filter);

    Device& m_device;
    glm::ivec2 m_size;
    int m_samples;
    Object m_color{Object::Kind::Renderbuffer};
    Object m_depth{Object::Kind::Renderbuffer};
    Object m_picture{Object::Kind::Framebuffer};
    /// With multisampling, the resolved picture; without, the solids before smoothing.
    Texture m_spareColor;
    Object m_spare{Object::Kind::Framebuffer};
    std::optional<Program> m_smooth;
    std::optional<Program> m_smoothMarked;
    VertexLayout m_noVertices;
};

}  // namespace engine::gl
