#include "engine/render/gl/Shadows.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/Model.h"
#include "engine/scene/Node.h"

namespace engine::gl {
namespace {

constexpr int kSceneryMapSize = 4096;
/// The software renderer fetches one texel pair of each map for a pixel rather than four: the finer map would only
/// add memory that each fetch has to wait for.
constexpr int kSoftwareSceneryMapSize = 2048;
constexpr int kMovingMapSize = 2048;
constexpr int kEmptyMapSize = 4;
/// Shadows are received from this far below the shadowed square to this far above it.
constexpr float kBelow = 3;
constexpr float kAbove = 14;
/// A box is shrunk to this, since what it stands in for does not fill its corners.
constexpr float kBoxFill = 0.88f;
/// A rigid mesh that reaches further than this from its centre casts its true outline.
constexpr float kLargestBox = 1.3f;
/// The moving map is cut into this many cells along each side, to note where shadows were drawn.
constexpr int kCells = 64;
/// Texels of room round a shadow for the maps' filtering and for the offset along the normal.
constexpr int kMargin = 4;

/// The texels whose centres lie within `corners` (in map coordinates), and one more all round.
glm::ivec4 TexelsCovered(std::span<const Vec3> corners, const Mat4& worldToMap, int size) {
    if (corners.empty()) return glm::ivec4(0);
    glm::vec2 low(1), high(0);
    for (const Vec3& corner : corners) {
        const glm::vec2 place(worldToMap * Vec4(corner, 1));
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low * float(size))) - 1, 0, size);
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high * float(size))) + 1, 0, size);
    return {first, last};
}

bool IsEmpty(const glm::ivec4& texels) {
    return texels.x >= texels.z || texels.y >= texels.w;
}

glm::ivec4 Joined(const glm::ivec4& a, const glm::ivec4& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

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
    : m_device(device),
      m_scenerySize(device.IsSoftware() ? kSoftwareSceneryMapSize : kSceneryMapSize),
      m_scenery(kEmptyMapSize, Unit::SceneryShadows),
      m_moving(kEmptyMapSize, Unit::MovingShadows) {
    m_layout.Bind();
    m_buffer.Bind();
    m_layout.Feed(Attribute::Position, Format::Float3, sizeof(Vec3), 0);
}

void Shadows::Enlarge() {
    if (m_scenery.depth.Size().x == m_scenerySize) return;
    m_scenery = Map(m_scenerySize, Unit::SceneryShadows);
    m_moving = Map(kMovingMapSize, Unit::MovingShadows);
    m_movingDrawn = glm::ivec4(0);
}

float Shadows::MovingTexelShare() {
    return 1.f / kMovingMapSize;
}

glm::ivec4 Shadows::CellsCovered(std::span<const Vec3> corners) const {
    const int size = m_moving.depth.Size().x;
    const glm::ivec4 texels = TexelsCovered(corners, m_worldToMap, size);
    if (IsEmpty(texels)) return texels;
    const glm::ivec4 cells = (glm::clamp(texels + glm::ivec4(-kMargin, -kMargin, kMargin, kMargin), 0, size) * kCells +
                              glm::ivec4(0, 0, size - 1, size - 1)) /
                             size;
    return glm::clamp(cells, 0, kCells);
}

bool Shadows::MayShadow(const Extent& extent) const {
    if (IsEmpty(m_movingDrawn)) return false;
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = glm::mix(extent.low, extent.high, glm::bvec3(i & 1, i & 2, i & 4));
    const glm::ivec4 cells = CellsCovered(corners);
    for (int y = cells.y; y < cells.w; ++y) {
        for (int x = cells.x; x < cells.z; ++x) {
            if (m_shadowedCells[y * kCells + x]) return true;
        }
    }
    return false;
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
    m_texelSize = std::max(size.x, size.y) / m_scenerySize;
    return std::exchange(m_worldToMap, worldToMap) != worldToMap;
}

void Shadows::Begin(const Map& map, const glm::ivec4& cleared) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.Id());
    m_device.SetState(Depth::TestAndWrite, false, false);
    const int size = map.depth.Size().x;
    glViewport(0, 0, size, size);
    glEnable(GL_SCISSOR_TEST);
    if (!IsEmpty(cleared)) {
        glScissor(cleared.x, cleared.y, cleared.z - cleared.x, cleared.w - cleared.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The outermost texels stay clear, so that everything beyond the map is in the sun.
    glScissor(1, 1, size - 2, size - 2);
    m_program.Use();
}

void Shadows::DrawScenery(SceneryPass& scenery) {
    Begin(m_scenery, glm::ivec4(0, 0, m_scenery.depth.Size()));
    m_device.OffsetDepth(true);
    scenery.DrawCasters();
    m_device.OffsetDepth(false);
    glDisable(GL_SCISSOR_TEST);
}

void Shadows::DrawMoving(std::span<const PosedMesh> meshes) {
    m_corners.clear();
    m_shadowedCells.assign(kCells * kCells, false);
    for (const PosedMesh& mesh : meshes) {
        const Material& material = mesh.renderer->GetMaterial();
        if (!material.castsShadow || material.shading != Material::Shading::Lit) continue;
        const std::size_t first = m_corners.size();
        if (mesh.bones.empty() && Length(mesh.extent.HalfSize()) > kLargestBox) {
            AddTriangles(*mesh.renderer);
        } else {
            for (const Mat4& box : mesh.boxes) AddBox(box);
        }
        // A shadow falls where its caster lies on the map.
        const glm::ivec4 cells = CellsCovered(std::span(m_corners).subspan(first));
        for (int y = cells.y; y < cells.w; ++y) {
            for (int x = cells.x; x < cells.z; ++x) m_shadowedCells[y * kCells + x] = true;
        }
    }

    // Only what was drawn last time needs clearing: the rest of the map has stayed clear.
    const glm::ivec4 drawn = TexelsCovered(m_corners, m_worldToMap, m_moving.depth.Size().x);
    Begin(m_moving, Joined(std::exchange(m_movingDrawn, drawn), drawn));
    if (!m_corners.empty()) {
        m_layout.Bind();
        m_buffer.Fill(m_corners);
        m_device.Draw(0, m_corners.size());
    }
    glDisable(GL_SCISSOR_TEST);
}

void Shadows::Rehearse(SceneryPass& scenery) {
    if (!scenery.IsEmpty()) return;
    Begin(m_scenery, glm::ivec4(0, 0, m_scenery.depth.Size()));
    m_device.OffsetDepth(true);
    scenery.DrawNothing();
    m_device.OffsetDepth(false);

    // Both ways of clearing the map that moves: all of it, and a part.
    Begin(m_moving, glm::ivec4(0, 0, m_moving.depth.Size()));
    Begin(m_moving, glm::ivec4(1, 1, 2, 2));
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
