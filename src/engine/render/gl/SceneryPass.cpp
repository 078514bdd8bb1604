#include "engine/render/gl/SceneryPass.h"

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

SceneryPass::SceneryPass(Device& device)
    : m_device(device), m_program("lit", {"STATIC", device.IsSoftware() ? "SOFTWARE" : ""}) {
    constexpr std::size_t kStride = sizeof(PackedVertex);
    m_layout.Bind();
    m_vertices.Bind();
    m_indices.Bind();
    m_layout.Feed(Attribute::Position, Format::Float3, kStride, offsetof(PackedVertex, position));
    m_layout.Feed(Attribute::Normal, Format::SignedUnitBytes, kStride, offsetof(PackedVertex, normal));
    m_layout.Feed(Attribute::Color, Format::UnitBytes, kStride, offsetof(PackedVertex, color));
    m_layout.Feed(Attribute::Lamp, Format::UnitBytes, kStride, offsetof(PackedVertex, lamp));
}

bool SceneryPass::Update(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps) {
    std::vector<ObjectId> sources;
    for (const MeshRenderer* renderer : renderers) sources.push_back(renderer->Id());
    for (const PointLight* lamp : lamps) sources.push_back(lamp->Id());
    if (sources == m_sources) return false;
    m_sources = std::move(sources);

    SceneryBatch batch = SceneryBatch::Merge(renderers, lamps);
    m_layout.Bind();
    m_vertices.Fill(batch.vertices);
    m_indices.Fill(batch.indices);
    m_chunks = std::move(batch.chunks);
    return true;
}

void SceneryPass::Draw(const Frustum& frustum, std::uint32_t layerMask) {
    m_device.SetState(Depth::TestAndWrite, false, true);
    m_program.Use();
    DrawChunks(
        [&](const SceneryBatch::Chunk& chunk) { return (layerMask >> chunk.layer & 1) && frustum.Sees(chunk.extent); });
}

void SceneryPass::DrawCasters() {
    DrawChunks(&SceneryBatch::Chunk::castsShadow);
}

void SceneryPass::DrawChunks(const std::function<bool(const SceneryBatch::Chunk&)>& wanted) {
    m_layout.Bind();
    auto runEnd = m_chunks.begin();
    while (true) {
        const auto run = std::find_if(runEnd, m_chunks.end(), wanted);
        if (run == m_chunks.end()) return;
        runEnd = std::find_if_not(run, m_chunks.end(), wanted);
        const SceneryBatch::Chunk& last = *std::prev(runEnd);
        m_device.DrawIndexed(run->firstIndex, last.firstIndex + last.indexCount - run->firstIndex);
    }
}

}  // namespace engine::gl
