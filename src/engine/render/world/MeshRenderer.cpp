/*
 * Ties one mesh of a loaded model to a scene node and works out where it lies in the world and on
 * the screen. Choosing a mesh settles its skin at once, while the bones' nodes and the outline are
 * found on first need and forgotten when the mesh changes. PoseBones makes a matrix for each bone,
 * and ScreenBox hands these to the outline together with the node's own matrix, which serves where
 * there is no skin.
 */
#include "engine/render/world/MeshRenderer.h"

#include <fmt/format.h>

#include "engine/animation/Model.h"
#include "engine/platform/Resources.h"
#include "engine/render/world/MeshOutline.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

template <class Member>
auto MaterialField(Member Material::*member) {
    return [member](MeshRenderer& self, const Value& json, const FieldContext& context) {
        ReadField(json, self.GetMaterial().*member, context);
    };
}

void ReadShading(MeshRenderer& self, const Value& json, const FieldContext&) {
    constexpr std::string_view kNames[] = {"lit", "unlit", "alpha", "additive"};
    const auto found = std::ranges::find(kNames, json.AsText());
    if (found == std::end(kNames)) throw Error("unknown choice " + json.Dump());
    // The place in `kNames` becomes the enum's value, so both must keep the same order: "alpha" is
    // at 2, as is Shading::Alpha.
    self.GetMaterial().shading = static_cast<Material::Shading>(found - kNames);
}

/// The outline of a mesh of `model`, built the first time that anything asks and kept by the model.
std::shared_ptr<const MeshOutline> OutlineOf(const Model& model, const Mesh& mesh, std::size_t bones) {
    // Works only for a mesh that is an element of this model's own `meshes`, not for a copy.
    const std::size_t index = &mesh - model.meshes.data();
    if (model.outlines.size() < model.meshes.size()) model.outlines.resize(model.meshes.size());
    std::shared_ptr<const MeshOutline>& outline = model.outlines.at(index);
    if (!outline) outline = std::make_shared<MeshOutline>(mesh, bones);
    return outline;
}

}  // namespace

void MeshRenderer::Describe(ComponentType<MeshRenderer>& type) {
    type.Inherit<Renderer>();
    type.Field("model", &MeshRenderer::SetModelField);
    type.Field("mesh", &MeshRenderer::SetMeshField);
    type.Field("shading", ReadShading);
    type.Field("glow", MaterialField(&Material::glow));
    type.Field("rim", MaterialField(&Material::rim));
    type.Field("texture", MaterialField(&Material::texture));
    type.Field("castsShadow", MaterialField(&Material::castsShadow));
}

void MeshRenderer::SetModelField(const std::string& path) {
    std::shared_ptr<const Model> model = Model::Load(path);
    if (!model) throw Error("missing " + Resources::Describe(Resources::kModel, path));
    m_model = std::move(model);
    SetMeshField(m_meshName);
}

void MeshRenderer::SetMeshField(const std::string& name) {
    m_meshName = name;
    // Model and mesh may be given in either order: without a model the name is only kept, and
    // SetModelField looks it up later.
    if (!m_model) return;
    const int index = m_model->FindMesh(name);
    if (index < 0) throw Error(fmt::format("the model {} has no mesh \"{}\"", m_model->path, name));
    SelectMesh(index);
}

void MeshRenderer::SelectMesh(int index) {
    m_mesh = &m_model->meshes[index];
    m_skin = SkinOf(*m_model, index);
    m_bones.clear();
    m_outline.reset();
}

const Skin* MeshRenderer::SkinOf(const Model& model, int mesh) {
    // A mesh does not record its skin, so the first node that holds the mesh decides.
    const auto holder = std::ranges::find(model.nodes, mesh, &ModelNode::mesh);
    const bool skinned = holder != model.nodes.end() && holder->skin >= 0 && !model.meshes[mesh].joints.empty();
    return skinned ? &model.skins[holder->skin] : nullptr;
}

void MeshRenderer::CopyFrom(const MeshRenderer& other) {
    m_model = other.m_model;
    m_meshName = other.m_meshName;
    m_mesh = other.m_mesh;
    m_skin = other.m_skin;
    // Bones are nodes found around the renderer's own node, so the other's would pose this mesh by
    // the wrong skeleton; PoseBones finds them anew. The outline depends on the mesh alone and can
    // be shared.
    m_bones.clear();
    m_outline = other.m_outline;
    m_material = other.m_material;
    SetTint(other.Tint());
}

bool MeshRenderer::IsScenery() const {
    return m_mesh && !m_skin && GetNode()->IsStatic() && m_material.shading == Material::Shading::Lit;
}

void MeshRenderer::FindBones() {
    const std::string& firstName = m_model->nodes[m_skin->joints.front()].name;
    const Node* root = GetNode();
    while (root->Parent() && !root->FindDescendant(firstName)) root = root->Parent();
    // A name that is not found still takes its place in the list, which keeps `m_bones` in step
    // with the skin's joints and `inverseBinds`.
    for (int joint : m_skin->joints) m_bones.emplace_back(root->FindDescendant(m_model->nodes[joint].name));
}

void MeshRenderer::PoseBones(std::vector<Mat4>& matrices) {
    matrices.clear();
    if (!m_skin || m_skin->joints.empty()) return;
    if (m_bones.empty()) FindBones();
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const Node* bone = m_bones[i];
        // The inverse bind matrix acts first and takes a vertex into the bone's space, from where
        // the bone's node carries it into the world.
        matrices.push_back(bone ? bone->WorldMatrix() * m_skin->inverseBinds[i] : GetNode()->WorldMatrix());
    }
}

void MeshRenderer::PrepareOutline() {
    if (m_mesh && !m_outline) m_outline = OutlineOf(*m_model, *m_mesh, m_skin ? m_skin->joints.size() : 0);
}

std::optional<Box> MeshRenderer::ScreenBox(const Camera& camera) {
    if (!m_mesh) return std::nullopt;
    PrepareOutline();
    std::vector<Mat4> bones;
    PoseBones(bones);
    return m_outline->ScreenBox(bones, GetNode()->WorldMatrix(), camera);
}

std::optional<Box> MeshRenderer::ScreenBox(const Camera& camera, const Mat4& world) {
    if (!m_mesh) return std::nullopt;
    PrepareOutline();
    return m_outline->ScreenBox({}, world, camera);
}

}  // namespace engine
