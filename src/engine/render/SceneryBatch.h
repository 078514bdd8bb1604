#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/Frustum.h"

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
/// chunks of neighbours, so that what a camera sees is a few long runs of indices.
struct SceneryBatch {
    struct Chunk {
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        Extent extent;
        int layer;
        bool castsShadow;
    };

    static SceneryBatch Merge(std::span<MeshRenderer* const> renderers, std::span<PointLight* const> lamps);

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;
};

}  // namespace engine
