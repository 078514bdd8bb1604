/*
 * Turns one call of `Fire` into bullets, an aim line, a tracer and a muzzle flash. The effects are
 * built once on the first frame and rebuilt by `InitByData` to suit the current weapon; firing
 * then only moves them and switches them on. Bullets come from the pool and get their shooter
 * through `CREATE_BULLET`, which makes `HitScanBullet` do the damage. `m_shootCount` is set from
 * outside and decides whether a shot scatters.
 */
#include "game/player/guns/Shoot.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "game/battle/effects/DecalManager.h"
#include "game/battle/effects/MuzzleFireOwer.h"
#include "game/battle/effects/MuzzleFlashOwer.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/guns/PlayerLaser.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTrueShots = 3;  ///< At the start of a burst, shots that do not scatter.
constexpr float kAimRange = 600;
constexpr float kOpenAimDistance = 300;
constexpr float kTracerLead = 2;
constexpr const char* kPlainFlash = "fireEffect";

enum SparkType { kPlain = 1, kBlue, kFlame };

}  // namespace

void Shoot::Describe(ComponentType<Shoot>& type) {
    type.Field("ProjectilePrefab", &Shoot::ProjectilePrefab);
    type.Field("MuzzleFlashPrefab", &Shoot::MuzzleFlashPrefab);
    type.Field("ProjectileCount", &Shoot::ProjectileCount);
    type.Field("ProjectileSpread", &Shoot::ProjectileSpread);
}

void Shoot::OnCreate() {
    Listen(EventName::LASTBULLET, &Shoot::EventLastbullet);
}

void Shoot::OnFirstFrame() {
    // This has to come first: the muzzle is searched for under the player's node, and `InitByData`
    // reads the player's weapon.
    m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
    gun = GetNode()->GetInChildren<MuzzleFlashOwer>()->GetNode();
    fire = m_playerData->GetNode()->GetInChildren<MuzzleFireOwer>()->GetNode();
    ReplaceFlash(MuzzleFlashPrefab, kPlainFlash);
    ReplaceLines("effect/BulletLine");
    InitByData();
}

// A spark type outside the three cases changes nothing, so the flash and lines of the previous gun
// stay.
void Shoot::InitByData() {
    switch (static_cast<int>(m_playerData->WeaponData()->spark_type)) {
        case kPlain:
            // The name's ending tells which flash is in place. On the first frame this is already
            // the plain one, so the tracer from "effect/BulletLine" stays; the white one is loaded
            // only on coming back from another flash.
            if (m_MuzzleFlash && m_MuzzleFlash->Name().ends_with(kPlainFlash)) break;
            ReplaceFlash(MuzzleFlashPrefab, kPlainFlash);
            ReplaceLines("effect/bulletlineWhite");
            break;
        case kBlue:
            ReplaceFlash(Template::Load("effect/ef_juese_gongji_lanse"), "ef_juese_gongji_lanse");
            ReplaceLines("effect/bulletlineblue");
            break;
        case kFlame:
            ReplaceFlash(Template::Load("effect/ef_m004_nz_fire"), "ef_m004_nz_fire");
            break;
    }
}

void Shoot::ReplaceFlash(const Template* flash, const char* suffix) {
    if (m_MuzzleFlash) m_MuzzleFlash->Destroy();
    m_MuzzleFlash = InstantiateInactive(flash, fire);
    // The suffix is what `InitByData` later checks to recognise the plain flash.
    if (m_MuzzleFlash) m_MuzzleFlash->SetName(GetNode()->Name() + suffix);
}

void Shoot::ReplaceLines(const char* tracerPath) {
    if (m_line) m_line->Destroy();
    if (m_Whiteline) m_Whiteline->Destroy();
    // The tracer starts inactive and without a parent, so it does not follow the gun once it is on
    // its way. The aim line hangs under the muzzle.
    m_line = InstantiateInactive(Template::Load(tracerPath));
    m_Whiteline = Instantiate("effect/Laser_Player", fire);
}

void Shoot::Fire() {
    SpawnProjectiles();
    ShowMuzzleFlash();
}

