#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/SceneryBatch.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

/// Draws the static meshes of the scene as one batch.
class SceneryPass {
public:
    explicit SceneryPass(Device& device);

    /// Merges the renderers anew if they or the lamps are not the ones of last time; true when it did.
    bool Update(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps);
    bool IsEmpty() const { return m_chunks.empty(); }

    void Draw(const Frustum& frustum, std::uint32_t layerMask);
    /// Draws what casts shadows, with the program and state that are set.
    void DrawCasters();

private:
    void DrawChunks(const std::function<bool(const SceneryBatch::Chunk&)>& wanted);

    Device& m_device;
    Program m_program;
    VertexLayout m_layout;
    Buffer m_vertices{Buffer::Use::Vertices};
    Buffer m_indices{Buffer::Use::Indices};
    std::vector<SceneryBatch::Chunk> m_chunks;
    std::vector<ObjectId> m_sources;
};

}  // namespace engine::gl
