/*
 * Reads binary glTF into a `Model` whose x axis is mirrored, and answers lookups by name. `Load`
 * goes through a shared cache to `Parse`, which has tinygltf decode the bytes and a single-use
 * `Importer` convert the result. The importer checks the file's indices and sizes as it goes and
 * throws on a bad one; `Parse` adds the path to the message. Positions, normals, rotations, bind
 * matrices and triangle order are all mirrored, and have to stay in step with one another.
 */
#include "engine/animation/Model.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/ResourceCache.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

constexpr float kSameValue = 1e-5f;
const glm::vec4 kMirrorVector{-1, 1, 1, 1};
// Mirroring x reverses turns about y and z but not those about x, so only the y and z parts of a
// quaternion (x, y, z, w) change sign.
const glm::vec4 kMirrorRotation{1, -1, -1, 1};

// Indices come straight from the file, where -1 often means "none"; both that and one past the end
// become an error that says what was being looked up.
template <typename T>
const T& At(const std::vector<T>& items, int index, const char* what) {
    if (index < 0 || index >= std::ssize(items)) throw Error(fmt::format("no {} {}", what, index));
    return items[index];
}

template <typename T>
float ReadInteger(const unsigned char* bytes, bool normalised) {
    T value;
    // Copied rather than cast, since the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // A normalised integer is a fraction of its type's largest value: an unsigned byte of 51 reads
    // as 51 / 255 = 0.2, but as 51 when not normalised.
    return static_cast<float>(value) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float ReadNumber(const unsigned char* bytes, int type, bool normalised) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadInteger<std::int8_t>(bytes, normalised);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadInteger<std::uint8_t>(bytes, normalised);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadInteger<std::int16_t>(bytes, normalised);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadInteger<std::uint16_t>(bytes, normalised);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadInteger<std::uint32_t>(bytes, normalised);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            std::memcpy(&value, bytes, sizeof value);
            return value;
        }
    }
    throw Error("unknown number type");
}

bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(kSameValue)));
}

// Gives the corners of each triangle from `firstIndex` on the normal of its face; at a shared
// vertex the last triangle wins. A triangle without area is passed over, because normalising a
// zero vector would give NaN, and its corners keep the normal they had.
void ComputeNormals(Mesh& mesh, std::size_t firstIndex) {
    for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (face != glm::vec3(0)) mesh.normals[a] = mesh.normals[b] = mesh.normals[c] = glm::normalize(face);
    }
}

/// Turns a parsed glTF document into a `Model`, mirroring x on the way.
class Importer {
public:
    explicit Importer(const tinygltf::Model& file) : m_file(file), m_nodeIndex(file.nodes.size(), -1) {}

