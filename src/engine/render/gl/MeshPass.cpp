/*
 * Draws posed meshes with OpenGL, several copies in one call where they allow it. `Pose` places a
 * renderer's mesh or bones in the world and finds its bounds; `DrawSolid` or `Draw` then takes the
 * result to `DrawCopies`, which sets the material, fills the shared instance buffer and draws.
 * Both ways go through `Upload`, which copies a mesh to the driver on first use and keeps it while
 * its model lives. `PlanUploads` and `Rehearsals` supply steps that do the uploads and first draws
 * ahead of time.
 */
#include "engine/render/gl/MeshPass.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/animation/Model.h"
#include "engine/base/Log.h"
#include "engine/platform/Preload.h"
#include "engine/platform/Resources.h"
#include "engine/render/Roster.h"
#include "engine/render/images/Colors.h"
#include "engine/render/scenery/Environment.h"
#include "engine/render/scenery/SceneryBatch.h"
#include "engine/render/world/Facing.h"
#include "engine/scene/Node.h"

namespace engine::gl {
namespace {

using Shading = Material::Shading;

constexpr std::size_t kMostBones = 72;  ///< As in assets/shaders/mesh.glsl.
constexpr Extent kCube{Vec3(-1), Vec3(1)};

struct Vertex {
    PackedVertex packed;
    Vec2 uv;
    glm::u8vec4 joints;
    Vec4 weights;
};

// What may differ between copies within one draw call. `rows` holds the top three rows of the
// world matrix; the fourth is always (0, 0, 0, 1) for a placement without perspective, so it is
// not sent.
struct Instance {
    Vec4 lamp;
    Vec4 tint;
    Vec4 glow;
    Vec4 rows[3];
};

// Normals and colours must be as many as the positions, and so must the weights once there are
// joints. Missing texture coordinates, joints and weights become zeros, so that one layout serves
// every mesh.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.positions.size());
    const bool skinned = !mesh.joints.empty();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices.push_back({{mesh.positions[i], mesh.normals[i], mesh.colours[i]},
                            mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i],
                            skinned ? mesh.joints[i] : glm::u8vec4(0),
                            skinned ? mesh.weights[i] : Vec4(0)});
    }
    return vertices;
}

// Plane i belongs to the triangle whose corners are indices 3i to 3i + 2; `FindFacing` counts on
// that. Indices left over at the end are ignored: 7 of them give 2 planes.
std::vector<Vec4> FindPlanes(const Mesh& mesh) {
    std::vector<Vec4> planes;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](int number) { return mesh.positions[mesh.indices[i + number]]; };
        planes.push_back(PlaneThrough(corner(0), corner(1), corner(2)));
    }
    return planes;
}

void FeedVertices(VertexLayout& layout) {
    layout.Feed(Attribute::Position, Format::Float3, sizeof(Vertex), offsetof(Vertex, packed.position));
    layout.Feed(Attribute::Normal, Format::SignedUnitBytes, sizeof(Vertex), offsetof(Vertex, packed.normal));
    layout.Feed(Attribute::Color, Format::UnitBytes, sizeof(Vertex), offsetof(Vertex, packed.color));
    layout.Feed(Attribute::Uv, Format::Float2, sizeof(Vertex), offsetof(Vertex, uv));
    layout.Feed(Attribute::Joints, Format::Bytes, sizeof(Vertex), offsetof(Vertex, joints));
    layout.Feed(Attribute::Weights, Format::Float4, sizeof(Vertex), offsetof(Vertex, weights));
}

// The attributes are listed in the order of the fields of `Instance`, each a `Vec4` of 16 bytes:
// lamp at 0, tint at 16, glow at 32 and the rows at 48, 64 and 80. Change both together.
void FeedInstances(VertexLayout& layout) {
    std::size_t offset = 0;
    for (Attribute attribute :
         {Attribute::Lamp, Attribute::Tint, Attribute::Glow, Attribute::Row0, Attribute::Row1, Attribute::Row2}) {
        layout.Feed(attribute, Format::Float4, sizeof(Instance), offset, true);
        offset += sizeof(Vec4);
    }
}

