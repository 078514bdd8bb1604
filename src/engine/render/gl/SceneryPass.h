#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/gl/Program.h"
#include "engine/render/scenery/SceneryBatch.h"

namespace engine::gl {

/// Draws the static meshes of the scene in one call.
class SceneryPass {
public:
    explicit SceneryPass(Device& device);

    /// Merges the renderers anew if they or the lamps are not the ones of last time; true when it did.
    bool Update(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps);
    bool IsEmpty() const { return m_batch.chunks.empty(); }

    /// Reads the map of moving shadows only for the chunks where `shadowed` holds.
    void Draw(const View& view, std::uint32_t layerMask, const std::function<bool(const Extent&)>& shadowed);
    /// Draws what casts shadows, with the program and state that are set.
    void DrawCasters();

    /// Draws nothing in the way that `Draw` does, so that the driver compiles that way. Only while it is empty.
    void Rehearse();
    /// Draws a triangle that covers no pixel, with the program and state that are set. Only while it is empty, as it
    /// replaces the vertices.
    void DrawNothing();

private:
    void DrawTriangles(std::span<const SceneryBatch::Triangle> triangles);

    Device& m_device;
    Program m_program;
    Program m_shadowedProgram;
    VertexLayout m_layout;
    Buffer m_vertices{Buffer::Use::Vertices};
    Buffer m_indices{Buffer::Use::Indices};
    SceneryBatch m_batch;
    std::vector<SceneryBatch::Triangle> m_visible;
    std::vector<ObjectId> m_sources;
};

}  // namespace engine::gl
