#pragma once

#include <cstdint>

#include "engine/base/Random.h"
#include "playtest/bot/Eyes.h"
#include "playtest/bot/Thumbs.h"

namespace game {
class AddBulletButtonPress;
class ChangeWeapon;
class CrouchButtonPress;
class PlayerData;
class ThrowGrenades;
}  // namespace game

namespace playtest {

/// Fights the present battle as a fair player would: by touches alone, at a person's turning speed, after a person's
/// reaction time and with an unsteady hand. It goes for the level's stars, and spends grenades and rockets only on
/// them.
class Bot {
public:
    /// `gun` is the slot of the gun to fight with; -1: the carried automatic gun that does the most damage a second.
    Bot(Session& session, std::uint64_t seed, int gun = -1);

    /// Decides this frame's touches.
    void Act();
    /// Takes both thumbs off the screen.
    void Rest();

private:
    bool FindControls();
    void Look();
    bool IsInAHurry() const;
    /// Whether a grenade or the launcher is in the role's hand, as the filling ring around the crosshair shows.
    bool IsExplosiveInHand() const;
    engine::Vec3 AimPoint() const { return m_drum ? *m_drum : m_target->point; }
    bool Defend();
    bool ChooseGun();
    bool UseExplosive();
    void Aim();
    void Attack();
    void Wait();
    bool ChangeCover();
    bool Tap(const char* control);

    ButtonThumb m_right;
    LookThumb m_left;
    engine::RandomStream m_random;

    engine::Handle<game::PlayerData> m_player;
    engine::Handle<game::AddBulletButtonPress> m_magazine;
    engine::Handle<game::CrouchButtonPress> m_crouch;
    engine::Handle<game::ChangeWeapon> m_guns;
    engine::Handle<game::ThrowGrenades> m_rocket;
    engine::Handle<game::ThrowGrenades> m_grenade;

    std::optional<Sighting> m_target;
    std::optional<engine::Vec3> m_drum;  ///< Shot in place of the target.
    Danger m_danger = Danger::None;
    engine::Vec2 m_wobble{0};  ///< Degrees by which the hand is off.
    bool m_goingRight = true;
    int m_gun;

    // Unscaled times.
    float m_nextLook = 0;
    float m_reactsAt = 0;  ///< To the present target.
    float m_dangerSince = 0;
    float m_nextTap = 0;
    float m_nextMove = 0;
    float m_nextHeal = 0;
    float m_nextSwap = 0;
    float m_nextExplosive = 0;
    std::optional<float> m_letsFlyAt;  ///< While a grenade or the launcher is in hand.
    float m_lastExposed = 0;
};

}  // namespace playtest