    // Nodes come before skins and clips, which find their joints and targets through the node
    // numbers recorded on the way. The joint check needs meshes, nodes and skins, so it comes
    // last. The model is moved out, so an importer serves for one call.
    Model Import() {
        for (const auto& mesh : m_file.meshes) m_model.meshes.push_back(ImportMesh(mesh));
        // A file that names no default scene has -1 here and gets scene 0. Nodes that this scene
        // does not reach are left out.
        for (int root : At(m_file.scenes, std::max(m_file.defaultScene, 0), "scene").nodes) ImportNode(root, -1);
        for (const auto& skin : m_file.skins) m_model.skins.push_back(ImportSkin(skin));
        for (const auto& clip : m_file.animations) m_model.clips.push_back(std::make_shared<Clip>(ImportClip(clip)));
        CheckJoints();
        return std::move(m_model);
    }

private:
    /// Every number of an accessor, element after element.
    std::vector<float> ReadNumbers(int index) const {
        const auto& accessor = At(m_file.accessors, index, "accessor");
        const auto& view = At(m_file.bufferViews, accessor.bufferView, "buffer view");
        const auto& bytes = At(m_file.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Limiting the count by the buffer's size keeps the product below from overflowing. The
        // last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at a
        // stride of 16 need 2 * 16 + 12 = 44. Refusing a count of zero also protects the division
        // in `ReadVectors` and callers that take the first or last key.
        if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() || start > bytes.size() ||
            start + (accessor.count - 1) * stride + width * size > bytes.size()) {
            throw Error(fmt::format("accessor {} does not fit its buffer", index));
        }
        std::vector<float> numbers;
        numbers.reserve(accessor.count * width);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int c = 0; c < width; ++c) {
                numbers.push_back(
                    ReadNumber(&bytes[start + i * stride + c * size], accessor.componentType, accessor.normalized));
            }
        }
        return numbers;
    }

    /// Elements widened to four numbers, with 1 for those the file lacks.
    std::vector<glm::vec4> ReadVectors(int index) const {
        const std::vector<float> numbers = ReadNumbers(index);
        std::vector<glm::vec4> vectors(m_file.accessors[index].count, glm::vec4(1));
        const std::size_t width = numbers.size() / vectors.size();
        for (std::size_t i = 0; i < vectors.size(); ++i) {
            // A texture coordinate (0.5, 0.25) becomes (0.5, 0.25, 1, 1), and a colour without
            // alpha becomes opaque. Numbers beyond the fourth are dropped.
            std::copy_n(&numbers[i * width], std::min<std::size_t>(width, 4), glm::value_ptr(vectors[i]));
        }
        return vectors;
    }

    // An absent attribute gives an empty list, so the caller's loop adds nothing and the list's
    // unchanged size shows that it was missing.
    std::vector<glm::vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<glm::vec4>{} : ReadVectors(found->second);
    }

    // Joins all primitives into one vertex list. Texture coordinates and joints may be absent, but
    // only from the whole mesh: if a primitive of 4 vertices has coordinates and the next, of 3,
    // has none, the sizes are 4 and 7 and the mesh is refused.
    Mesh ImportMesh(const tinygltf::Mesh& source) const {
        Mesh mesh;
        mesh.name = source.name;
        for (const auto& primitive : source.primitives) AppendPrimitive(primitive, mesh);
        const std::size_t count = mesh.positions.size();
        const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
        if (count == 0 || mesh.normals.size() != count || mesh.colours.size() != count || !fits(mesh.uvs) ||
            !fits(mesh.joints) || mesh.weights.size() != mesh.joints.size()) {
            throw Error(fmt::format("mesh \"{}\" has missing or uneven vertex data", mesh.name));
        }
        mesh.boundsMin = mesh.boundsMax = mesh.positions.front();
        for (const glm::vec3& position : mesh.positions) {
            mesh.boundsMin = glm::min(mesh.boundsMin, position);
            mesh.boundsMax = glm::max(mesh.boundsMax, position);
        }
        return mesh;
    }

    void AppendPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles are supported");
        const std::size_t firstVertex = mesh.positions.size();
        const std::size_t firstIndex = mesh.indices.size();
        for (const auto& v : ReadAttribute(primitive, "POSITION")) mesh.positions.emplace_back(v * kMirrorVector);
        for (const auto& v : ReadAttribute(primitive, "NORMAL")) mesh.normals.emplace_back(v * kMirrorVector);
        for (const auto& v : ReadAttribute(primitive, "COLOR_0")) mesh.colours.push_back(v);
        for (const auto& v : ReadAttribute(primitive, "TEXCOORD_0")) mesh.uvs.emplace_back(v);
        for (const auto& v : ReadAttribute(primitive, "JOINTS_0")) mesh.joints.emplace_back(v);
        for (const auto& v : ReadAttribute(primitive, "WEIGHTS_0")) {
            // Scales the weights to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). The
            // lower limit on the divisor leaves four zeros as zeros instead of dividing by zero.
            mesh.weights.push_back(v / std::max(v.x + v.y + v.z + v.w, kSameValue));
        }
        // A list still at its old size got nothing from this primitive, so its new vertices take
        // the material's colour.
        if (mesh.colours.size() == firstVertex) mesh.colours.resize(mesh.positions.size(), BaseColour(primitive));
        AppendTriangles(primitive, firstVertex, mesh);
        // Has to follow `AppendTriangles`, since the normals are worked out from the new indices.
        // The upward normal stays on vertices that no triangle with an area uses.
        if (mesh.normals.size() == firstVertex) {
            mesh.normals.resize(mesh.positions.size(), {0, 1, 0});
            ComputeNormals(mesh, firstIndex);
        }
    }

    // White without a material. The material's alpha is not used: the result is opaque.
    glm::vec4 BaseColour(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return glm::vec4(1);
        const auto& colour = At(m_file.materials, primitive.material, "material").pbrMetallicRoughness.baseColorFactor;
        return {colour.at(0), colour.at(1), colour.at(2), 1};
    }

    void AppendTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, Mesh& mesh) const {
        const auto vertexCount = static_cast<float>(mesh.positions.size() - firstVertex);
        std::vector<float> corners(static_cast<std::size_t>(vertexCount));
        // Without an index list, the vertices form triangles in the order they are stored: 0, 1,
        // 2, then 3, 4, 5.
        std::iota(corners.begin(), corners.end(), 0.0f);
        if (primitive.indices >= 0) corners = ReadNumbers(primitive.indices);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            // Mirroring turns triangles inside out, so the last two corners change places: 0, 1, 2
            // is stored as 0, 2, 1.
            for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
                // Written as a negation so that NaN, which fails every comparison, is refused too.
                if (!(corner >= 0 && corner < vertexCount)) throw Error("a triangle has no such vertex");
                // The file counts vertices within the primitive, the mesh across all of them:
                // corner 2 of a primitive that starts at vertex 4 is 6.
                mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex + static_cast<std::size_t>(corner)));
            }
        }
    }

    // Takes the pose from a matrix or from separate parts, a part that is given replacing what the
    // matrix yielded. Mirroring comes after both, so it applies once whichever form the file used.
    static void ImportPose(const tinygltf::Node& source, ModelNode& node) {
        if (source.matrix.size() == 16) {
            glm::vec3 skew;
            glm::vec4 perspective;
            glm::decompose(glm::mat4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation, node.position,
                           skew, perspective);
        }
        if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        // The file stores x, y, z, w, but the constructor takes w first.
        if (const auto& r = source.rotation; r.size() == 4) node.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
        node.position.x = -node.position.x;
        node.rotation.y = -node.rotation.y;
        node.rotation.z = -node.rotation.z;
    }

    // Adds a node and then its children, depth first, so a parent's index is always lower than its
    // children's. The number is recorded before going down, so a loop in the hierarchy meets a
    // node already numbered and throws instead of recursing for ever.
    void ImportNode(int index, int parent) {
        const auto& source = At(m_file.nodes, index, "node");
        if (m_nodeIndex[index] >= 0) throw Error(fmt::format("node \"{}\" has two parents", source.name));
        // These two calls are made only for their range checks; `CheckJoints` later indexes meshes
        // and skins without checking again.
        if (source.mesh >= 0) At(m_file.meshes, source.mesh, "mesh");
        if (source.skin >= 0) At(m_file.skins, source.skin, "skin");
        ModelNode node{.name = source.name, .parent = parent, .mesh = source.mesh, .skin = source.skin};
        ImportPose(source, node);
        m_nodeIndex[index] = static_cast<int>(m_model.nodes.size());
        m_model.nodes.push_back(std::move(node));
        for (int child : source.children) ImportNode(child, m_nodeIndex[index]);
    }

    // Translates a node number of the file into one of the model. It throws for a node outside the
    // imported scene, so it can be used only after the nodes are in.
    int ImportedIndex(int index) const {
        const int imported = At(m_nodeIndex, index, "node");
        if (imported < 0) throw Error(fmt::format("node {} is not in the scene", index));
        return imported;
    }

    Skin ImportSkin(const tinygltf::Skin& source) const {
        Skin skin;
        for (int joint : source.joints) skin.joints.push_back(ImportedIndex(joint));
        skin.inverseBinds.assign(skin.joints.size(), glm::mat4(1));
        // A skin without matrices keeps the identity for every joint.
        if (source.inverseBindMatrices < 0) return skin;
        const std::vector<float> numbers = ReadNumbers(source.inverseBindMatrices);
        if (numbers.size() < skin.joints.size() * 16) throw Error("a skin lacks bind matrices");
        glm::mat4 mirror(1);
        mirror[0][0] = -1;
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            // The matrix has to take mirrored points and give mirrored points. The right-hand
            // mirror undoes the flip, being its own inverse, and the left-hand one restores it: a
            // shift of (2, 0, 5) becomes (-2, 0, 5).
            skin.inverseBinds[i] = mirror * glm::make_mat4(&numbers[i * 16]) * mirror;
        }
        return skin;
    }

    // Works through nodes because a node is what pairs a mesh with a skin, and one mesh may be
    // used with several. All four joint numbers must exist, even where the weight is zero.
    void CheckJoints() const {
        for (const ModelNode& node : m_model.nodes) {
            if (node.mesh < 0 || node.skin < 0) continue;
            for (const glm::u8vec4& joints : m_model.meshes[node.mesh].joints) {
                if (std::max({joints.x, joints.y, joints.z, joints.w}) >= m_model.skins[node.skin].joints.size()) {
                    throw Error(fmt::format("\"{}\" is weighted to a joint its skin lacks", node.name));
                }
            }
        }
    }

    Clip ImportClip(const tinygltf::Animation& source) const {
        Clip clip;
        clip.name = source.name;
        for (const auto& channel : source.channels) {
            if (channel.target_path == "weights") continue;
            const ModelNode& node = m_model.nodes[ImportedIndex(channel.target_node)];
            Track track = ImportTrack(At(source.samplers, channel.sampler, "sampler"), channel.target_path);
            track.target = node.name;
            // Measured before tracks are shortened or dropped, so a bone that holds still from 0
            // to 2 seconds still makes the clip 2 seconds long.
            clip.length = std::max(clip.length, track.times.back());
            // A track that never leaves its first value needs one key, as sampling holds it for
            // all times. `OnlyRestatesProportions` relies on this, since it considers only tracks
            // of a single value.
            if (std::ranges::all_of(track.values, [&](const glm::vec4& v) { return Near(v, track.values.front()); })) {
                track.times.resize(1);
                track.values.resize(1);
            }
            if (!OnlyRestatesProportions(track, node)) clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    Track ImportTrack(const tinygltf::AnimationSampler& sampler, const std::string& property) const {
        Track track;
        track.times = ReadNumbers(sampler.input);
        track.curve = sampler.interpolation == "STEP" ? Track::Curve::Step : Track::Curve::Linear;
        // Stays at ones for scale, which mirroring does not alter.
        glm::vec4 mirror(1);
        if (property == "translation") {
            track.property = Track::Property::Position;
            mirror = kMirrorVector;
        } else if (property == "rotation") {
            track.property = Track::Property::Rotation;
            mirror = kMirrorRotation;
        } else {
            track.property = Track::Property::Scale;
        }
        // A spline key is a value between two tangents; we keep the value.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<glm::vec4> values = ReadVectors(sampler.output);
        if (values.size() != track.times.size() * perKey) throw Error("a track has uneven keys");
        // Integer division picks the start: 3 / 2 = 1 reads outputs 1, 4, 7 of a spline, and 1 / 2
        // = 0 reads every output otherwise.
        for (std::size_t i = perKey / 2; i < values.size(); i += perKey) track.values.push_back(values[i] * mirror);
        return track;
    }

    /// Exporters key every bone's rest position and scale. Leaving those out lets figures of other builds share a clip.
    static bool OnlyRestatesProportions(const Track& track, const ModelNode& node) {
        if (track.values.size() > 1 || track.property == Track::Property::Rotation) return false;
        // Both sides are already mirrored, and the 1 matches the fourth number that `ReadVectors`
        // fills in.
        return Near(track.values[0], {track.property == Track::Property::Position ? node.position : node.scale, 1});
    }

    const tinygltf::Model& m_file;
    std::vector<int> m_nodeIndex;  ///< From the file's node numbers to the model's.
    Model m_model;
};

// Gives the first item of that name, or -1; later items with the same name cannot be found this
// way.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// One cache for both `Load` and `ReleaseUnused`, created at first use.
ResourceCache<Model>& Cache() {
    static ResourceCache<Model> cache;
    return cache;
}

}  // namespace

