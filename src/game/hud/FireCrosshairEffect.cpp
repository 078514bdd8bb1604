/*
 * Turns shots into a spread value and draws it. FireEffect opens a short window of time by setting
 * m_scaleTime; while it is open each fixed step widens the spread and the hit marker, and once it
 * has passed the marker is hidden and the spread shrinks back. GETCROSSHAIRDISTANCE is answered
 * with the same value that the arms show. The gun's figures are reached through m_playerData,
 * which is fetched on the first frame, so FireEffect and GetMaxDistance must not be called
 * earlier.
 */
#include "game/hud/FireCrosshairEffect.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "game/core/EventName.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kInterfaceUnitsPerSceneUnit = 100;

}  // namespace

void FireCrosshairEffect::OnCreate() {
    const auto arm = [this](const char* name, Vec2 outwards) {
        Rect* rect = GetNode()->Require("CrosshairImage")->Require<Rect>(name);
        // The resting place is kept because SetSpread measures from it each time, so rounding does
        // not build up over many shots.
        return Arm{rect, rect->AnchoredPosition(), outwards};
    };
    m_arms = {arm("crossFireLeft", {-1, 0}), arm("crossFireRight", {1, 0}), arm("crossFireUp", {0, 1}),
              arm("crossFireDown", {0, -1})};
    m_crossFireHit = GetNode()->Require<Rect>("CrossFireHit");
    Answer(EventName::GETCROSSHAIRDISTANCE, &FireCrosshairEffect::GetCrossHairDistance);
    Listen(EventName::PLAYER_GUN_ENEMY, &FireCrosshairEffect::GunFireHand);
}

void FireCrosshairEffect::OnFirstFrame() {
    m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
}

float FireCrosshairEffect::GetMaxDistance() const {
    const HeroWeaponData& gun = *m_playerData->WeaponData();
    // With an accuracy of 0.8 and a para_2 of 2 this gives 0.2 * 2 * 0.5 = 0.2, which is 20
    // interface units for each arm.
    return (1 - gun.Weapon_accuracy()) * gun.para_2 * 0.5f;
}

void FireCrosshairEffect::FireEffect() {
    const HeroWeaponData& gun = *m_playerData->WeaponData();
    // Half the time between two shots: at a rate of 10 the window lasts 0.05 seconds.
    m_fireTime = 0.5f / gun.Weapon_fire_rate();
    m_fireDistance = gun.increase_spped;
    m_recoverDistance = gun.decrease_speed;
    // At the widest the window is not extended, so the crosshair starts to recover when the
    // present one ends.
    if (m_spread < GetMaxDistance()) m_scaleTime = Time::Now() + m_fireTime;
}

void FireCrosshairEffect::GunFireHand() {
    Node& marker = *m_crossFireHit->GetNode();
    // A further hit while the marker shows does not restart its growth.
    if (marker.IsActiveSelf()) return;
    m_crossFireHit->SetSize(m_hitV);
    marker.SetActive(true);
}

bool FireCrosshairEffect::IsSpreading() const {
    return Time::Now() < m_scaleTime;
}

void FireCrosshairEffect::OnFixedStep() {
    CrosshairScale();
    CrosshairRecover();
}

void FireCrosshairEffect::CrosshairScale() {
    if (!IsSpreading()) return m_crossFireHit->GetNode()->SetActive(false);

    const float step = Time::Delta() * m_fireDistance;
    const float widest = GetMaxDistance();
    if (m_spread < widest) SetSpread(m_spread + step);
    // The marker grows at both of its sides.
    constexpr float kGrowth = 2 * kInterfaceUnitsPerSceneUnit;
    // With a widest spread of 0.2 the marker stops growing at about 56 + 0.2 * 200 = 96 units.
    if (m_crossFireHit->Width() < m_hitV.x + widest * kGrowth) {
        m_crossFireHit->SetSize(m_crossFireHit->Size() + step * kGrowth);
    }
}

void FireCrosshairEffect::CrosshairRecover() {
    if (!IsSpreading() && m_spread > 0) SetSpread(m_spread - Time::Delta() * m_recoverDistance);
}

void FireCrosshairEffect::SetSpread(float spread) {
    m_spread = spread;
    for (const Arm& arm : m_arms) {
        arm.rect->SetAnchoredPosition(arm.rest + arm.outwards * (spread * kInterfaceUnitsPerSceneUnit));
    }
}

}  // namespace game
