#include "game/player/camera/OrbitCamera.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/Logger.h"
#include "game/hud/BattleUIManager.h"

namespace game {

using namespace engine;

namespace {
const Vec3 kStartPosition{0.73f, 1.77f, -4.26f};  ///< In the world; it shows only if the clip does not move the camera.
}

std::string OrbitCamera::RemoveCloneString(const std::string& name) {
    const auto suffix = name.find(kCopySuffix);
    return suffix == 0 ? name : name.substr(0, suffix);
}

void OrbitCamera::OnCreate() {
    Node* holder = GetNode()->Require("CloseCamera");
    m_camera = holder->Get<Camera>();
    m_curAnim = holder->GetOrAdd<ClipPlayer>();
}

void OrbitCamera::PlayAni(const std::string& name) {
    StopAni();
    m_curAnim->GetNode()->SetPosition(kStartPosition);
    m_curAnim->GetNode()->SetRotation(kNoRotation);
    if (!m_curAnim->Play(std::string_view(name))) {
        // A shot without its clip ends at once, as a finished one does: left waiting, it would keep the controls
        // hidden and the tree that waits for it stuck.
        Logger::LogWarning("no camera clip " + name);
        EnableCamera(false);
    }
    m_IsPlay = true;
}

void OrbitCamera::StopAni() {
    m_curAnim->Stop();
}

void OrbitCamera::EnableCamera(bool enabled) {
    if (!m_camera) return Logger::LogError("Camera is null !");
    m_camera->SetEnabled(enabled);
}

void OrbitCamera::OnFrame() {
    if (!m_IsPlay || m_curAnim->IsPlaying()) return;
    m_IsPlay = false;
    if (auto* hud = BattleUIManager::Instance()) hud->ShowBattleUI(true);
    GetNode()->Destroy();
}

}  // namespace game