void Model::ReleaseUnused() {
    Cache().ReleaseUnused();
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    return Cache().Get(path, [path]() -> std::shared_ptr<const Model> {
        // A missing file gives null, while one that is there but cannot be parsed throws.
        const std::optional<std::string> bytes = Resources::Read(Resources::kModel, path);
        return bytes ? std::make_shared<Model>(Parse(*bytes, path)) : nullptr;
    });
}

Model Model::Parse(std::string_view bytes, std::string_view path) {
    try {
        tinygltf::Model file;
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size()))) {
            throw Error(error);
        }
        Model model = Importer(file).Import();
        model.path = path;
        return model;
    } catch (const std::exception& error) {
        throw Error(fmt::format("models/{}.glb: {}", path, error.what()));
    }
}

int Model::FindNode(std::string_view name) const {
    return IndexByName(nodes, name);
}

// An empty name means the first mesh. Otherwise a node's name comes before a mesh's: if both are
// called "door", the mesh that the node carries is returned. A node without a mesh does not count,
// and the search goes on among the meshes.
int Model::FindMesh(std::string_view name) const {
    if (name.empty()) return meshes.empty() ? -1 : 0;
    const int node = FindNode(name);
    return node >= 0 && nodes[node].mesh >= 0 ? nodes[node].mesh : IndexByName(meshes, name);
}

std::shared_ptr<const Clip> Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace engine
