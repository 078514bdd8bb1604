/*
 * A press runs Fire at once, and any gun but the sniper repeats it until the finger lifts. Each
 * run makes one choice: launch the rocket, throw the grenade, stand up or shoot, and then asks for
 * a reload if the normal magazine is empty. The bullet counts belong to the reload and special
 * bullet buttons, which are charged before FIRE is sent. Lifting the finger sends FIREUP, unless
 * the press was given up earlier.
 */
#include "game/hud/controls/FireButtonPress.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/FireCrosshairEffect.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/ChangeWeapon.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/SpecialBulletButtonPress.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/guns/CrossHairSight.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr float kSecondShotDelay = 0.1f;
/// For so long after a throw, a press does not stand the role up.
constexpr float kGrenadeRecovery = 0.8f;

}  // namespace

void FireButtonPress::OnCreate() {
    const Node& panel = ControlPanel::Of(*this);
    m_BattleUIManager = panel.Require<BattleUIManager>();
    m_addBulletScript = panel.Require<AddBulletButtonPress>("addBulletButton");
    m_SpecialBullet = panel.Require<SpecialBulletButtonPress>("ReloadSpecialBullet");
    m_crouchScript = panel.Require<CrouchButtonPress>("crouchButton");
    m_weaponManager = panel.Require<ChangeWeapon>("wp_change");
    m_throwGrenades1 = panel.Require<ThrowGrenades>(kRocketButton);
    m_throwGrenades2 = panel.Require<ThrowGrenades>(kGrenadeButton);
    m_crouchCrossHair = panel.Require(kCrouchCrosshair);
    m_fireCrossHair = panel.Require<FireCrosshairEffect>("Crosshair/FireCrosshair");
    m_fireCrossHairImg = panel.Require(kFireCrosshair);
    m_snipeCrossHair = panel.Require(kSnipeCrosshair);
    Listen(EventName::GIVEUPFIRE, &FireButtonPress::GiveFire);
    Listen(EventName::BUTTONFIREUP, &FireButtonPress::GiveUpFireUI);
}

void FireButtonPress::OnFirstFrame() {
    m_fpsCameraControl = Scene::FindComponent<FPSCameraController>();
    m_playerdata = EventBus::Ask(EventName::GETPLAYERDATA);
    SetButtonStatus(IsUnlocked(Lock::Basics));
}

void FireButtonPress::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    GetNode()->Require<Button>()->SetInteractable(buttonStatus);
    GetNode()->Require<Image>()->SetColor(buttonStatus ? kShown : kHidden);
}

void FireButtonPress::playerDie() {
    m_crouchCrossHair->SetActive(true);
    m_snipeCrossHair->SetActive(false);
    m_fireCrossHairImg->SetActive(false);
}

bool FireButtonPress::IsAutomatic() const {
    return m_weaponManager->GetCurWeaponType() != ChangeWeapon::e_Snipe;
}

bool FireButtonPress::IsBusy() const {
    return m_addBulletScript->getAddBulletStatus() || EventBus::Ask(EventName::RUNSTATE);
}

bool FireButtonPress::IsSpecialLoaded() const {
    return m_SpecialBullet && m_SpecialBullet->GetIsLoadSpecialBullet();
}

// ---- The finger

void FireButtonPress::OnPointerDown(const PointerEvent&) {
    // A press can be given up with no finger down. Left set, the flag would swallow the release of
    // this new press.
    m_isGiveFire = false;
    if (!m_isShowButton) return;
    Report(Deed::FirePressed);
    if (IsAutomatic()) {
        if (!m_playerdata) m_playerdata = EventBus::Ask(EventName::GETPLAYERDATA);
        // A second finger must not double the rate.
        CancelCalls("Fire");
        // The interval is the inverse of the fire rate. With 5 shots a second it is 0.2, so shots
        // fall at 0 (the direct call below), 0.1, 0.3 and 0.5 seconds.
        CallRepeating("Fire", kSecondShotDelay, 1 / m_playerdata->WeaponData()->Weapon_fire_rate(),
                      &FireButtonPress::Fire);
    }
    Fire();
}

void FireButtonPress::OnPointerUp(const PointerEvent&) {
    CancelCalls("Fire");
    // Reads the flag and clears it in one step. For a press given up before, GiveFire has already
    // dealt with the release or GiveUpFireUI has dropped it.
    if (std::exchange(m_isGiveFire, false)) return;
    if (m_isShowButton) FireUp();
}

void FireButtonPress::OnDrag(const PointerEvent&) {
    if (m_isShowButton) EventBus::Send(EventName::CAMERAMOVE);
}

void FireButtonPress::FireUp() {
    // No release is sent while reloading, running or crouched, nor below with an empty normal
    // magazine.
    if (IsBusy() || m_crouchScript->getCrouchStatus()) return;
    if (m_addBulletScript->getCurrentBullet() > 0) EventBus::Send(EventName::FIREUP);
}

