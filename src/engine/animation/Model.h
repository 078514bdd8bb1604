#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

class MeshOutline;

/// Triangles in the space of the node that shows them (a skinned mesh: in the space its skin's inverse binds expect).
/// Import reverses each triangle along with mirroring x, so `cross(b - a, c - a)` points out of the surface. Seen from
/// outside through a left-handed camera, a triangle runs clockwise.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   ///< One per position.
    std::vector<glm::vec4> colours;   ///< One per position, linear; white when the file has none. Alpha 0 is self-lit.
    std::vector<glm::vec2> uvs;       ///< Empty when the file has none.
    std::vector<glm::u8vec4> joints;  ///< Indices into `Skin::joints`; empty for a rigid mesh.
    std::vector<glm::vec4> weights;   ///< Sum to 1; empty for a rigid mesh.
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};
};

/// A skinned vertex lands in the world at the weighted sum of `world(joints[i]) * inverseBinds[i] * position`.
struct Skin {
    std::vector<int> joints;  ///< Indices into `Model::nodes`.
    std::vector<glm::mat4> inverseBinds;
};

/// A mesh holder, bone or marker, in its rest pose relative to its parent.
struct ModelNode {
    std::string name;
    int parent = -1;  ///< Index into `Model::nodes`, always below this node's own; -1 for a root.
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1;  ///< Index into `Model::meshes`, or -1.
    int skin = -1;  ///< Index into `Model::skins`, or -1.
};

/// The contents of one binary glTF file, converted to the engine's axes. What the file holds never changes once
/// loaded; only `outlines` is filled in later, by drawing, on the main thread.
struct Model {
    /// The model at assets/models/<path>.glb, cached until `ReleaseUnused`; null when there is no such file.
    /// Throws `Error`, naming the file, when it is malformed. May be called from any thread.
    static std::shared_ptr<const Model> Load(std::string_view path);
    /// Frees the cached models that nothing holds.
    static void ReleaseUnused();

    /// Converts the bytes of a .glb file; `path` only names the result and any error.
    static Model Parse(std::string_view bytes, std::string_view path);

    /// Index of the first node of that name, or -1.
    int FindNode(std::string_view name) const;
    /// Index of the mesh shown by the node of that name, else of the mesh of that name; an empty name means the first.
    /// -1 when there is none.
    int FindMesh(std::string_view name) const;
    /// Null when the file has no clip of that name.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;

    std::string path;
    std::vector<ModelNode> nodes;  ///< Parents come before their children.
    std::vector<Mesh> meshes;
    /// The outline of each mesh, as `meshes` is indexed, once something has asked for it (see `MeshRenderer`): kept
    /// with the model, so that every renderer and scene that shows it shares one.
    mutable std::vector<std::shared_ptr<const MeshOutline>> outlines;
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<const Clip>> clips;
};

}  // namespace engine
