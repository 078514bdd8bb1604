/*
 * Shows, scales and turns the 3D gun. The turntable component answers GET_UI_WEAPON with its node;
 * the drag surface asks for that node in its first frame, keeps a handle to its controller and
 * passes pointer events on to it. Scales follow the gun index in WeaponDataManager and are looked
 * up again on WEAPONUIREFRESH. A drag stops the turntable's own turning until the drag ends.
 */
#include "game/menu/views/GunView.h"

#include <map>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/menu/WeaponDataManager.h"

namespace game {
namespace {

/// By the gun's index among all guns.
using Scales = std::map<int, float>;

const Scales kTurntableScales{{0, 9}, {1, 8}, {2, 8}, {3, 9}, {4, 8}, {5, 6}, {6, 7}, {7, 7}, {8, 7}, {17, 9}};
const Scales kHolderScales{{0, 9}, {1, 8}, {2, 8}, {3, 6}, {4, 6}, {5, 6}, {6, 7}, {7, 7}, {8, 7}};
const engine::Vec3 kSideOn{270, 96, 0};
constexpr float kHolderX = -12;
/// Radians a second. The one is the inverse of the other, which makes a whole turn average one radian a second.
constexpr float kSideOnSpeed = 0.3f;
constexpr float kEndOnSpeed = 1 / kSideOnSpeed;

void ScaleForShownGun(engine::Node& holder, const Scales& scales) {
    const auto scale = scales.find(WeaponDataManager::instance().m_currentDataIndex);
    if (scale != scales.end()) holder.SetLocalScale(engine::Vec3(scale->second));
}

void MoveToPlace(engine::Node& holder) {
    holder.SetLocalPosition({kHolderX, holder.LocalPosition().y, holder.LocalPosition().z});
}

}  // namespace

void UIWeaponController::OnCreate() {
    MoveToPlace(*GetNode());
    SetUiWeaponScale();
}

void UIWeaponController::OnEnable() {
    Answer(EventName::GET_UI_WEAPON, [this] { return GetUIWeapon(); });
    Listen(EventName::WEAPONUIREFRESH, &UIWeaponController::SetUiWeaponScale);
}

void UIWeaponController::OnFrame() {
    if (!m_isAutoRotate) return;
    // The barrel lies along the turntable's own y axis.
    const float depth = GetNode()->Up().z;
    // Squaring drops the sign, so both ends of the gun count alike: depth 0 gives 0.3 radians a
    // second, depth 1 or -1 about 3.33.
    const float speed = engine::Lerp(kSideOnSpeed, kEndOnSpeed, depth * depth);
    const engine::Quat turn = engine::Euler({0, glm::degrees(speed * engine::Time::Delta()), 0});
    // Multiplying from the left turns about the parent's y axis, however the turntable itself is
    // tilted. Normalizing keeps rounding errors from piling up over the frames.
    GetNode()->SetLocalRotation(glm::normalize(turn * GetNode()->LocalRotation()));
}

void UIWeaponController::SetUiWeaponScale() {
    ScaleForShownGun(*GetNode(), kTurntableScales);
}

void UIWeaponController::TurnSideOn() {
    GetNode()->SetEulerAngles(kSideOn);
}

void UIWeaponController::OnBeginDrag(const engine::PointerEvent& event) {
    m_isAutoRotate = false;
    m_lastpoint = event.position;
}

void UIWeaponController::OnDrag(const engine::PointerEvent& event) {
    // Only sideways movement counts, one degree for each unit: from x 100 to 110 gives -10
    // degrees.
    GetNode()->Rotate(engine::Euler({0, 0, m_lastpoint.x - event.position.x}));
    // Stores this position, so that the next event turns by the new step alone.
    OnBeginDrag(event);
}

void SelfRotataion::OnFirstFrame() {
    MoveToPlace(*GetNode());
    Listen(EventName::WEAPONUIREFRESH, &SelfRotataion::SetUiWeaponScale);
    SetUiWeaponScale();
}

void SelfRotataion::SetUiWeaponScale() {
    ScaleForShownGun(*GetNode(), kHolderScales);
}

void DrogWeaponController::OnEnable() {
    if (m_UIWeaponController) m_UIWeaponController->TurnSideOn();
}

void DrogWeaponController::OnFirstFrame() {
    engine::Node* turntable = engine::EventBus::Ask(EventName::GET_UI_WEAPON);
    if (turntable) m_UIWeaponController = turntable->Get<UIWeaponController>();
    // An earlier OnEnable found the handle still empty and did nothing, so the side-on turn is
    // made up for here.
    OnEnable();
}

void DrogWeaponController::OnDragBegin(const engine::PointerEvent& event) {
    if (m_UIWeaponController) m_UIWeaponController->OnBeginDrag(event);
}

void DrogWeaponController::OnDrag(const engine::PointerEvent& event) {
    if (m_UIWeaponController) m_UIWeaponController->OnDrag(event);
}

void DrogWeaponController::OnDragEnd(const engine::PointerEvent&) {
    if (m_UIWeaponController) m_UIWeaponController->OnEndDrag();
}

}  // namespace game
