/*
 * Plays a battle with two fingers: the left one turns the aim, the right one presses the controls.
 * Act is called once before each frame; it renews what the bot sees, moves the aim, then picks at
 * most one course, with defence ahead of changing guns, explosives and shooting. Delays are kept
 * as points in time that are compared with Now, so decisions carry over from frame to frame. Rest
 * lifts both fingers and must come before others use the controls.
 */
#include "playtest/bot/Bot.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/ChangeWeapon.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/items/ItemManager.h"
#include "playtest/Session.h"
#include "playtest/bot/Ambitions.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr float kReactionTime = 0.4f;
constexpr float kCommitment = 0.6f;  ///< Seconds for which a new target is kept.
constexpr float kLookPeriod = 0.15f;
constexpr float kTapPeriod = 0.3f;
constexpr float kWobbleDegrees = 0.45f;
constexpr float kTargetHalfWidth = 0.55f;  ///< Metres off the aim point within which it is worth firing.
constexpr float kHealBelow = 0.4f;
constexpr float kReloadBelow = 0.6f;
constexpr float kPatienceWithHiding = 7;
constexpr float kScratched = 0.9f;      ///< Health at which a medkit is used if that earns a star.
constexpr float kSecondsInHand = 0.9f;  ///< Of a grenade or the launcher, before it is let fly.

float Now() {
    return Time::RealNow();
}

bool Holds(int item) {
    return ItemManager::instance().getItemNumById(item) > 0;
}

/// The carried automatic gun that does the most damage a second.
int BestGun() {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    // An empty slot scores 0. Equal scores go to e_Carbine, so that is also the answer when
    // neither slot holds a gun.
    const auto strength = [&](int slot) {
        const auto& gun = profile.m_weaponData[slot];
        return profile.P_weaponData[slot].m_weaponID > 0 ? gun->Weapon_fire_power() * gun->Weapon_fire_rate() : 0;
    };
    return strength(ChangeWeapon::e_Autocannons) > strength(ChangeWeapon::e_Carbine) ? ChangeWeapon::e_Autocannons
                                                                                     : ChangeWeapon::e_Carbine;
}

}  // namespace

Bot::Bot(Session& session, std::uint64_t seed, int gun)
    : m_right(session), m_left(session), m_random(seed), m_gun(gun), m_lastExposed(Now()) {}

void Bot::Act() {
    // FindControls must be asked first, since it fills in the pointers that the other tests use.
    if (!FindControls() || !m_magazine->GetNode()->IsActive() || m_player->Hero_CurHP() <= 0) return Rest();
    Look();
    Aim();
    if (EventBus::Ask(EventName::RUNSTATE)) return m_right.Lift();
    // Taken as a lesson asked, it is thrown like one of the bot's own, and nothing else is done meanwhile that would
    // put it away again.
    if (!m_letsFlyAt && IsExplosiveInHand()) m_letsFlyAt = Now() + kSecondsInHand;
    // Each gives true when it has claimed the frame, so their order is their priority.
    if (Defend() || ChooseGun() || UseExplosive()) return;
    // The attack goes on for a second after the target was last exposed, so a short duck does not
    // send the bot into cover.
    if (Now() - m_lastExposed < 1 && m_target) {
        Attack();
    } else {
        Wait();
    }
}

void Bot::Rest() {
    m_right.Lift();
    m_left.Lift();
}

bool Bot::FindControls() {
    // Searches again on each call until the weapon control is found. The two item buttons may stay
    // null, which IsExplosiveInHand allows for.
    if (!m_guns) {
        m_player = EventBus::Ask(EventName::GETPLAYERDATA);
        m_magazine = Scene::FindComponent<AddBulletButtonPress>();
        m_crouch = Scene::FindComponent<CrouchButtonPress>();
        m_guns = Scene::FindComponent<ChangeWeapon>();
        // Beside the magazine, on the same panel.
        const auto item = [&](const char* path) -> ThrowGrenades* {
            const Node* button = m_magazine ? m_magazine->GetNode()->Parent()->FindDescendant(path) : nullptr;
            return button ? button->Get<ThrowGrenades>() : nullptr;
        };
        m_rocket = item("itemManager/item_1");
        m_grenade = item("itemManager/item_2");
    }
    return m_player && m_guns && Camera::Main() && EnemyBornManager::Instance();
}

