#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/render/world/Quad.h"
#include "engine/render/world/Renderer.h"
#include "engine/ui/Box.h"

namespace engine {

struct Mesh;
struct Model;
struct Skin;
class Camera;
class MeshOutline;

struct Material {
    enum class Shading { Lit, Unlit, Alpha, Additive };

    Shading shading = Shading::Lit;
    Color glow{0, 0, 0, 1};  ///< Light of its own, for hit flashes and shields.
    float rim = 1;           ///< How much rim light and gloss lift it off the backdrop. Static scenery gets none.
    SpriteRef texture;       ///< Not used by `Lit`.
    Tiling tiling;
    bool castsShadow = true;

    bool IsSeeThrough() const { return shading == Shading::Alpha || shading == Shading::Additive; }
};

/// Shows one mesh of a model. A skinned mesh follows the nodes that bear its bones' names, under the nearest ancestor
/// that has them. On a static node a lit mesh is merged into the scenery, and later changes to it do not show.
class MeshRenderer : public Renderer {
public:
    static void Describe(ComponentType<MeshRenderer>& type);

    /// Takes the other's mesh, material and tint.
    void CopyFrom(const MeshRenderer& other);

    /// Both null until a model is given. The mesh lives as long as the model.
    const std::shared_ptr<const Model>& GetModel() const { return m_model; }
    const Mesh* GetMesh() const { return m_mesh; }
    /// Null for a rigid mesh.
    const Skin* GetSkin() const { return m_skin; }
    bool IsSkinned() const { return m_skin != nullptr; }
    /// Whether it is merged with the other static meshes.
    bool IsScenery() const;
    Material& GetMaterial() { return m_material; }
    const Material& GetMaterial() const { return m_material; }

    /// The skin that bends that mesh of the model wherever it is shown; null for a rigid one.
    static const Skin* SkinOf(const Model& model, int mesh);

    /// For each bone of the skin, from the mesh's space to the world. A missing bone leaves its part at rest.
    void PoseBones(std::vector<Mat4>& matrices);
    /// The box round its vertices as they lie now that `camera` sees ahead of it, in window pixels; none where it has
    /// no mesh or no vertex lies ahead. It weighs only the vertices that can lie outermost, found on first use.
    std::optional<Box> ScreenBox(const Camera& camera);
    /// The same of a rigid mesh, were its node's world matrix `world`.
    std::optional<Box> ScreenBox(const Camera& camera, const Mat4& world);
    /// Finds those vertices now, as while a scene loads, rather than at the first use. They are found once for each
    /// mesh of a model, and kept for as long as the model lives.
    void PrepareOutline();

private:
    void SetModelField(const std::string& path);
    void SetMeshField(const std::string& name);
    void SelectMesh(int index);
    void FindBones();

    std::shared_ptr<const Model> m_model;
    std::string m_meshName;
    const Mesh* m_mesh = nullptr;
    const Skin* m_skin = nullptr;
    std::vector<Handle<Node>> m_bones;
    std::shared_ptr<const MeshOutline> m_outline;  ///< Of its mesh, once asked for or prepared.
    Material m_material;
};

}  // namespace engine
