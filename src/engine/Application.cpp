#include "engine/Application.h"

#include <utility>

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/FrameLoop.h"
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

}  // namespace

Application::Application(const ApplicationOptions& options) {
    for (const std::string& folder : options.assetFolders) Resources::Mount(folder);
    if (!options.saveFolder.empty()) SettingsStore::Get().Open(options.saveFolder);
    if (options.clock) Platform::SetClock(*options.clock);
    Platform::SetAddresses(options.addresses);
    HostBridge::SetHost(options.host);
    Screen::SetSize(options.width, options.height);
    Random::Seed(options.seed);
    RegisterEngine();
    if (options.registerGame) options.registerGame();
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

}  // namespace engine
