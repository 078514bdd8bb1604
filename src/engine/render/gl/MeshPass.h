#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/camera/Frustum.h"
#include "engine/render/camera/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/SpriteTextures.h"
#include "engine/render/world/MeshRenderer.h"

namespace engine {
class Preload;
}

namespace engine::gl {

/// A mesh renderer as it stands in this frame.
struct PosedMesh {
    MeshRenderer* renderer = nullptr;
    std::vector<glm::mat4> bones;  ///< Empty for a rigid mesh.
    /// Boxes that roughly fill it, one for each limb: each leads from the cube of -1..1 to the world.
    std::vector<glm::mat4> boxes;
    Extent extent;
};

/// Draws the meshes that can move. Rigid copies of one mesh share a draw call.
class MeshPass {
public:
    MeshPass(Device& device, SpriteTextures& sprites);

    /// The renderer must have a mesh.
    PosedMesh Pose(MeshRenderer& renderer);
    /// Draws in whichever order takes the fewest calls.
    void DrawSolid(std::vector<const PosedMesh*> meshes, const View& view);
    void Draw(const PosedMesh& mesh, const View& view);

    /// Adds a step for each model outside the scenery, which copies its meshes to the driver.
    void PlanUploads(Preload& preload);
    /// Steps that each draw nothing in one of the ways meshes are drawn, so that the driver compiles that way.
    std::vector<std::function<void()>> Rehearsals();
    /// Meshes copied to the driver since it began.
    int UploadCount() const { return m_uploadCount; }

private:
    struct Part {
        std::size_t bone;
        glm::mat4 box;  ///< From the cube of -1..1 to the mesh's space.
    };

    struct Uploaded {
        std::weak_ptr<const Model> source;  ///< Once that is freed, another mesh may have the same address.
        VertexLayout layout;
        Buffer vertices{Buffer::Use::Vertices};
        Buffer indices{Buffer::Use::Indices};
        std::vector<Part> parts;
        std::vector<glm::vec4> planes;  ///< Of a rigid mesh's triangles.
    };

    static std::vector<Part> FindParts(const Mesh& mesh, const Skin* skin);
    Uploaded& Upload(const std::shared_ptr<const Model>& model, const Mesh& mesh, const Skin* skin);
    Uploaded& Upload(const MeshRenderer& renderer) {
        return Upload(renderer.GetModel(), *renderer.GetMesh(), renderer.GetSkin());
    }
    void DrawCopies(std::span<const PosedMesh* const> copies, const View& view);
    /// Leaves the triangles of a rigid mesh that any of the copies turns to the eye in `m_facing`.
    void FindFacing(std::span<const PosedMesh* const> copies, const Uploaded& uploaded, const View& view);
    void UseMaterial(const PosedMesh& mesh);
    const Program& ProgramFor(Material::Shading shading, bool skinned) const;

    Device& m_device;
    SpriteTextures& m_sprites;
    Program m_lit;
    Program m_litSkinned;
    Program m_unlit{"unlit"};
    Program m_unlitSkinned{"unlit", {"SKINNED"}};
    Buffer m_instances{Buffer::Use::Vertices};
    std::vector<std::uint32_t> m_facing;
    std::unordered_map<const Mesh*, Uploaded> m_uploaded;
    int m_uploadCount = 0;
};

}  // namespace engine::gl
