#include "engine/render/gl/Shadows.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/Model.h"
#include "engine/scene/Node.h"

namespace engine::gl {
namespace {

constexpr int kSceneryMapSize = 4096;
constexpr int kMovingMapSize = 2048;
constexpr int kEmptyMapSize = 4;
/// Shadows are received from this far below the shadowed square to this far above it.
constexpr float kBelow = 3;
constexpr float kAbove = 14;
/// A box is shrunk to this, since what it stands in for does not fill its corners.
constexpr float kBoxFill = 0.88f;
/// A rigid mesh that reaches further than this from its centre casts its true outline.
constexpr float kLargestBox = 1.3f;

}  // namespace

Shadows::Map::Map(int size, Unit unit) : depth(glm::ivec2(size), {.kind = Texture::Kind::Shadow}) {
    depth.Bind(unit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Shadows::Shadows(Device& device)
    : m_device(device), m_scenery(kEmptyMapSize, Unit::SceneryShadows), m_moving(kEmptyMapSize, Unit::MovingShadows) {
    m_layout.Bind();
    m_buffer.Bind();
    m_layout.Feed(Attribute::Position, Format::Float3, sizeof(Vec3), 0);
}

void Shadows::Enlarge() {
    if (m_scenery.depth.Size().x == kSceneryMapSize) return;
    m_scenery = Map(kSceneryMapSize, Unit::SceneryShadows);
    m_moving = Map(kMovingMapSize, Unit::MovingShadows);
}

float Shadows::MovingTexelShare() {
    return 1.f / kMovingMapSize;
}

bool Shadows::Aim(const Atmosphere& atmosphere) {
    m_toSun = atmosphere.ToSun();
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(LookRotation(-m_toSun)));
    const float half = atmosphere.shadowSize / 2;
    const Extent receivers{atmosphere.shadowCenter - Vec3(half, kBelow, half),
                           atmosphere.shadowCenter + Vec3(half, kAbove, half)};
    Extent seen = receivers.Transformed(worldToSun);
    seen.low.z -= half;  // Room for tall things between the square and the sun.

    const Vec3 size = seen.high - seen.low;
    const Mat4 worldToMap = glm::translate(glm::scale(Mat4(1), 1.f / size), -seen.low) * worldToSun;
    m_texelSize = std::max(size.x, size.y) / kSceneryMapSize;
    return std::exchange(m_worldToMap, worldToMap) != worldToMap;
}

void Shadows::Begin(const Map& map) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.Id());
    m_device.SetState(Depth::TestAndWrite, false, false);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear, so that everything beyond the map is in the sun.
    glViewport(0, 0, map.depth.Size().x, map.depth.Size().y);
    glScissor(1, 1, map.depth.Size().x - 2, map.depth.Size().y - 2);
    glEnable(GL_SCISSOR_TEST);
    m_program.Use();
}

void Shadows::DrawScenery(SceneryPass& scenery) {
    Begin(m_scenery);
    m_device.OffsetDepth(true);
    scenery.DrawCasters();
    m_device.OffsetDepth(false);
    glDisable(GL_SCISSOR_TEST);
}

void Shadows::DrawMoving(std::span<const PosedMesh> meshes) {
    m_corners.clear();
    for (const PosedMesh& mesh : meshes) {
        const Material& material = mesh.renderer->GetMaterial();
        if (!material.castsShadow || material.shading != Material::Shading::Lit) continue;
        if (mesh.bones.empty() && Length(mesh.extent.HalfSize()) > kLargestBox) {
            AddTriangles(*mesh.renderer);
        } else {
            for (const Mat4& box : mesh.boxes) AddBox(box);
        }
    }

    Begin(m_moving);
    if (!m_corners.empty()) {
        m_layout.Bind();
        m_buffer.Fill(m_corners);
        m_device.Draw(0, m_corners.size());
    }
    glDisable(GL_SCISSOR_TEST);
}

void Shadows::Rehearse(SceneryPass& scenery) {
    if (!scenery.IsEmpty()) return;
    Begin(m_scenery);
    m_device.OffsetDepth(true);
    scenery.DrawNothing();
    m_device.OffsetDepth(false);

    Begin(m_moving);
    m_layout.Bind();
    m_buffer.Fill(std::vector<Vec3>(3, Vec3(0)));
    m_device.Draw(0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void Shadows::AddBox(const Mat4& box) {
    // The three faces that look at the sun make the whole outline.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 out = Vec3(box[axis]) * kBoxFill;
        const Vec3 a = Vec3(box[(axis + 1) % 3]) * kBoxFill;
        const Vec3 b = Vec3(box[(axis + 2) % 3]) * kBoxFill;
        const Vec3 middle = Vec3(box[3]) + (glm::dot(out, m_toSun) > 0 ? out : -out);
        m_corners.insert(m_corners.end(), {middle - a - b, middle + a - b, middle + a + b, middle - a - b,
                                           middle + a + b, middle - a + b});
    }
}

void Shadows::AddTriangles(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4& pose = renderer.GetNode()->WorldMatrix();
    for (std::uint32_t index : mesh.indices) m_corners.emplace_back(pose * Vec4(mesh.positions[index], 1));
}

}  // namespace engine::gl