void Shoot::SpawnProjectiles() {
    if (!ProjectilePrefab || ProjectileCount < 1) return;

    // Before the bullets, since the last one of a battle hides these again.
    const Vec3 target = GetTargetPosition(*gun);
    ShowBulletWhiteLinePrefab(target);
    ShowInstantBulletPrefab(target);

    // Read once, so that all bullets of a shot start from the same place and aim even if an event
    // moves the gun meanwhile.
    const Vec3 origin = gun->Position();
    const Quat aim = gun->Rotation();
    for (int i = 0; i < ProjectileCount; ++i) {
        // Counts 0, 1 and 2 fly true; from 3 on, each bullet draws its own scatter.
        const Quat direction =
            m_shootCount < kTrueShots ? aim : HeroWeaponData::GetRandomRotation(*m_playerData->WeaponData(), aim);
        Node* bullet = ResoucesLoading::Instance().Instantiate(ResoucesLoading::PLAYER_BULLET, origin, direction);
        if (!bullet) return;
        // The random roll comes before the tilt, so that the tilt about the bullet's up axis can
        // lead to any side of the aim. With the default spread of 0 the tilt does nothing.
        bullet->Rotate(AngleAxis(static_cast<float>(Random::Range(0, 360)), kForward));
        bullet->Rotate(AngleAxis(Random::Range(-ProjectileSpread, ProjectileSpread), kUp));
        // `HitScanBullet` knows the player by this pointer's type. The 0 is the shot count, which
        // keeps its effects from being thinned out.
        EventBus::SendTo(bullet, EventName::CREATE_BULLET, m_playerData.Get(), 0);
    }
}

// The ray reaches 600, but with nothing struck, or only a rocket, the point lies 300 ahead.
Vec3 Shoot::GetTargetPosition(const Node& from) {
    const auto hit = Physics::CastRay(from.Position(), from.Forward(), kAimRange, Layers::Mask::PlayerBlockers);
    if (hit && hit->collider->GetNode()->Layer() != Layers::RPG) return hit->point;
    return from.Position() + from.Forward() * kOpenAimDistance;
}

void Shoot::ShowMuzzleFlash() {
    // A fast gun fires again before the last flash has hidden itself.
    Deactivate();
    // Switching off and on again restarts the flash. A knife shows none.
    if (m_playerData->WeaponData()->wpn_type != static_cast<int>(GameDefine::EN_WPN_TYPE::E_KNIFE)) Activate();
}

void Shoot::Activate() {
    if (m_MuzzleFlash) m_MuzzleFlash->SetActive(true);
}

void Shoot::Deactivate() {
    if (m_MuzzleFlash) m_MuzzleFlash->SetActive(false);
}

void Shoot::ShowBulletWhiteLinePrefab(Vec3 target) {
    if (m_playerData->WeaponData()->is_ballistic == 0 || !m_Whiteline) return;
    m_Whiteline->Require<PlayerLaser>()->Shoot();
    m_Whiteline->SetActive(true);
    m_Whiteline->SetPosition(fire->Position());
    m_Whiteline->LookAt(target);
}

void Shoot::ShowInstantBulletPrefab(Vec3 target) {
    const auto roundsLeft = static_cast<float>(EventBus::Ask(EventName::GETCURRENTBULLET));
    // With a rate of 3, rounds 9, 6, 3 and 0 draw a tracer and 8 does not. A rate of 0 makes
    // `fmod` give NaN, which equals nothing, so no tracer appears.
    const bool isTracerRound = std::fmod(roundsLeft, m_playerData->WeaponData()->spark_rate) == 0;
    // A tracer that is still active is left to finish and is not pulled back to the muzzle.
    if (!isTracerRound || !m_line || m_line->IsActiveSelf()) return;

    m_line->SetPosition(fire->Position());
    // The node must face the target before it moves, since the lead of 2 is taken along its
    // forward axis.
    m_line->LookAt(target);
    m_line->Translate(kForward * kTracerLead);
    m_line->SetActive(true);

    const Node& camera = *GetNode();
    if (const auto hit =
            Physics::CastRay(camera.Position(), camera.Forward(), kAimRange, Layers::Mask::BulletBlockers)) {
        EventBus::SendTo(m_line, EventName::PROJECTEND, hit->collider->GetNode()->Position());
    }
}

void Shoot::EventLastbullet() {
    if (m_line) m_line->SetActive(false);
    if (m_Whiteline) m_Whiteline->SetActive(false);
    // The hit has been shown already, but must wait for the bullet that the camera rides.
    DecalManager::Instance().HideEffects();
}

}  // namespace game