void Bot::Look() {
    EnemyModel* followed = m_target ? m_target->enemy.Get() : nullptr;
    // The enemy already followed is looked at anew each frame; choosing another, and looking for
    // drums and danger, waits for the next look.
    m_target = LookAt(followed);
    if (Now() >= m_nextLook) {
        m_nextLook = Now() + kLookPeriod;
        // Drawn anew at each look, at most 0.45 degrees off, so the aim is never perfectly still.
        m_wobble = Vec2(m_random.InsideUnitSphere()) * kWobbleDegrees;
        // Each change of mind costs a reaction time, so an enemy who bobs in and out of view must not freeze the aim.
        if (!m_target || Now() >= m_reactsAt + kCommitment) m_target = ChooseTarget(followed);
        const auto drum = m_target && !IsInAHurry() && IsWanted(Objective::OilDrums) ? ChooseDrum() : std::nullopt;
        const bool isNewDrum = std::exchange(m_drum, drum) != drum;
        // A target chosen at 10 s is aimed at from 10.4 s and, while it can still be looked at, is
        // not given up before 11 s. Losing a drum counts as a change too and costs the same delay.
        if (isNewDrum || (!m_drum && m_target && m_target->enemy != followed)) m_reactsAt = Now() + kReactionTime;
        const Danger danger = LookForDanger();
        // Restarts only when the kind of danger changes, so Defend measures its reaction time from
        // the first sight of it.
        if (std::exchange(m_danger, danger) != danger) m_dangerSince = Now();
    }
    // A drum can be shot while the enemy hides, so it counts as something exposed.
    if (m_target && (m_target->exposed || m_drum)) m_lastExposed = Now();
}

bool Bot::IsExplosiveInHand() const {
    return (m_rocket && m_rocket->GetIsCatchGrenades()) || (m_grenade && m_grenade->GetIsCatchGrenades());
}

bool Bot::IsInAHurry() const {
    return m_target && IsAgainstTheClock(*m_target->enemy);
}

void Bot::Aim() {
    if (!m_target || Now() < m_reactsAt) return;
    const Vec3 rig = m_player->m_cureentOrAngles;
    // Both angle pairs are yaw and then pitch, with the rig's pitch negated to match the sign of
    // the wanted one.
    m_left.Turn(TurnTo(AimPoint()) + m_wobble, {DeltaAngle(0, rig.y), -DeltaAngle(0, rig.x)});
}

bool Bot::Defend() {
    // With a full health of 100, the bot heals below 40, or already below 90 while the medkit star
    // is open.
    const float limit = IsWanted(Objective::Medkits) ? kScratched : kHealBelow;
    const bool hurt = m_player->Hero_CurHP() < limit * m_player->HeroData1()->GetHeroMaxHP();
    // The tap stands last because it acts: it must not happen unless the rest holds, and the four
    // seconds start only if it succeeds.
    if (hurt && Now() >= m_nextHeal && Holds(GameDefine::IntCURE_ID) && Tap("item_3")) {
        m_nextHeal = Now() + 4;
        return true;
    }
    if (Now() < m_dangerSince + kReactionTime) return false;
    if (m_danger == Danger::Storm) {
        m_right.Lift();
        if (!m_crouch->getCrouchStatus()) Tap("crouchButton");
        // Claims the frame even when no tap was made, so the bot neither shoots nor stands up
        // while the storm lasts.
        return true;
    }
    return m_danger == Danger::Incoming && !m_letsFlyAt && !IsInAHurry() && ChangeCover();
}

