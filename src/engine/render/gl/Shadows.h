#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/SceneryPass.h"
#include "engine/render/scenery/Environment.h"

namespace engine::gl {

/// The sun's two shadow maps. The scenery's is fine, and drawn once. That of things that move is drawn every frame,
/// in one call, from boxes that stand in for limbs and small props; only scenery receives it.
class Shadows {
public:
    /// Leaves both maps bound to their units.
    explicit Shadows(Device& device);

    /// The maps start tiny and clear, which shortens the launch. This gives them their size, and leaves another target
    /// bound.
    void Enlarge();

    /// Turns the maps to the sun. True when they moved, so that the scenery must be drawn again.
    bool Aim(const Atmosphere& atmosphere);
    /// From the world to map coordinates and depth, each 0..1.
    const glm::mat4& WorldToMap() const { return m_worldToMap; }
    /// Of the scenery's map, in metres.
    float TexelSize() const { return m_texelSize; }
    static float MovingTexelShare();
    /// Whether the shadows of things that move, as last drawn, may fall on any part of `extent`.
    bool MayShadow(const Extent& extent) const;

    // Both need the view block to hold `WorldToMap`, and leave another target bound.
    void DrawScenery(SceneryPass& scenery);
    void DrawMoving(std::span<const PosedMesh> meshes);
    /// Draws nothing into either map, so that the driver compiles each way. Only while the scenery is empty, as it
    /// clears the scenery's map.
    void Rehearse(SceneryPass& scenery);

private:
    struct Map {
        Map(int size, Unit unit);

        Texture depth;
        Object framebuffer{Object::Kind::Framebuffer};
    };

    /// Clears the texels from `cleared`'s xy up to its zw.
    void Begin(const Map& map, const glm::ivec4& cleared);
    /// The cells of the moving map that hold the texels covered by `corners`, with a margin, as for `Begin`.
    glm::ivec4 CellsCovered(std::span<const glm::vec3> corners) const;
    void AddBox(const glm::mat4& box);
    void AddTriangles(const MeshRenderer& renderer);

    Device& m_device;
    int m_scenerySize;
    Program m_program{"shadow"};
    Map m_scenery;
    Map m_moving;
    VertexLayout m_layout;
    Buffer m_buffer{Buffer::Use::Vertices};
    std::vector<glm::vec3> m_corners;
    glm::mat4 m_worldToMap{0};
    glm::vec3 m_toSun{0, 1, 0};
    float m_texelSize = 0;
    /// The part of the moving map that holds shadows, as for `Begin`.
    glm::ivec4 m_movingDrawn{0};
    /// Row by row, whether any shadow was drawn in each cell of the moving map.
    std::vector<bool> m_shadowedCells;
};

}  // namespace engine::gl
