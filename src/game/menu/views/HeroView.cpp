#include "game/menu/views/HeroView.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/services/Tweens.h"
#include "game/core/EventName.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/Markers.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using engine::Tweens;
using engine::Vec3;

constexpr const char* kPoseParameter = "State";
const Vec3 kFacingCamera{0, 180, 0};
const Vec3 kCloseUpPosition{-230, -380, 691};
const Vec3 kCloseUpScale{360};
constexpr float kGlideSeconds = 0.5f;
constexpr float kTurnSeconds = 1;
constexpr float kZoomSeconds = 0.5f;

/// A tutorial tip keeps off the hero and the gun in his hands by the outlines of their meshes, which take a few
/// milliseconds to find: they are found as the screen is made, not in the frame of the tip's first look.
void PrepareOutlines(engine::Node& figure) {
    for (engine::MeshRenderer* mesh : figure.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive))
        mesh->PrepareOutline();
}

}  // namespace

void UIPlayerController::Describe(engine::ComponentType<UIPlayerController>& type) {
    type.Field("m_state_Idle", &UIPlayerController::m_state_Idle);
}

void UIPlayerController::OnCreate() {
    m_animator = GetNode()->GetInChildren<engine::Animator>();
    m_UIplayerGun = GetNode()->GetInChildren<PlayerGun>(engine::Search::IncludeInactive)->GetNode();

    Listen(EventName::CHANGE_UI_PLAYER_STATE, [this] { ChangeUIPlayerState(); });
    Listen(EventName::CHANGE_UI_PLAYER_STATE_BY_ID, [this](int state) { ChangeUIPlayerState(state); });
    Listen(EventName::WEAPONEQUIPCHANGE, &UIPlayerController::ChangeUIPlayerWeapon);
    Listen(EventName::GOTOEQUIPUIMODEL, &UIPlayerController::ChangePlayerModel);
    Listen(EventName::EXITEQUIPMODEL, &UIPlayerController::ResetPlayerModel);
    Answer(EventName::GET_UI_PLAYER, [this] { return GetUIPlayer(); });
    InitPlayerModelInfo();
    PrepareOutlines(*GetNode());
}

void UIPlayerController::OnFirstFrame() {
    ChangeUIPlayerWeapon();
}

// The screens that show the close-up hang under the top bar on a window taller than 16:9, as the level map does; the
// view hangs with them as the hero glides into it, so that he stays beside what they point at on him. On the main
// menu he keeps to the mode panel at the right on a window wider than 16:9, as the panels that stand over him do, and
// the view goes back to the middle of the window as he glides into the close-up.
void UIPlayerController::OnLateFrame() {
    auto* camera = GetNode()->GetInParents<engine::Camera>();
    if (!camera) return;
    const float way = glm::length(kCloseUpPosition - m_initPos);
    const float gone = glm::length(GetNode()->LocalPosition() - m_initPos);
    const float closeUp = way > 0 ? std::clamp(gone / way, 0.f, 1.f) : 0.f;
    camera->SetHang(closeUp);
    camera->SetLean(1 - closeUp);
}

void UIPlayerController::ChangeUIPlayerWeapon() {
    if (m_gun) m_gun->Destroy();
    const std::string& model = PlayerDataManager::GetInstance().m_weaponData[0]->wpn_model;
    m_gun = engine::Instantiate("items/" + model, m_UIplayerGun->Parent());
    m_gun->SetLocalPose(m_UIplayerGun->LocalPosition(), m_UIplayerGun->LocalRotation());
    m_gun->SetLocalScale(m_UIplayerGun->LocalScale());
    m_gun->SetLayerRecursively(GetNode()->Layer());
    m_UIplayerGun->SetActive(false);
    PrepareOutlines(*m_gun);
}

void UIPlayerController::ChangeUIPlayerState() {
    if (m_animator->GetInt(kPoseParameter) != m_state_Aim) return ChangeUIPlayerState(m_state_Aim);
    ChangeUIPlayerState(m_state_Idle);
    GetNode()->Rotate(engine::Euler(m_rotation));
}

void UIPlayerController::ChangeUIPlayerState(int state) {
    m_animator->SetInt(kPoseParameter, state);
    if (state != m_state_Idle) return;
    m_rotation = kFacingCamera;
    GetNode()->SetLocalEulerAngles(kFacingCamera);
}

void UIPlayerController::InitPlayerModelInfo() {
    m_initPos = GetNode()->LocalPosition();
    m_initScale = GetNode()->LocalScale();
}

void UIPlayerController::ChangePlayerModel() {
    GlideTo(kCloseUpPosition, kCloseUpScale);
    m_turn.Kill();
    m_turn = Tweens::RotateLocal(*GetNode(), kFacingCamera, kTurnSeconds);
}

void UIPlayerController::ResetPlayerModel() {
    GlideTo(m_initPos, m_initScale);
}

// Only the glide is replaced: a turn towards the camera that is still under way finishes.
void UIPlayerController::GlideTo(const Vec3& position, const Vec3& scale) {
    m_move.Kill();
    m_scale.Kill();
    m_move = Tweens::MoveLocal(*GetNode(), position, kGlideSeconds);
    m_scale = Tweens::Scale(*GetNode(), scale, kGlideSeconds);
}

void UIPlayerController::OnDrag(const engine::PointerEvent& event) {
    m_rotation.y = m_lastpoint.x - event.position.x;
    m_lastpoint = event.position;
    GetNode()->Rotate(engine::Euler(m_rotation));
}

void UIPlayerController::OnDrop() {
    GetNode()->Rotate(engine::Euler(m_rotation));
}

void DrogController::OnFirstFrame() {
    engine::Node* hero = engine::EventBus::Ask(EventName::GET_UI_PLAYER);
    if (hero) m_UIPlayerController = hero->Get<UIPlayerController>();
}

void DrogController::OnDragBegin(const engine::PointerEvent& event) {
    if (m_UIPlayerController) m_UIPlayerController->OnBeginDrag(event);
}

void DrogController::OnDrag(const engine::PointerEvent& event) {
    if (m_UIPlayerController) m_UIPlayerController->OnDrag(event);
}

void DrogController::OnDrop(const engine::PointerEvent&) {
    if (m_UIPlayerController) m_UIPlayerController->OnDrop();
}

void UIPlayercameracontroller::OnCreate() {
    Listen(EventName::UI_CAMERA_MOVE_FOV, &UIPlayercameracontroller::MoveFov);
}

void UIPlayercameracontroller::MoveFov(bool narrow) {
    StartRoutine(Zoom(narrow ? m_minfov - m_maxfov : m_maxfov - m_minfov));
}

engine::Routine UIPlayercameracontroller::Zoom(float degrees) {
    auto* camera = GetNode()->Require<engine::Camera>();
    float fieldOfView = camera->FieldOfView();
    for (float left = kZoomSeconds; left > 0;) {
        left -= engine::Time::Delta();
        fieldOfView = std::clamp(fieldOfView + degrees * engine::Time::Delta() / kZoomSeconds, m_minfov, m_maxfov);
        camera->SetFieldOfView(fieldOfView);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
