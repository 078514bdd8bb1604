#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/camera/Frustum.h"
#include "engine/render/camera/View.h"

namespace engine {

class MeshRenderer;
class PointLight;

/// A vertex as the mesh shaders read it (assets/shaders/mesh.glsl).
struct PackedVertex {
    PackedVertex(glm::vec3 position, glm::vec3 normal, glm::vec4 linearColor, glm::vec3 lampLight = {});

    /// Light from lamps in the form that the shaders take, 0..1.
    static glm::vec4 EncodeLamp(glm::vec3 light);

    glm::vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 color;
    glm::u8vec4 lamp;
};

/// Static meshes merged into one, in world space and with the lamps' light baked in. Its triangles are sorted into
/// chunks of neighbours, so that those in view are quickly picked out.
struct SceneryBatch {
    using Triangle = std::array<std::uint32_t, 3>;

    struct Chunk {
        std::uint32_t first;  ///< Into `triangles`.
        std::uint32_t count;
        Extent extent;
        int layer;
        bool castsShadow;
        bool isFloor;  ///< Its triangles face up, and so mostly lie behind other things.
    };

    static SceneryBatch Merge(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps);

    /// The triangles in view that face the eye, roughly from near to far, so that few pixels are shaded twice. Those of
    /// chunks for which `shadowed` holds come last; the count of the others is returned.
    std::size_t FindVisible(const View& view, std::uint32_t layerMask,
                            const std::function<bool(const Extent&)>& shadowed, std::vector<Triangle>& visible) const;
    std::vector<Triangle> FindCasters() const;

    std::vector<PackedVertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<glm::vec4> planes;  ///< One for each triangle, positive in front of it.
    std::vector<Chunk> chunks;
};

}  // namespace engine