// Ends the press and sends its release now, whereas GiveUpFireUI alone ends it without one.
void FireButtonPress::GiveFire() {
    GiveUpFireUI();
    FireUp();
}

void FireButtonPress::GiveUpFireUI() {
    m_isGiveFire = true;
    CancelCalls("Fire");
}

// ---- One firing decision

void FireButtonPress::Fire() {
    // The order matters: an item in hand is used even when crouched, and a crouched role stands up
    // before it can shoot. That run fires nothing; an automatic gun shoots on its next repeat, a
    // sniper needs another press.
    if (!IsBusy()) {
        if (m_throwGrenades1->GetIsCatchGrenades()) {
            EventBus::Send(EventName::RPG_FIRE);
        } else if (m_throwGrenades2->GetIsCatchGrenades()) {
            ThrowGrenade();
        } else if (m_crouchScript->getCrouchStatus() && !m_fireDelay) {
            StandUp();
        } else {
            FireGun();
        }
    }
    // After a sniper's last bullet the reload waits for snipeCloseDelay, which asks for it itself.
    if (!IsCallPending("snipeCloseDelay")) ReloadIfEmpty();
}

void FireButtonPress::ThrowGrenade() {
    EventBus::Send(EventName::GRENADE_FIRE, m_throwGrenades2->m_crossHairSight->GetSightPoint());
    m_fireDelay = true;
    CallLater("startFireDelay", kGrenadeRecovery, &FireButtonPress::startFireDelay);
}

void FireButtonPress::StandUp() {
    EventBus::Send(EventName::CROUCH, false);
    // Set at once, without waiting for the role's report, so that the next Fire goes on to the gun
    // instead of standing up again.
    m_crouchScript->setCrouchStatus(false);
    m_crouchCrossHair->SetActive(false);
    // The scope opens when the role reports it.
    if (IsAutomatic()) m_fireCrossHairImg->SetActive(true);
}

void FireButtonPress::FireGun() {
    // Special bullets, too, need a normal one in the magazine.
    if (m_addBulletScript->getCurrentBullet() <= 0 || m_fpsCameraControl->m_ChangeCamera) return;
    // An empty special magazine fires nothing, with a sniper too: a shot without a bullet would be a free one, and
    // spending from nothing would start a refill of its own.
    if (IsSpecialLoaded() && m_SpecialBullet->CurBulletnum() <= 0) return;
    // While snipeCloseDelay is pending, a sniper does not shoot again, whichever kind of bullet is
    // left.
    if (IsAutomatic()) {
        FireAutomatic();
    } else if (!IsCallPending("snipeCloseDelay")) {
        FireSniper();
    }
}

void FireButtonPress::FireSniper() {
    const bool special = IsSpecialLoaded();
    const int bullets = special ? m_SpecialBullet->CurBulletnum() : m_addBulletScript->getCurrentBullet();
    // One bullet left means that this shot empties the magazine in use, so the scope is to close
    // after closeSnipeTime.
    if (bullets == 1) {
        // An earlier swap may have left this true, which would make snipeCloseDelay do nothing.
        // Only a swap during the wait should count.
        m_isChangeWP = false;
        CallLater("snipeCloseDelay", closeSnipeTime, &FireButtonPress::snipeCloseDelay);
    }
    if (special) {
        m_SpecialBullet->Shoot(closeSnipeTime);
    } else {
        m_addBulletScript->setCurrentBullet(bullets - 1);
    }
    m_BattleUIManager->Fire();
    EventBus::Send(EventName::FIRE);
}

void FireButtonPress::FireAutomatic() {
    if (IsSpecialLoaded()) {
        m_SpecialBullet->Shoot(0);
    } else {
        m_addBulletScript->setCurrentBullet(m_addBulletScript->getCurrentBullet() - 1);
        // The magazine is no longer full, so reloading is allowed again.
        m_addBulletScript->setBulletStatus(true);
    }
    EventBus::Send(EventName::FIRE);
    m_BattleUIManager->Fire();
    m_fireCrossHair->FireEffect();
}

void FireButtonPress::ReloadIfEmpty() {
    // Looks at the normal magazine only, and does not ask twice while a reload runs.
    if (m_addBulletScript->getCurrentBullet() <= 0 && !m_addBulletScript->getAddBulletStatus()) {
        m_addBulletScript->addBullet();
    }
}

void FireButtonPress::snipeCloseDelay() {
    // After a swap the crosshairs and the magazine belong to another gun, so nothing may be closed
    // or reloaded for the old one.
    if (m_isChangeWP) return;
    m_addBulletScript->setBulletStatus(true);
    m_crouchCrossHair->SetActive(true);
    m_snipeCrossHair->SetActive(false);
    EventBus::Send(EventName::OPENSNIPEGLASS, false);
    EventBus::Send(EventName::SHOWPLAYER, true);
    // Comes after setBulletStatus has allowed reloading. If the last bullet was a special one, the
    // normal magazine still holds some and no reload starts.
    ReloadIfEmpty();
}

}  // namespace game