bool Bot::ChooseGun() {
    const int wanted = m_gun >= 0 ? m_gun : BestGun();
    // A swap that cannot be pressed yet gives false, and the bot fights on with the gun in hand.
    if (m_guns->GetCurWeaponType() == wanted || Now() < m_nextSwap || !Tap("wp_change_button_1")) return false;
    m_nextSwap = Now() + 1.5f;
    return true;
}

bool Bot::UseExplosive() {
    constexpr float kSecondsBetween = 6;
    if (m_letsFlyAt) {
        // The time is cleared only when the tap succeeds, so a refused one is tried again next
        // frame. An explosive taken at 20 s is fired from 20.9 s, and the next is not taken before
        // 26 s.
        if (Now() >= *m_letsFlyAt && Tap("fireButton")) m_letsFlyAt.reset();
        return true;
    }
    if (!m_target || !m_target->exposed || IsInAHurry() || m_magazine->getAddBulletStatus()) return false;
    // Explosives are taken only for a star that is still open, rockets first, and only while the
    // bot holds some.
    const char* button = IsWanted(Objective::Rockets) && Holds(GameDefine::IntRPG_ID)        ? "item_1"
                         : IsWanted(Objective::Grenades) && Holds(GameDefine::IntGRENADE_ID) ? "item_2"
                                                                                             : nullptr;
    if (!button || Now() < m_nextExplosive || !Tap(button)) return false;
    m_letsFlyAt = Now() + kSecondsInHand;
    m_nextExplosive = Now() + kSecondsBetween;
    return true;
}

void Bot::Attack() {
    if (m_magazine->getAddBulletStatus() || Now() < m_nextTap) return m_right.Lift();
    const float miss = glm::length(TurnTo(AimPoint()));
    // Standing up takes a moment, so it begins while the aim is still on its way.
    if (m_crouch->getCrouchStatus()) return void(miss < 8 && Tap("fireButton"));

    // The same half width is a smaller angle farther away: at 10 m it allows about 3.1 degrees.
    // Twice that is allowed once the finger is down, so that small wobbles do not break off the
    // fire.
    const float allowed = std::atan2(kTargetHalfWidth, RangeTo(AimPoint())) * kRadToDeg * (m_right.IsDown() ? 2 : 1);
    if (!(m_target->exposed || m_drum) || miss > allowed || IsCivilianInTheWay()) return m_right.Lift();
    // The sniper rifle gets a tap for each shot, the other guns a held button.
    if (m_guns->GetCurWeaponType() == ChangeWeapon::e_Snipe) {
        Tap("fireButton");
    } else {
        m_right.Hold("fireButton");
    }
}

void Bot::Wait() {
    m_right.Lift();
    if (m_magazine->getAddBulletStatus()) return;
    // Only one of these happens in a frame, reloading first. With m_TotalBullet at 30, it reloads
    // at 17 or fewer. Cover is changed only after the target has hidden for more than seven
    // seconds.
    if (m_magazine->getCurrentBullet() < kReloadBelow * m_guns->CurrentWeapon().m_TotalBullet) {
        Tap("addBulletButton");
    } else if (m_target && Now() - m_lastExposed > kPatienceWithHiding) {
        ChangeCover();
    } else if (!m_crouch->getCrouchStatus()) {
        Tap("crouchButton");
    }
}

bool Bot::ChangeCover() {
    if (Now() < m_nextMove || !Tap(m_goingRight ? "rightDirection" : "leftDirection")) return false;
    m_nextMove = Now() + 5;
    // Turned round only after a successful tap, so the moves alternate between the two sides.
    m_goingRight = !m_goingRight;
    return true;
}

bool Bot::Tap(const char* control) {
    if (Now() < m_nextTap) return false;
    // Set before the outcome is known, so a failed tap also uses up the 0.3 s, and this pause is
    // shared by every control. Callers should test their other conditions first.
    m_nextTap = Now() + kTapPeriod;
    return m_right.Tap(control);
}

}  // namespace playtest