// Lamps are summed once, at the centre of the posed bounds, so the extent must have been found by
// `Pose` first. The tint's alpha counts only for see-through materials; others get 1.
Instance MakeInstance(const PosedMesh& mesh) {
    const MeshRenderer& renderer = *mesh.renderer;
    Vec3 light{0};
    for (const PointLight* lamp : Roster<PointLight>().Items()) light += lamp->LightAt(mesh.extent.Center(), kZero);
    const Mat4 rows = glm::transpose(renderer.GetNode()->WorldMatrix());
    const Material& material = renderer.GetMaterial();
    return {PackedVertex::EncodeLamp(light),
            {LinearLight(renderer.Tint()), material.IsSeeThrough() ? renderer.Tint().a : 1},
            {LinearLight(material.glow) * material.glow.a, material.rim},
            {rows[0], rows[1], rows[2]}};
}

// A negative determinant means that the scale flips the mesh, which reverses the winding of its
// triangles on the screen.
bool IsMirrored(const PosedMesh& mesh) {
    return glm::determinant(glm::mat3(mesh.renderer->GetNode()->WorldMatrix())) < 0;
}

/// Whether both can be drawn by one call.
bool AreCopies(const PosedMesh& a, const PosedMesh& b) {
    // Bones and textures are set per call, not per instance, and a mirrored copy needs another
    // culling state, so such meshes go alone.
    const auto isPlain = [](const PosedMesh& mesh) {
        return mesh.bones.empty() && mesh.renderer->GetMaterial().shading == Shading::Lit && !IsMirrored(mesh);
    };
    return a.renderer->GetMesh() == b.renderer->GetMesh() && isPlain(a) && isPlain(b);
}

// Maps the cube from -1 to 1 onto the box. For a box from (0, 0, 0) to (4, 2, 2), the corner (1,
// 1, 1) is scaled by (2, 1, 1) and moved by (2, 1, 1) to (4, 2, 2).
Mat4 CubeTo(const Extent& extent) {
    return glm::scale(glm::translate(Mat4(1), extent.Center()), extent.HalfSize());
}

}  // namespace

MeshPass::MeshPass(Device& device, SpriteTextures& sprites)
    : m_device(device),
      m_sprites(sprites),
      m_lit("lit", {device.IsSoftware() ? "SOFTWARE" : ""}),
      m_litSkinned("lit", {"SKINNED", device.IsSoftware() ? "SOFTWARE" : ""}) {}

std::vector<MeshPass::Part> MeshPass::FindParts(const Mesh& mesh, const Skin* skin) {
    if (!skin) return {{0, CubeTo({mesh.boundsMin, mesh.boundsMax})}};

    // Each vertex counts towards the bone that holds it most, measured along that bone's own axes.
    std::vector<Extent> extents(skin->joints.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const float* weights = &mesh.weights[i].x;
        // Weights of (0.2, 0.5, 0.3, 0) choose the second entry of the vertex's joints; the first
        // of equal weights wins.
        const std::size_t bone = mesh.joints[i][std::max_element(weights, weights + 4) - weights];
        // A joint number beyond the skin's bones is passed over, as it has no box to widen.
        if (bone < extents.size()) extents[bone].Include(skin->inverseBinds[bone] * Vec4(mesh.positions[i], 1));
    }
    // Each box is carried back from its bone's axes to the mesh's own space, which is where the
    // matrices used in `Pose` start from. Bones that hold no vertex get no part.
    std::vector<Part> parts;
    for (std::size_t bone = 0; bone < extents.size(); ++bone) {
        if (!extents[bone].IsEmpty())
            parts.push_back({bone, glm::inverse(skin->inverseBinds[bone]) * CubeTo(extents[bone])});
    }
    return parts;
}

// Meshes are known by address, and an address may be used again once its model is gone. An entry
// therefore counts only while its model lives; otherwise it is dropped and the mesh is uploaded
// afresh.
MeshPass::Uploaded& MeshPass::Upload(const std::shared_ptr<const Model>& model, const Mesh& mesh, const Skin* skin) {
    const auto known = m_uploaded.find(&mesh);
    if (known != m_uploaded.end() && !known->second.source.expired()) return known->second;

    // Clears out every dead entry, including one at this very address, so that the next line
    // starts from an empty one.
    std::erase_if(m_uploaded, [](const auto& entry) { return entry.second.source.expired(); });
    Uploaded& uploaded = m_uploaded[&mesh];
    ++m_uploadCount;
    uploaded.source = model;
    if (skin && skin->joints.size() > kMostBones) {
        LogError(fmt::format("{} in {} has more bones than can be drawn", mesh.name, model->path));
    }
    uploaded.parts = FindParts(mesh, skin);
    // Planes are in the mesh's resting shape, which bones would bend, so skinned meshes have none
    // and are drawn whole.
    if (!skin) uploaded.planes = FindPlanes(mesh);
    // The order matters. The layout is bound first, so that it records the index buffer; filling
    // the vertices leaves their buffer bound for `FeedVertices`, and the instance buffer must be
    // bound before `FeedInstances`.
    uploaded.layout.Bind();
    uploaded.indices.Fill(mesh.indices);
    uploaded.vertices.Fill(Interleave(mesh));
    FeedVertices(uploaded.layout);
    m_instances.Bind();
    FeedInstances(uploaded.layout);
    return uploaded;
}

