#include "engine/Application.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/images/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

void RegisterEngine() {
    FrameLoop::AddSystem(Phase::Input, Input::BeginFrame);
    FrameLoop::AddSystem(Phase::Input, HostBridge::DeliverMessages);
    FrameLoop::AddSystem(Phase::Commit, [] { SettingsStore::Get().Commit(); });
    RegisterBehaviourComponents();
    RegisterNavigationComponents();
    RegisterAnimationComponents();
    RegisterPhysicsComponents();
    RegisterUiComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
}

/// Scenery is read with its scene and freed after it; any other model may be needed at any moment.
void KeepModel(const std::string& path) {
    static std::vector<std::shared_ptr<const Model>> kept;
    if (!path.starts_with("scenery/")) kept.push_back(Model::Load(path));
}

/// All but scenes. The window and the sound device add what they make of pictures and sounds.
void PreloadAssets(Preload& preload) {
    preload.AddEach(Resources::kSound, SoundClip::Load);
    preload.AddEach(Resources::kModel, KeepModel);
    preload.AddEach(Resources::kClip, Clip::Load);
    preload.AddEach(Resources::kAnimator, AnimatorController::Load);
    preload.AddEach(Resources::kTemplate, Template::Load);
    preload.AddEach(Resources::kSprite, Sprite::Load);
    preload.AddEach(Resources::kTree, [](const std::string& path) {
        if (!path.starts_with("shared/")) TreeAsset::Load(path);  // Those are read into the trees that include them.
    });
}

}  // namespace

Application::Application(const ApplicationOptions& options) {
    for (const std::string& folder : options.assetFolders) Resources::Mount(folder);
    if (!options.saveFolder.empty()) SettingsStore::Get().Open(options.saveFolder);
    if (options.clock) Platform::SetClock(*options.clock);
    Platform::SetAddresses(options.addresses);
    UseHttpTransport(options.http);
    HostBridge::SetHost(options.host);
    Screen::SetSize(options.width, options.height);
    Random::Seed(options.seed);
    RegisterEngine();
    if (options.registerGame) options.registerGame();
    if (!options.preload) return;
    PreloadAssets(m_preload);
    if (options.preloadGame) options.preloadGame(m_preload);
}

Application::~Application() {
    Quit();
}

void Application::Step() {
    FrameLoop::Step();
}

void Application::Run(float seconds) {
    const double end = Time::PreciseRealNow() + seconds - Time::RealDelta() / 2;
    while (Time::PreciseRealNow() < end) Step();
}

void Application::SetFocus(bool focused) {
    if (!focused) Input::ReleaseAll();
    FrameLoop::SetFocus(focused);
}

bool Application::Quit() {
    if (std::exchange(m_running, false)) FrameLoop::Shutdown();
    return SettingsStore::Get().Close();
}

// Pictures on their way to the driver, backdrops and scenery come and go by the megabyte. Left to itself, the C
// library raises the size from which it maps blocks of their own to that of the largest block freed so far, so that
// all the smaller ones after it stay in the heap and the process never gives their memory back: 9 MB more at a
// battle's peak.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kMappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace engine
