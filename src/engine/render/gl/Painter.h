#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform/Preload.h"
#include "engine/render/FrameStats.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/SceneryPass.h"
#include "engine/render/gl/Shadows.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/Target.h"

namespace engine::gl {

/// Draws the scene as it stands: shadows, each camera with its canvases, then the overlays. It changes nothing that
/// the simulation reads. An OpenGL ES 3 context must be current for as long as it lives.
class Painter {
public:
    Painter();

    FrameStats Draw(glm::ivec2 size);

    // These act on the picture drawn last.
    void CopyToWindow() { m_target->CopyToWindow(); }
    Picture Capture() { return m_target->Capture(); }
    /// Waits until it is finished.
    void Finish();

private:
    /// Something see-through that a camera sees; exactly one of the pointers is set.
    struct Veil {
        int order;
        float depth;
        Renderer* renderer = nullptr;
        const PosedMesh* mesh = nullptr;
        const DrawList* canvas = nullptr;
    };

    /// Adds steps that compile every way of drawing, each with a picture bound.
    void PlanRehearsals();
    /// Of the kinds that `FrameStats::firstUses` counts, since it began.
    int FirstUses() const;
    void BindTarget(glm::ivec2 size);
    void GatherCanvases(glm::ivec2 size, bool sceneChanged);
    void GatherRenderers();
    void DrawShadows();
    void SetView(const View& view, bool fog, bool shadows);

    void DrawCamera(const Camera& camera);
    void DrawSolids(const Camera& camera, const View& view);
    std::vector<Veil> FindVeils(const Camera& camera, const View& view) const;
    void DrawVeils(const Camera& camera, const View& view);
    void DrawQuadsOf(Renderer& renderer, const View& view);
    void DrawCanvas(const DrawList& canvas);
    void DrawEmbedded(const Node& node, const DrawList& canvas, bool& depthIsClear);

    Device m_device;
    Buffer m_viewBlock{Buffer::Use::Uniforms};
    SpriteTextures m_sprites{m_device};
    Sky m_sky{m_device};
    Shadows m_shadows{m_device};
    SceneryPass m_sceneryPass{m_device};
    MeshPass m_meshPass{m_device, m_sprites};
    QuadPass m_quadPass{m_device, m_sprites};
    std::optional<Target> m_target;
    Preload m_preload;
    std::optional<std::string> m_sceneShown;  ///< The scene of the last picture.

    // This frame's.
    std::vector<DrawList> m_canvases;
    std::unordered_set<const Node*> m_embedded;
    std::vector<MeshRenderer*> m_scenery;
    std::vector<PosedMesh> m_meshes;
    std::vector<Renderer*> m_effects;
    std::vector<Quad> m_quads;
};

}  // namespace engine::gl
