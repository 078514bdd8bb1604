/*
 * Keeps static scenery in one vertex buffer and sends chosen triangles of it through one index
 * buffer. `Update` refills the vertices when the set of sources changes; `Draw` and `DrawCasters`
 * then overwrite the indices with their own selection, so neither may count on what the other left
 * there. The rehearsals borrow the same buffers, and so do nothing once the batch has chunks.
 */
#include "engine/render/gl/SceneryPass.h"

#include "engine/render/scenery/Environment.h"
#include "engine/render/world/MeshRenderer.h"

namespace engine::gl {

SceneryPass::SceneryPass(Device& device)
    : m_device(device),
      m_program("lit", {"STATIC", device.IsSoftware() ? "SOFTWARE" : ""}),
      m_shadowedProgram("lit", {"STATIC", "MOVING", device.IsSoftware() ? "SOFTWARE" : ""}) {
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
    // Ids of renderers, then lamps, form the key. Another order merges again, while a change
    // inside an object that keeps its id does not. With no sources on the first call, the empty
    // lists match and nothing is filled.
    std::vector<ObjectId> sources;
    for (const MeshRenderer* renderer : renderers) sources.push_back(renderer->Id());
    for (const PointLight* lamp : lamps) sources.push_back(lamp->Id());
    if (sources == m_sources) return false;
    m_sources = std::move(sources);

    m_batch = SceneryBatch::Merge(renderers, lamps);
    m_vertices.Fill(m_batch.vertices);
    return true;
}

void SceneryPass::Draw(const View& view, std::uint32_t layerMask, const std::function<bool(const Extent&)>& shadowed) {
    // Unshadowed triangles come first in `m_visible`, and the returned count is where the shadowed
    // ones start. With 10 visible and 7 unshadowed, the first program draws 21 indices from 0, and
    // the second 9 from 21.
    const std::size_t unshadowed = m_batch.FindVisible(view, layerMask, shadowed, m_visible);
    if (m_visible.empty()) return;
    m_device.SetState(Depth::TestAndWrite, false, true);
    m_layout.Bind();
    m_indices.Fill(m_visible);
    for (const auto& [program, first, count] :
         {std::tuple(&m_program, std::size_t(0), unshadowed),
          std::tuple(&m_shadowedProgram, unshadowed, m_visible.size() - unshadowed)}) {
        if (count == 0) continue;
        program->Use();
        m_device.DrawIndexed(first * 3, count * 3);
    }
}

void SceneryPass::DrawCasters() {
    // No view goes into this selection, so it cannot depend on what the camera sees.
    DrawTriangles(m_batch.FindCasters());
}

void SceneryPass::Rehearse() {
    if (!IsEmpty()) return;
    m_device.SetState(Depth::TestAndWrite, false, true);
    for (const Program* program : {&m_program, &m_shadowedProgram}) {
        program->Use();
        DrawNothing();
    }
}

void SceneryPass::DrawNothing() {
    if (!IsEmpty()) return;
    // All three indices name this one vertex, so the triangle has no area.
    m_vertices.Fill(std::vector<PackedVertex>(1, PackedVertex(Vec3(0), Vec3(0, 1, 0), Vec4(1))));
    m_layout.Bind();
    m_indices.Fill(std::vector<std::uint32_t>(3, 0));
    m_device.DrawIndexed(0, 3);
}

void SceneryPass::DrawTriangles(std::span<const SceneryBatch::Triangle> triangles) {
    if (triangles.empty()) return;
    m_layout.Bind();
    m_indices.Fill(triangles);
    m_device.DrawIndexed(0, triangles.size() * 3);
}

}  // namespace engine::gl
