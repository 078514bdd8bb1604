/*
 * Turns canvases, renderers and cameras into one picture in `m_target`. `Draw` gathers the
 * canvases first, because that records the nodes they embed, which `GatherRenderers` then leaves
 * out. The shadow maps come next, then the cameras: each draws solids, then veils, then its own
 * canvases, and the canvases without a camera follow at the end. One uniform buffer serves all
 * views, so `SetView` must run before meshes are drawn with a different one.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Roster.h"
#include "engine/render/images/Colors.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::gl {
namespace {

/// Health bars and the like are drawn after effects and lines.
constexpr int kWorldCanvasOrder = 2;

/// Mirrors assets/shaders/view.glsl.
struct ViewBlock {
    // The order and types must change here and in the shader together. Scalars such as exposure
    // and rim ride in the fourth component of a vector, because a lone Vec3 or float could be
    // aligned differently in C++ and in GLSL.
    Mat4 viewProjection;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 fogColor;
    Vec4 fogRamp;
};

bool CoversAll(const Camera* camera) {
    return camera->ClearMode() == Camera::Clear::Sky || camera->ClearMode() == Camera::Clear::Color;
}

/// On any other layer, a model under a canvas is left to the cameras.
bool IsDrawnByCanvas(const Node& node) {
    return (node.Layer() == LayerIndex("Default") || node.Layer() == LayerIndex("UI")) && node.Get<Renderer>();
}

// The columns of the pose are the canvas's axes and origin. The eye sits far back along the third
// axis, so lines from it to points on the canvas are almost parallel. That axis is not normalized
// there: at a length of 0.01 the eye is 1e5 * 0.01 = 1000 units away.
View FlatView(const DrawList& canvas) {
    constexpr float kFarAway = 1e5f;
    const Mat4& pose = canvas.canvasToWorld;
    return {.worldToClip = canvas.worldToClip,
            .eye = pose[3] - pose[2] * kFarAway,
            .right = glm::normalize(pose[0]),
            .up = glm::normalize(pose[1]),
            .forward = glm::normalize(pose[2])};
}

}  // namespace

Painter::Painter() {
    // First, while little else is held: it remakes the atlas page.
    m_preload.Add("the sprites", [this] { m_sprites.PlanUploads(m_preload); });
    m_preload.Add("the shadow maps", [this] { m_shadows.Enlarge(); });
    m_preload.Add("the noise", [this] { m_sky.PaintNoise(); });
    PlanRehearsals();
    m_meshPass.PlanUploads(m_preload);
}

void Painter::PlanRehearsals() {
    std::vector<std::function<void()>> steps = m_quadPass.Rehearsals();
    for (auto& step : m_meshPass.Rehearsals()) steps.push_back(std::move(step));
    steps.push_back([this] { m_sky.Draw({}, Environment::Current(), 0); });
    steps.push_back([this] { m_sceneryPass.Rehearse(); });
    steps.push_back([this] { m_shadows.Rehearse(m_sceneryPass); });
    steps.push_back([this] {
        m_target->BeginSolids();
        m_target->EndSolids();
        m_target->SmoothMeshes({Vec3(-1), Vec3(1)}, Mat4(1));
    });
    // `m_target` is empty until `BindTarget` runs and some steps dereference it, so the wrapper
    // binds it before it calls the step.
    for (auto& step : steps) {
        m_preload.Add("a shader", [this, step = std::move(step)] {
            BindTarget(Screen::Size());
            SetView({}, false, false);
            step();
        });
    }
}

int Painter::FirstUses() const {
    return m_meshPass.UploadCount() + m_device.NewWays();
}

FrameStats Painter::Draw(glm::ivec2 size) {
    const int firstUsesBefore = FirstUses();
    const int glyphsBefore = GlyphAtlas::Instance().RenderedCount();
    // `m_sceneShown` starts empty, so the first picture counts as a change of scene too.
    const bool sceneChanged = Scene::Name() != std::exchange(m_sceneShown, Scene::Name());
    GatherCanvases(size, sceneChanged);
    m_sprites.DropUnseen(sceneChanged, m_canvases);
    GatherRenderers();
    DrawShadows();

    // Whatever lies under the last camera that wipes the screen would not be seen.
    const std::vector<Camera*> cameras = Camera::Stack();
    // The search runs from the last camera back. With the modes Sky, Nothing, Color, Nothing it
    // stops at the third; `base()` then points at the fourth and `std::prev` leads back to the
    // third, so the last two are drawn.
    const auto lastWipe = std::find_if(cameras.rbegin(), cameras.rend(), CoversAll);
    BindTarget(size);
    // The target may still hold the previous picture, and no camera here would paint over all of
    // it.
    if (lastWipe == cameras.rend()) {
        m_target->ClearColor(Vec4(0));
        m_target->ClearDepth();
    }
    const auto first = lastWipe == cameras.rend() ? cameras.begin() : std::prev(lastWipe.base());
    for (const Camera* camera : std::span(first, cameras.end())) DrawCamera(*camera);

    for (const DrawList& canvas : m_canvases) {
        // `DrawCamera` matches canvases by camera node, so one whose camera is null is drawn here
        // like an overlay. World canvases were drawn among the veils.
        const bool lacksCamera = canvas.mode == CanvasMode::Camera && !canvas.camera;
        if (canvas.mode == CanvasMode::Overlay || lacksCamera) DrawCanvas(canvas);
    }
    // Calls and triangles are counted from the reset in `DrawShadows`, while the other two are
    // differences of running totals: 40 before and 43 after gives 3.
    return {m_device.DrawCalls(), m_device.Triangles(), FirstUses() - firstUsesBefore,
            GlyphAtlas::Instance().RenderedCount() - glyphsBefore};
}

void Painter::Finish() {
    glFinish();
}

void Painter::BindTarget(glm::ivec2 size) {
    if (!m_target || m_target->Size() != size) m_target.emplace(m_device, size);
    m_target->Bind();
    m_quadPass.SetTargetSize(size);
}

void Painter::GatherCanvases(glm::ivec2 size, bool sceneChanged) {
    m_embedded.clear();
    m_canvases = BuildDrawLists(size, [this](Node& node) {
        const bool embedded = IsDrawnByCanvas(node);
        if (embedded) m_embedded.insert(&node);
        return embedded;
    });
    // A scene's first picture belongs to loading it.
    if (sceneChanged) GlyphAtlas::Instance().RenderCommonCharacters();
    // Follows the rendering of the common characters, so that their glyphs go up with this
    // picture.
    m_quadPass.UploadGlyphs();
}

void Painter::GatherRenderers() {
    m_scenery.clear();
    m_meshes.clear();
    m_effects.clear();
    for (Renderer* renderer : Roster<Renderer>().Items()) {
        if (m_embedded.contains(renderer->GetNode())) continue;
        auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
        if (!mesh) {
            m_effects.push_back(renderer);
        } else if (mesh->IsScenery()) {
            m_scenery.push_back(mesh);
        } else if (mesh->GetMesh()) {
            // `Pose` needs a mesh, so a movable renderer without one goes into none of the lists.
            m_meshes.push_back(m_meshPass.Pose(*mesh));
        }
    }
}

void Painter::DrawShadows() {
    const bool sceneryChanged = m_sceneryPass.Update(m_scenery, Roster<PointLight>().Items());
    if (!m_sceneryPass.IsEmpty()) m_shadows.Enlarge();
    // Kept in a variable because `Aim` must run even when the scenery has changed; inside the `||`
    // below it would be skipped. `SetView` comes after it to take up the new `WorldToMap`.
    const bool sunMoved = m_shadows.Aim(Environment::Current());
    SetView({}, false, true);
    if (sceneryChanged || sunMoved) m_shadows.DrawScenery(m_sceneryPass);
    // The scenery's map belongs to loading the scene, not to the work of a frame.
    m_device.ResetCounts();
    if (!m_sceneryPass.IsEmpty()) m_shadows.DrawMoving(m_meshes);
}

void Painter::SetView(const View& view, bool fog, bool shadows) {
    const Atmosphere& air = Environment::Current();
    // Makes distance * x + y of `fogRamp` run from 0 at the start of the fog to 1 at its end: a
    // start of 20 and an end of 120 give 0.01 and -0.2, so 70 gives 0.5. The least span of 1
    // avoids a division by zero when both are equal.
    const float fogSlope = 1 / std::max(air.fogEnd - air.fogStart, 1.f);
    const ViewBlock block{
        .viewProjection = view.worldToClip,
        .worldToShadow = shadows ? m_shadows.WorldToMap() : Mat4(0),
        .eye = {view.eye, air.exposure},
        .toSun = {air.ToSun(), m_shadows.TexelSize()},
        .sunLight = {LinearLight(air.sunColor) * air.sunStrength, air.rim},
        .skyLight = {LinearLight(air.skyLight), air.grain},
        .groundLight = {LinearLight(air.groundLight), Shadows::MovingTexelShare()},
        .fogColor = Channels(air.fogColor.WithAlpha(fog ? air.fogMost : 0)),
        .fogRamp = {fogSlope, -air.fogStart * fogSlope, 0, 0},
    };
    m_viewBlock.Fill(std::span(&block, 1));
}

void Painter::DrawCamera(const Camera& camera) {
    m_sky.PaintNoise();
    const View view = camera.GetView();
    SetView(view, camera.HasFog(), true);
    DrawSolids(camera, view);
    DrawVeils(camera, view);
    for (const DrawList& canvas : m_canvases) {
        if (canvas.mode == CanvasMode::Camera && canvas.camera == camera.GetNode()) DrawCanvas(canvas);
    }
}

void Painter::DrawSolids(const Camera& camera, const View& view) {
    const Frustum frustum(view.worldToClip);
    std::vector<const PosedMesh*> solids;
    Extent extent;
    for (const PosedMesh& mesh : m_meshes) {
        const bool seen = camera.Sees(mesh.renderer->GetNode()->Layer()) && frustum.Sees(mesh.extent);
        if (!seen || mesh.renderer->GetMaterial().IsSeeThrough()) continue;
        solids.push_back(&mesh);
        extent.Include(mesh.extent);
    }

    // Has to be worked out before `solids` is moved from. A camera that keeps the colours beneath
    // it, or has nothing solid to draw, skips `BeginSolids` and ends with `SmoothMeshes` over the
    // extent gathered above.
    const bool smoothed = CoversAll(&camera) && !(solids.empty() && m_sceneryPass.IsEmpty());
    if (smoothed) m_target->BeginSolids();
    if (camera.ClearMode() == Camera::Clear::Color) m_target->ClearColor(Channels(camera.Background()));
    if (camera.ClearMode() != Camera::Clear::Nothing) m_target->ClearDepth();
    m_meshPass.DrawSolid(std::move(solids), view);
    m_sceneryPass.Draw(view, camera.LayerMask(), [this](const Extent& extent) { return m_shadows.MayShadow(extent); });
    // In this mode only the depth has been cleared, so the sky has to cover the old colours that
    // the solids leave bare.
    if (camera.ClearMode() == Camera::Clear::Sky) m_sky.Draw(view, Environment::Current(), Time::Now());
    smoothed ? m_target->EndSolids() : m_target->SmoothMeshes(extent, view.worldToClip);
}

std::vector<Painter::Veil> Painter::FindVeils(const Camera& camera, const View& view) const {
    std::vector<Veil> veils;
    for (Renderer* effect : m_effects) {
        const Node& node = *effect->GetNode();
        if (camera.Sees(node.Layer())) veils.push_back({effect->Order(), view.Depth(node.Position()), effect});
    }
    for (const PosedMesh& mesh : m_meshes) {
        if (mesh.renderer->GetMaterial().IsSeeThrough() && camera.Sees(mesh.renderer->GetNode()->Layer())) {
            veils.push_back({mesh.renderer->Order(), view.Depth(mesh.extent.Center()), nullptr, &mesh});
        }
    }
    for (const DrawList& canvas : m_canvases) {
        if (canvas.mode == CanvasMode::World && camera.Sees(canvas.canvas->Layer())) {
            veils.push_back({kWorldCanvasOrder, view.Depth(canvas.canvasToWorld[3]), nullptr, nullptr, &canvas});
        }
    }
    // Lower orders come first and, within one, the farthest: (order 0, depth 5), (0, 9) and (2,
    // 20) are drawn as 9, 5, 20. Ties keep the order of the loops above: effects, meshes,
    // canvases.
    std::ranges::stable_sort(veils, {}, [](const Veil& veil) { return std::pair(veil.order, -veil.depth); });
    return veils;
}

void Painter::DrawVeils(const Camera& camera, const View& view) {
    m_quadPass.Begin(view.worldToClip, Depth::Test);
    for (const Veil& veil : FindVeils(camera, view)) {
        if (veil.renderer) {
            DrawQuadsOf(*veil.renderer, view);
        } else if (veil.canvas) {
            for (const UiBatch& batch : veil.canvas->batches)
                m_quadPass.Add(*veil.canvas, batch, veil.canvas->canvasToWorld);
        } else {
            // Quads added so far must reach the picture before this mesh, or those behind it would
            // be drawn over it.
            m_quadPass.Flush();
            m_meshPass.Draw(*veil.mesh, view);
        }
    }
    m_quadPass.Flush();
}

void Painter::DrawQuadsOf(Renderer& renderer, const View& view) {
    m_quads.clear();
    renderer.AddQuads(view, m_quads);
    m_quadPass.Add(m_quads);
}

void Painter::DrawCanvas(const DrawList& canvas) {
    // Models that follow each other share their depth; one that comes after a picture starts afresh.
    bool depthIsClear = false;
    m_quadPass.Begin(canvas.canvasToClip, Depth::Off);
    for (const UiBatch& batch : canvas.batches) {
        if (batch.kind == UiBatch::Kind::Embedded) {
            DrawEmbedded(*batch.node, canvas, depthIsClear);
        } else {
            m_quadPass.Add(canvas, batch, Mat4(1));
            // For model, model, picture, model the depth is cleared twice: before the first model
            // and before the last.
            depthIsClear = false;
        }
    }
    m_quadPass.Flush();
}

void Painter::DrawEmbedded(const Node& node, const DrawList& canvas, bool& depthIsClear) {
    const View view = FlatView(canvas);
    // Effects give their quads in world space, unlike the canvas's own batches; the last line
    // switches back for the caller's next batch.
    m_quadPass.Begin(view.worldToClip, Depth::Off);
    for (Renderer* renderer : node.GetAll<Renderer>()) {
        if (!renderer->IsRunning()) continue;
        DrawQuadsOf(*renderer, view);
        auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
        if (!mesh || !mesh->GetMesh()) continue;
        // Clears for the first mesh only and tells the caller, so that an embedded node right
        // after this one shares the depth.
        if (!std::exchange(depthIsClear, true)) m_target->ClearDepth();
        SetView(view, false, false);
        const PosedMesh posed = m_meshPass.Pose(*mesh);
        m_meshPass.Draw(posed, view);
        m_target->SmoothMeshes(posed.extent, view.worldToClip);
    }
    m_quadPass.Begin(canvas.canvasToClip, Depth::Off);
}

}  // namespace engine::gl
