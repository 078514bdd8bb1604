/*
 * Keeps handles to the current shot and passes calls on to it. Table shots go through CameraAction
 * and must be created before they are played; clips go through OrbitCamera on a node of their own.
 * The two kinds do not stop each other.
 */
#include "game/player/camera/CameraManager.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/Logger.h"
#include "game/player/camera/CameraAction.h"
#include "game/player/camera/OrbitCamera.h"

namespace game {

using namespace engine;

CameraManager& CameraManager::GetInstance() {
    static CameraManager instance;
    return instance;
}

void CameraManager::CreateCamera(int shot, Camera* camera) {
    if (camera) {
        m_curCamera = camera;
        // A camera that is used again keeps its CameraAction, so OnCreate does not place it at the
        // battle camera a second time.
        m_cameraAction = camera->GetNode()->GetOrAdd<CameraAction>();
    } else {
        if (!m_cameraObj) m_cameraObj = Instantiate("actor/common/ConfigCamera");
        m_curCamera = m_cameraObj->GetInChildren<Camera>();
        m_cameraAction = m_cameraObj->GetInChildren<CameraAction>();
    }
    if (!m_cameraAction) return Logger::LogError("m_cameraAction is null !!");
    initCameraAction(shot);
}

void CameraManager::initCameraAction(int shot) {
    m_cameraAction->InitCamera(shot);
}

void CameraManager::playCameraAction() {
    m_cameraAction->PlayAction();
}

bool CameraManager::GetActionIsOver() const {
    // Without a table shot, the clip counts as over once its root node is gone.
    return m_cameraAction ? m_cameraAction->IsOver() : !m_CameraAnimationRoot;
}

void CameraManager::SetRecoverCamera(Camera* camera) {
    m_recoverCamera = camera;
}

void CameraManager::ChangeCamera() {
    // Read before either camera is switched; the recover camera takes over the state of the shot
    // camera, which then gets the opposite.
    const bool wasOn = m_curCamera->IsEnabled();
    m_recoverCamera->SetEnabled(wasOn);
    m_curCamera->SetEnabled(!wasOn);
}

void CameraManager::PlayCamAnimation(const std::string& clip, const Node* at) {
    if (m_CameraAnimationRoot) m_CameraAnimationRoot->DestroyNow();
    m_CameraAnimationRoot = Instantiate(Template::Load("Camera/CameraAnimationRoot"), at->Position(),
                                        Camera::Main()->GetNode()->Rotation());
    m_OrbitCamera = m_CameraAnimationRoot->Require<OrbitCamera>();
    m_OrbitCamera->PlayAni(clip);
}

void CameraManager::StopCamAnimation() {
    if (m_OrbitCamera) m_OrbitCamera->StopAni();
}

}  // namespace game
