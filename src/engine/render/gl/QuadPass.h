#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/SpriteTextures.h"
#include "engine/render/world/Quad.h"
#include "engine/ui/DrawList.h"

namespace engine::gl {

/// Draws effects and interface in the order given, gathering neighbours that share their textures into one call.
class QuadPass {
public:
    QuadPass(Device& device, SpriteTextures& sprites);

    /// Takes in the glyphs that text has added since the last call.
    void UploadGlyphs();

    /// Steps that each draw nothing in one of the usual ways, so that the driver compiles that way.
    std::vector<std::function<void()>> Rehearsals();

    /// Flushes, and sets the space of what is added next.
    void Begin(const glm::mat4& toClip, Depth depth);
    void Add(std::span<const Quad> quads);
    /// `placement` leads from the canvas's plane to the space given to `Begin`.
    void Add(const DrawList& list, const UiBatch& batch, const glm::mat4& placement);
    /// Draws what has been added. Call it before drawing anything else.
    void Flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 uv;
        glm::vec4 color;
    };

    struct Style {
        const Texture* picture = nullptr;
        const Texture* detail = nullptr;
        bool grey = false;

        bool operator==(const Style&) const = default;
    };

    void SetStyle(const Style& style);

    Device& m_device;
    SpriteTextures& m_sprites;
    Program m_plain{"quad"};
    Program m_detailed{"quad", {"DETAIL"}};
    Program m_grey{"quad", {"GREY"}};
    Texture m_glyphs;
    VertexLayout m_layout;
    Buffer m_buffer{Buffer::Use::Vertices};

    glm::mat4 m_toClip{1};
    Depth m_depth = Depth::Off;
    Style m_style;
    std::vector<Vertex> m_vertices;
};

}  // namespace engine::gl