// Adds one step per model, which uploads all its meshes when it runs. A model that fails to load
// is skipped.
void MeshPass::PlanUploads(Preload& preload) {
    for (const std::string& path : Resources::List(Resources::kModel)) {
        if (path.starts_with("scenery/")) continue;  // Merged into one batch with its scene.
        preload.Add(Resources::Describe(Resources::kModel, path), [this, path] {
            const std::shared_ptr<const Model> model = Model::Load(path);
            if (!model) return;
            for (std::size_t i = 0; i < model->meshes.size(); ++i) {
                Upload(model, model->meshes[i], MeshRenderer::SkinOf(*model, static_cast<int>(i)));
            }
        });
    }
}

// Returns 12 steps: three kinds of shading, with and without bones, with and without culling. Each
// draws once, so that the driver meets the program and state before play; the unculled ones stand
// for mirrored meshes.
std::vector<std::function<void()>> MeshPass::Rehearsals() {
    // One triangle that collapses to a point, as its copy's rows are all zero.
    auto model = std::make_shared<Model>();
    Mesh& mesh = model->meshes.emplace_back();
    mesh.positions = mesh.normals = std::vector<Vec3>(3, Vec3(0));
    mesh.colours = std::vector<Vec4>(3, Vec4(1));
    mesh.indices = {0, 1, 2};
    mesh.joints = std::vector<glm::u8vec4>(3, glm::u8vec4(0));
    mesh.weights = std::vector<Vec4>(3, Vec4(1, 0, 0, 0));

    std::vector<std::function<void()>> steps;
    const auto add = [&](Shading shading, bool skinned, Depth depth, bool cull) {
        // The step holds its own share of the model, which keeps the address and the upload valid
        // until the last step is gone.
        steps.push_back([=, this] {
            const Program& program = ProgramFor(shading, skinned);
            program.Use();
            m_device.SetState(depth, depth == Depth::Test, cull);
            Upload(model, model->meshes.front(), nullptr).layout.Bind();
            m_instances.Fill(std::vector<Instance>(1, Instance{}));
            m_device.DrawIndexed(0, 3);
        });
    };
    for (bool skinned : {false, true}) {
        for (bool cull : {true, false}) {
            add(Shading::Lit, skinned, Depth::TestAndWrite, cull);
            add(Shading::Unlit, skinned, Depth::TestAndWrite, cull);
            add(Shading::Alpha, skinned, Depth::Test, cull);
        }
    }
    return steps;
}

// A mesh without bones has a single part, placed by the node's world matrix. With bones, each part
// follows its own bone. The extent encloses all the boxes, so it is somewhat larger than the mesh.
PosedMesh MeshPass::Pose(MeshRenderer& renderer) {
    PosedMesh posed;
    posed.renderer = &renderer;
    renderer.PoseBones(posed.bones);
    for (const Part& part : Upload(renderer).parts) {
        const Mat4& pose = posed.bones.empty() ? renderer.GetNode()->WorldMatrix() : posed.bones[part.bone];
        posed.extent.Include(kCube.Transformed(posed.boxes.emplace_back(pose * part.box)));
    }
    return posed;
}

// Sorting brings equal meshes together, those with bones first. Plain meshes in the order A, B, A
// become A, A, B and take two calls. A run has at least one mesh, since the search starts behind
// its first.
void MeshPass::DrawSolid(std::vector<const PosedMesh*> meshes, const View& view) {
    std::ranges::stable_sort(
        meshes, {}, [](const PosedMesh* mesh) { return std::pair(mesh->bones.empty(), mesh->renderer->GetMesh()); });
    for (auto run = meshes.begin(); run != meshes.end();) {
        const auto end = std::find_if_not(run + 1, meshes.end(), [&](auto* mesh) { return AreCopies(**run, *mesh); });
        DrawCopies({run, end}, view);
        run = end;
    }
}

