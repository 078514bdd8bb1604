/*
 * Keeps one slot for each kind of shake and shows one motion at a time. AddShock stamps a slot
 * and, if that kind may take over, raises the refresh flag; UpdateShake ends what has run out,
 * lets Shock choose again when the flag is up, and passes the moving child's local position to the
 * camera controller.
 */
#include "game/battle/effects/ShockScreenCtrl.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/player/camera/FPSCameraController.h"

namespace game {

using namespace engine;

ShockScreenCtrl& ShockScreenCtrl::Instance() {
    static ShockScreenCtrl instance;
    return instance;
}

std::string ShockScreenCtrl::RemoveCloneString(const std::string& name) {
    const std::size_t suffix = name.find(kCopySuffix);
    // Without the suffix, find gives npos and substr keeps the whole name; a name that begins with
    // the suffix is returned whole instead of empty.
    return suffix == 0 ? name : name.substr(0, suffix);
}

Node* ShockScreenCtrl::CameraObject() {
    // The instance is a static that outlives scenes, so the camera is looked up again whenever the
    // handle is empty.
    if (!m_cameraObject) Init();
    return m_cameraObject;
}

void ShockScreenCtrl::Init() {
    m_cameraObject = Scene::Find("Main Camera");
    if (!m_cameraObject) return;
    m_tpcm = m_cameraObject->GetInChildren<FPSCameraController>();

    Node* rig = m_cameraObject->Find("CameraEffect");
    if (!rig && (rig = Instantiate(m_templatePath, m_cameraObject))) rig->SetName(RemoveCloneString(rig->Name()));

    // A shake that the last scene cut short must not outrank this scene's (docs/decisions.md).
    m_index = -1;
    for (int kind = 0; kind < kKinds; ++kind) {
        m_shock[kind].state = eShockState::eNone;
        m_shock[kind].shakeObject = rig ? rig->Find(m_fileNameGrp[kind]) : nullptr;
    }
}

void ShockScreenCtrl::AddShock(std::uint32_t id, int shockType) {
    if (!CameraObject()) return;
    if (shockType >= 0 && shockType < kKinds) {
        ShockData& shock = m_shock[shockType];
        // A second shake of the same kind takes over the slot: its time starts afresh, and
        // RemoveShock no longer finds the earlier id.
        shock.id = id;
        shock.beginTime = Time::Now();
        shock.state = eShockState::eStart;
    }
    if (TakesOver(shockType)) m_bRefreshShock = true;
}

void ShockScreenCtrl::RemoveShock(std::uint32_t id) {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (m_shock[kind].id != id) continue;
        FinishShock(kind);
        break;
    }
    if (m_tpcm) m_tpcm->EndDetlaShack();
}

void ShockScreenCtrl::FinishShock(int shockType) {
    if (shockType < 0 || shockType >= kKinds) return;
    if (TakesOver(shockType)) m_bRefreshShock = true;
    if (shockType == m_index) {
        if (m_shakeObject) m_shakeObject->SetActive(false);
        m_shakeObject = nullptr;
        m_index = -1;
    }
    m_shock[shockType].state = eShockState::eNone;
}

void ShockScreenCtrl::Shock(int shockType) {
    if (!CameraObject()) return;
    if (TakesOver(shockType)) {
        m_shakeObject = m_shock.at(shockType).shakeObject;
        m_index = shockType;
        if (m_shakeObject) {
            // Every showing plays the motion from its start.
            m_shakeObject->SetActive(false);
            m_shakeObject->SetActive(true);
        }
    }
    m_bRefreshShock = false;
}

void ShockScreenCtrl::UpdateShake() {
    // The order matters: Shock clears the flag, so the lowest running kind, the biggest, wins. If
    // big ends while small still runs, FinishShock sets m_index to -1 and raises the flag, and
    // small is shown later in this same pass, for what is left of its own 2.5 seconds.
    for (int kind = 0; kind < kKinds; ++kind) {
        const ShockData& shock = m_shock[kind];
        if (shock.state != eShockState::eStart) continue;
        if (Time::Now() > shock.beginTime + shock.lastTime) {
            FinishShock(kind);
        } else if (m_bRefreshShock) {
            Shock(kind);
        }
    }
    UpdateCameraPos();
}

void ShockScreenCtrl::UpdateCameraPos() {
    if (m_shakeObject && m_tpcm) m_tpcm->AddDetlaPos(m_shakeObject->LocalPosition());
}

}  // namespace game
