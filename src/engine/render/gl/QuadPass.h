#pragma once

#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/SpriteTextures.h"
#include "engine/render/world/Quad.h"
#include "engine/ui/DrawList.h"

namespace engine::gl {

/// Draws effects and interface as if in the order given. What shares its textures and style goes into one call: the
/// neighbours, and also an earlier call of that style when nothing drawn since covers the same pixels.
class QuadPass {
public:
    QuadPass(Device& device, SpriteTextures& sprites);

    /// Takes in the glyphs that text has added since the last call.
    void UploadGlyphs();

    /// Steps that each draw nothing in one of the usual ways, so that the driver compiles that way.
    std::vector<std::function<void()>> Rehearsals();

    /// Flushes, and sets the space of what is added next.
    void Begin(const glm::mat4& toClip, Depth depth);
    /// The size in pixels of what is drawn to.
    void SetTargetSize(glm::ivec2 size) { m_pixel = 2.0f / glm::vec2(size); }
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
        bool coverage = false;  ///< The picture is the glyph page, whose one channel covers all four.

        bool operator==(const Style&) const = default;
    };

    /// Where on the screen something may draw, in clip coordinates.
    struct Box {
        glm::vec2 low{std::numeric_limits<float>::max()};
        glm::vec2 high{std::numeric_limits<float>::lowest()};
    };

    struct Call {
        Style style;
        std::vector<Vertex> vertices;
        std::vector<Box> boxes;  ///< Of each part added.
    };

    /// Moves the vertices of `m_part` into the call that they may join, or into a new one.
    void Place(const Style& style);
    Box BoxOf(std::span<const Vertex> vertices) const;
    bool Overlap(const Box& a, const Box& b) const;

    Device& m_device;
    SpriteTextures& m_sprites;
    Program m_plain{"quad"};
    Program m_detailed{"quad", {"DETAIL"}};
    Program m_grey{"quad", {"GREY"}};
    Program m_coverage{"quad", {"COVERAGE"}};
    Texture m_glyphs;
    VertexLayout m_layout;
    Buffer m_buffer{Buffer::Use::Vertices};

    glm::mat4 m_toClip{1};
    Depth m_depth = Depth::Off;
    glm::vec2 m_pixel{0.01f};   ///< One pixel, in clip coordinates.
    std::vector<Call> m_calls;  ///< Kept with their room; the first `m_callCount` wait to be drawn.
    std::size_t m_callCount = 0;
    std::vector<Vertex> m_part;  ///< What is being added.
    std::vector<Vertex> m_vertices;
};

}  // namespace engine::gl