void MeshPass::Draw(const PosedMesh& mesh, const View& view) {
    DrawCopies(std::array{&mesh}, view);
}

// `copies` must not be empty, and the first one decides the mesh, material and state for all. With
// more than one, they must satisfy `AreCopies`.
void MeshPass::DrawCopies(std::span<const PosedMesh* const> copies, const View& view) {
    std::vector<Instance> instances;
    for (const PosedMesh* copy : copies) instances.push_back(MakeInstance(*copy));
    const MeshRenderer& renderer = *copies.front()->renderer;
    UseMaterial(*copies.front());
    Uploaded& uploaded = Upload(renderer);
    uploaded.layout.Bind();
    m_instances.Fill(instances);
    if (uploaded.planes.empty()) return m_device.DrawIndexed(0, renderer.GetMesh()->indices.size(), copies.size());

    FindFacing(copies, uploaded, view);
    // Replaces the mesh's full list of indices, which stays replaced after the draw. Every later
    // draw must therefore fill it again for its own view.
    uploaded.indices.Fill(m_facing);
    m_device.DrawIndexed(0, m_facing.size(), copies.size());
}

// Works in the mesh's own space, so the planes never need moving; each copy brings the viewpoint
// there instead. All copies share one list of indices, so a triangle is dropped only if it faces
// away in every copy. For the plane (0, 1, 0, -2), an eye at height 5 gives 3 and keeps the
// triangle, while eyes at height 1 give -1.
void MeshPass::FindFacing(std::span<const PosedMesh* const> copies, const Uploaded& uploaded, const View& view) {
    std::vector<Vec4> eyes;
    for (const PosedMesh* copy : copies) {
        eyes.push_back(glm::inverse(copy->renderer->GetNode()->WorldMatrix()) * Viewpoint(view));
    }
    const std::vector<std::uint32_t>& indices = copies.front()->renderer->GetMesh()->indices;
    m_facing.clear();
    for (std::size_t i = 0; i < uploaded.planes.size(); ++i) {
        // The eye has no place in the space of a flattened copy, whose triangles are therefore all kept.
        if (std::ranges::all_of(eyes, [&](const Vec4& eye) { return glm::dot(uploaded.planes[i], eye) <= 0; }))
            continue;
        for (int corner = 0; corner < 3; ++corner) m_facing.push_back(indices[3 * i + corner]);
    }
}

void MeshPass::UseMaterial(const PosedMesh& mesh) {
    const Material& material = mesh.renderer->GetMaterial();
    const bool seeThrough = material.IsSeeThrough();
    // See-through surfaces blend and write no depth, so they do not hide what is drawn behind them
    // later. Culling is off for mirrored meshes, whose front faces would otherwise be the ones
    // removed.
    m_device.SetState(seeThrough ? Depth::Test : Depth::TestAndWrite, seeThrough, !IsMirrored(mesh));

    const bool skinned = !mesh.bones.empty();
    const Program& program = ProgramFor(material.shading, skinned);
    program.Use();
    if (material.shading != Shading::Lit) {
        m_sprites.Tiling(material.texture.get()).texture->Bind(Unit::Picture);
        program.Set("uvTransform", Vec4(material.tiling.scale, material.tiling.offset));
        program.Set("cover", material.shading == Shading::Additive ? 0.f : 1.f);
    }
    if (skinned) {
        std::vector<Vec4> rows;
        // Sends three rows per bone, as for an instance, and at most the number of bones that the
        // shader has room for: of 80 bones the first 72 go, as 216 vectors.
        for (const Mat4& bone : std::span(mesh.bones).first(std::min(mesh.bones.size(), kMostBones))) {
            const Mat4 turned = glm::transpose(bone);
            rows.insert(rows.end(), {turned[0], turned[1], turned[2]});
        }
        program.Set("bones", rows);
    }
}

// Every shading but `Lit` shares the unlit programs; `UseMaterial` tells them apart by uniforms
// and state.
const Program& MeshPass::ProgramFor(Shading shading, bool skinned) const {
    if (shading == Shading::Lit) return skinned ? m_litSkinned : m_lit;
    return skinned ? m_unlitSkinned : m_unlit;
}

}  // namespace engine::gl
