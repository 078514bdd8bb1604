#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Node;
class Sprite;

struct UiVertex {
    glm::vec2 position;  ///< In the canvas's own plane (z = 0), already clipped by any mask.
    glm::vec2 uv;        ///< (0, 0) is the first pixel of the picture's first (top) row.
    glm::vec4 color;     ///< sRGB with straight alpha; multiplies the texture.
};

/// A run of triangles that share a texture, or a place in the order for something that draws itself.
struct UiBatch {
    enum class Kind {
        Plain,     ///< Vertex colour alone.
        Sprite,    ///< Vertex colour times `sprite`.
        Glyphs,    ///< Vertex colour, its alpha times the coverage in the `GlyphAtlas`.
        Embedded,  ///< No triangles: draw the models and particles of `node` (not of its children) here.
    };

    Kind kind = Kind::Plain;
    const Sprite* sprite = nullptr;
    Node* node = nullptr;
    bool additive = false;
    bool grey = false;  ///< Take the texture's luminance before tinting.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  ///< Three to a triangle, of either winding.
};

enum class CanvasMode {
    Overlay,  ///< Over everything, after the last camera.
    Camera,   ///< Fills the screen too, but is drawn straight after its camera, so later cameras draw over it.
    World,    ///< Stands in the scene: drawn, depth-tested, by every camera that sees its layer.
};

/// Everything one canvas shows, back to front. Its pointers are good until the next frame is simulated.
struct DrawList {
    CanvasMode mode = CanvasMode::Overlay;
    Node* canvas = nullptr;
    Node* camera = nullptr;  ///< The camera's node, in `Camera` mode.
    glm::mat4 canvasToWorld{1.0f};
    glm::mat4 canvasToClip{1.0f};  ///< Places the vertices of `Overlay` and `Camera` canvases; draw without depth.
    glm::mat4 worldToClip{1.0f};   ///< Orthographic view of those canvases, with depth, for their embedded nodes.
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

/// Lays out and tessellates every shown canvas for a target of `pixelSize`, lowest sort order first. Only drawn frames
/// call this. `drawsItself` is asked of each shown node under an `Overlay` or `Camera` canvas, and gives it an
/// `Embedded` batch. The glyph atlas may change during the call, so upload it afterwards.
std::vector<DrawList> BuildDrawLists(glm::ivec2 pixelSize, const std::function<bool(Node&)>& drawsItself);

}  // namespace engine
