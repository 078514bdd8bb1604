#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace game {

class AddBulletButtonPress;
class BattleUIManager;
class ChangeWeapon;
class CrouchButtonPress;
class FPSCameraController;
class FireCrosshairEffect;
class PlayerData;
class SpecialBulletButtonPress;
class ThrowGrenades;

/// The fire button. A press lets a held item fly, or else stands the crouching role up, or else fires the gun; an
/// automatic gun goes on while it is held. It spends the bullets and asks for the reload when they run out.
class FireButtonPress : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    void SetButtonStatus(bool buttonStatus);
    void playerDie();

    bool m_isChangeWP = false;  ///< A swap has begun, so a pending scope close must not act.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnDrag(const engine::PointerEvent&) override;

    bool IsAutomatic() const;
    /// Reloading, or running between covers.
    bool IsBusy() const;
    bool IsSpecialLoaded() const;

    void Fire();
    void ThrowGrenade();
    void StandUp();
    void FireGun();
    void FireSniper();
    void FireAutomatic();
    void ReloadIfEmpty();

    void FireUp();
    void GiveFire();
    void GiveUpFireUI();
    void startFireDelay() { m_fireDelay = false; }
    void snipeCloseDelay();

    engine::Handle<AddBulletButtonPress> m_addBulletScript;
    engine::Handle<SpecialBulletButtonPress> m_SpecialBullet;
    engine::Handle<BattleUIManager> m_BattleUIManager;
    engine::Handle<CrouchButtonPress> m_crouchScript;
    engine::Handle<ThrowGrenades> m_throwGrenades1;  ///< The rocket launcher.
    engine::Handle<ThrowGrenades> m_throwGrenades2;  ///< The grenade.
    engine::Handle<engine::Node> m_crouchCrossHair;
    engine::Handle<FireCrosshairEffect> m_fireCrossHair;
    engine::Handle<engine::Node> m_fireCrossHairImg;
    engine::Handle<engine::Node> m_snipeCrossHair;
    engine::Handle<ChangeWeapon> m_weaponManager;
    engine::Handle<FPSCameraController> m_fpsCameraControl;
    float closeSnipeTime = 0.75f;  ///< Seconds that the scope stays open after the last bullet.
    bool m_isShowButton = true;
    bool m_isGiveFire = false;  ///< Firing was broken off from outside, so the release reports nothing.
    bool m_fireDelay = false;   ///< A grenade has just been thrown.
    engine::Handle<PlayerData> m_playerdata;
};

}  // namespace game
