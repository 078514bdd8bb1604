/*
 * A tap sends CROUCH, and the crouched state is taken over only when UICROUCH arrives, together
 * with the change of crosshair. Other controls set the state directly through setCrouchStatus,
 * which leaves the crosshairs alone, so a caller that needs both also calls changeCrossCircle.
 */
#include "game/hud/controls/CrouchButtonPress.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/controls/ChangeWeapon.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

void CrouchButtonPress::OnCreate() {
    const Node& panel = ControlPanel::Of(*this);
    m_crouchCrossHair = panel.Require(kCrouchCrosshair);
    m_fireCrossHair = panel.Require(kFireCrosshair);
    m_snipeCrossHair = panel.Require(kSnipeCrosshair);
    m_addBulletEffect = panel.Require(kReloadPanel);
    m_weaponManager = panel.Require<ChangeWeapon>("wp_change");
    Listen(EventName::UICROUCH, &CrouchButtonPress::UICrouch);
    Listen(EventName::RESURGENCE, &CrouchButtonPress::EventResurgence);
}

void CrouchButtonPress::OnFirstFrame() {
    setCrouchStatus(true);
    SetButtonStatus(IsUnlocked(Lock::Basics));
}

void CrouchButtonPress::OnClick(const PointerEvent&) {
    if (GetNode()->IsActive() && m_isShowButton) playerCrouch();
}

void CrouchButtonPress::playerCrouch() {
    Report(Cue::CrouchAsked);
    // The tutorial stops time until he crouches, and he may be down already.
    if (m_isCrouch) return Report(Deed::Crouched);
    // m_isCrouch is not touched here; UICrouch sets it.
    EventBus::Send(EventName::CROUCH, true);
}

void CrouchButtonPress::UICrouch() {
    Report(Deed::Crouched);
    setCrouchStatus(true);
    changeCrossCircle();
}

void CrouchButtonPress::changeCrossCircle() {
    // The wide view's crosshair stays off while the reload panel is up.
    if (!m_addBulletEffect->IsActiveSelf()) m_crouchCrossHair->SetActive(true);
    m_fireCrossHair->SetActive(false);
    if (m_weaponManager->GetCurWeaponType() == ChangeWeapon::e_Snipe) {
        m_snipeCrossHair->SetActive(false);
        EventBus::Send(EventName::OPENSNIPEGLASS, false);
    }
}

void CrouchButtonPress::setCrouchStatus(bool isCrouch) {
    m_isCrouch = isCrouch;
    // This does not stop OnClick, which tests only m_isShowButton, so a tap while crouched still
    // reaches playerCrouch and is reported there.
    GetNode()->Require<Button>()->SetEnabled(!isCrouch);
    Repaint();
}

void CrouchButtonPress::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    GetNode()->Require<Button>()->SetInteractable(buttonStatus);
    Repaint();
}

void CrouchButtonPress::Repaint() {
    // Both flags go into the colour, so the two setters may be called in any order.
    GetNode()->Require<Image>()->SetColor(LookOf(m_isShowButton, !m_isCrouch));
}

}  // namespace game
