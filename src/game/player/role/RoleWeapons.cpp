// RoleController: what the role holds, how it uses it, and the view that goes with it.

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/effects/MuzzleFireOwer.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/player/actions/ActionManager.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/Grenades.h"
#include "game/player/items/RPGGun.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/RoleController.h"
#include "game/profile/gear/HeroData.h"

namespace game {

using namespace engine;
using enum GameDefine::ActionEvent;

namespace {

constexpr float kReloadCountStep = 3;
constexpr float kSlowMotionScale = 0.8f;
// Seconds the launcher stays in the hands after its rocket has left.
constexpr float kGunBackAfterRocket = 0.2f;

// Logs and returns null when the component is missing, so callers must test the result.
RPGGun* FindLauncher(const Node& node) {
    RPGGun* launcher = node.GetInChildren<RPGGun>();
    if (!launcher) Logger::LogError("get RPG Component failed!!");
    return launcher;
}

}  // namespace

// ---- The model in the hands

void RoleController::ChangeWeaponByCurID() {
    // Brings back the hero's current gun after a grenade or rocket, and after either is given up.
    ChangeWeaponByID(m_PlayerData->HeroData1()->hero_cur_weaponID);
}

// For a gun the id does not choose the model: CopyGunModel reads it from WeaponData, so the player
// data must be switched to the new gun before this call.
void RoleController::ChangeWeaponByID(int id) {
    if (!m_playerGun) return Logger::LogError("m_playerGun is null");
    if (id == GameDefine::IntRPG_ID || id == GameDefine::IntGRENADE_ID) {
        m_curweapon = id == GameDefine::IntRPG_ID ? CurWeapon::E_RPG : CurWeapon::E_Grenade;
        // Grenade and launcher are nodes of their own, so the gun is merely hidden and keeps its
        // model.
        ShowGun(false);
        return;
    }
    m_curweapon = HoldsSniper() ? CurWeapon::E_Sniper : CurWeapon::E_Gun;
    CopyGunModel();
    ShowGun(true);
}

// Builds an inactive sample of the current gun, copies its looks onto the node in the hands and
// destroys it. If the template yields nothing, the former model stays.
void RoleController::CopyGunModel() {
    Node* sample = InstantiateInactive(Template::Load("items/" + m_PlayerData->WeaponData()->wpn_model));
    if (!sample) return;
    const auto* model = sample->GetInChildren<MeshRenderer>();
    auto* held = m_playerGun->Get<MeshRenderer>();
    if (model && held) held->CopyFrom(*model);

    // Barrels differ in length, and the flash belongs at the end of this one.
    const Node* muzzle = sample->FindDescendant("muzzle");
    const auto* anchor = m_playerGun->GetInChildren<MuzzleFireOwer>();
    // The muzzle is converted to the sample's own space, so where the sample was created does not
    // matter. The offset then serves as the anchor's local position, which must happen before the
    // sample goes.
    if (muzzle && anchor) anchor->GetNode()->SetLocalPosition(sample->ToLocalPoint(muzzle->Position()));
    sample->DestroyNow();
}

void RoleController::ShowGun(bool shown) {
    auto* renderer = m_playerGun->Get<MeshRenderer>();
    if (!renderer) return Logger::LogError("m_playerGun get Render failed!");
    // Switches the renderer and leaves the node active, so the muzzle anchor below it can still be
    // found and moved.
    renderer->SetEnabled(shown);
}

void RoleController::ShowBody(bool shown) {
    // What the hands hold hangs under the figure too.
    for (MeshRenderer* mesh : GetNode()->Require("ZJ001")->GetAllInChildren<MeshRenderer>()) {
        if (mesh->IsSkinned()) mesh->SetEnabled(shown);
    }
}

// Asks the gun's data and not m_curweapon, so the answer concerns the gun even while a grenade or
// launcher has taken its place.
bool RoleController::HoldsSniper() const {
    return m_PlayerData->WeaponData()->wpn_type == static_cast<int>(GameDefine::EN_WPN_TYPE::E_SNIPE);
}

// ---- Guns

void RoleController::Shoot() {
    if (!CheckIsPlayRole()) return;
    AudioMusicManager::Play3DEffectByID(m_PlayerData->WeaponData()->sound_fire, m_Audio);
    // At a time scale of 0.5 the effects are paused; at exactly 0.8 they are not.
    if (Time::Scale() < kSlowMotionScale) AudioMusicManager::PauseAllEffect();
    CameraController->ShootFire();
}

// Each call takes 3 off the count and returns the rest. From a reload_speed of 8 the results are
// 5, 2 and -1; nothing stops at zero, so callers must expect a negative value. ReloadTimeReset
// refills the count.
float RoleController::Reload() {
    m_ReloadCount -= kReloadCountStep;
    if (m_Audio) PlaySound(m_PlayerData->WeaponData()->sound_reload);
    return m_ReloadCount;
}

void RoleController::ReloadTimeReset() {
    m_ReloadCount = m_PlayerData->WeaponData()->reload_speed;
}

void RoleController::ReloadSpecialClip(bool loaded) {
    m_PlayerData->WeaponData()->m_IsLoadSpecialBullet = loaded;
}

// Swaps to the slot held in m_SwapPos, which must be set beforehand, and records that more than
// one weapon has been used.
void RoleController::SwapWeapon() {
    SwapWeapon(m_SwapPos);
    RestoreView();
    GameStatistics::setOnlyUseWeapon(false);
}

void RoleController::SwapWeapon(int slot) {
    // Releases the trigger before the data changes, so a held button does not carry over to the
    // new gun.
    EventBus::Send(EventName::BUTTONFIREUP);
    PlaySound(GameDefine::wpn_switch);
    // Must come before the three calls below, since reload time, model and scope are all taken
    // from the current weapon's data.
    m_PlayerData->ChangeWeapon(slot);
    ReloadTimeReset();
    CopyGunModel();
    ShowSniperAimCross();
    CameraController->ChangeWeapon();
}

// A sniper rifle in third person sends no aim event, just the finish.
void RoleController::SwapWeaponEnd() {
    if (!HoldsSniper()) {
        EventBus::Send(EventName::SNIPERAIM, false);
    } else if (m_PlayerData->m_IsFirst) {
        EventBus::Send(EventName::SNIPERAIM, true);
    }
    EventBus::Send(EventName::CHANGEWEAPONFINISH);
}

// Puts the awarded gun into the first slot and into the hands. Other kinds of award and the
// infinite mode are ignored.
void RoleController::EventGUIDEAWARD(int kind, int gunId) {
    const bool known = kind == EventName::kGuideGunForBattle || kind == EventName::kGuideGunOnTrial;
    if (!known || GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) return;
    EventBus::Send(EventName::CROUCH, true);
    m_PlayerData->P_weapondata[0].m_weaponID = gunId;
    if (HoldsSniper()) {
        // Slot 0 already carries the awarded id here, so the ordinary swap can pick it up.
        EventBus::Send(EventName::SWAPWEAPON, 0);
    } else {
        // The data goes first, because ChangeWeaponByID below copies the model that the data
        // names.
        m_PlayerData->ChangeWeaponByID(gunId);
        ChangeWeaponByID(gunId);
        CameraController->ChangeWeapon();
    }
    EventBus::Send(EventName::REFRESHBULLETNUM);
    RestoreView();
    EventBus::Send(EventName::UNUSESPECIALBULLET);
}

// ---- Views

void RoleController::RestoreView() {
    if (m_PlayerData->m_IsFirst) {
        CameraController->CameraMoveFirst();
    } else {
        CameraController->CameraMoveThird();
    }
}

void RoleController::ShowSniperAimCross() {
    if (!m_PlayerData) return;
    if (!HoldsSniper()) {
        EventBus::Send(EventName::SHOWPLAYER, true);
        EventBus::Send(EventName::OPENSNIPEGLASS, false);
        EventBus::Send(EventName::SNIPERAIM, false);
        return;
    }
    // Scope and figure are opposites: in first person the glass opens and the figure is hidden, in
    // third person the reverse.
    const bool scoped = m_PlayerData->m_IsFirst;
    EventBus::Send(EventName::OPENSNIPEGLASS, scoped);
    EventBus::Send(EventName::SHOWPLAYER, !scoped);
    if (scoped) EventBus::Send(EventName::SNIPERAIM, true);
}

void RoleController::CameraMoveFirst(int type) {
    if (!CheckIsPlayRole()) return;
    // Asking for the gun view while already in first person changes nothing, so an open scope
    // stays as it is.
    if (type == FPSCameraController::GunView) {
        if (!CameraController->IsFirst) CameraController->CameraMoveFirst();
        return;
    }
    // The scope may have hidden the figure, and the other first-person views need it back.
    if (CameraController->IsFirst) EventBus::Send(EventName::SHOWPLAYER, true);
    CameraController->CameraMoveFirst(type);
    EventBus::Send(EventName::SNIPERAIM, false);
}

void RoleController::CameraMoveThird() {
    if (!CheckIsPlayRole()) return;
    EventBus::Send(EventName::SHOWPLAYER, true);
    EventBus::Send(EventName::OPENSNIPEGLASS, false);
    EventBus::Send(EventName::SNIPERAIM, false);
    CameraController->CameraMoveThird();
}

/// For the grenade and launcher aims. The assist rests and resumes as it was; switching the player's stored setting
/// off and on instead would turn it on for a player who had chosen to do without.
void RoleController::SuspendAimAssist(bool suspended) {
    // Without a camera rig to answer, nothing happens.
    if (CameraRootController* rig = EventBus::Ask(EventName::GETCAMARE)) rig->SuspendAssist(suspended);
}

// ---- Grenades

void RoleController::GrenadeAim() {
    if (InitGrenades()) {
        ChangeWeaponByID(GameDefine::IntGRENADE_ID);
        EventBus::Send(EventName::UITAKEGRENADE);
    } else {
        // Also sets m_IsThrowDone again, which InitGrenades clears even when it fails.
        GrenadeGiveUp();
        SendBody(Event_Idle);
    }
}

bool RoleController::InitGrenades() {
    GrenadesPrefab = ResoucesLoading::Instance().Instantiate(ResoucesLoading::PLAYERGRENADE);
    m_IsThrowDone = false;
    return GrenadesPrefab && GrenadesPrefab->Require<Grenades>()->initGrenades(
                                 EventGethand(), DamageType::PlayerExplosion, m_PlayerData->ItemData1());
}

// Starts the throw and fixes its aim; the grenade leaves the hand in AniGrenadeFire.
void RoleController::GrenadeFire() {
    EventBus::Send(EventName::UITHROWGRENADE);
    // The animator's value is cut toward zero: 1.0 gives 1, but 0.9 would give 0.
    runDir = static_cast<int>(m_animator->GetFloat("Dir"));
    SendBody(Event_GrendeFire);
    // Taken now, so that moving the sight during the throwing motion does not shift the target.
    m_GrenadeFireTarget = EventBus::Ask(EventName::GETSIGHTPOINT);
}

void RoleController::AniGrenadeFire() {
    // One throw per grenade: a repeated call, or one that comes after giving up, ends here until
    // InitGrenades clears the flag.
    if (m_IsThrowDone) return;
    ThrowGrenades();
    m_ActionManager->GrenadeThrowOut();
    EventBus::Send(EventName::GRENADE_THROWOUT);
    m_IsThrowDone = true;
    if (!AudioMusicManager::CheckIsPlayingEffect(GameDefine::fight_grenade_throw)) {
        PlaySound(GameDefine::fight_grenade_throw);
    }
}

void RoleController::ThrowGrenades() {
    // Emptying the field first hands the grenade over to its flight. A later GrenadeGiveUp finds
    // nothing there and cannot destroy it in the air.
    if (Node* grenade = std::exchange(GrenadesPrefab, nullptr)) {
        grenade->Require<Grenades>()->ThrowGrenades(m_GrenadeFireTarget, m_GrenadeHight);
    }
    ChangeWeaponByCurID();
}

// May be called with no grenade in hand, as on death; it then stops the sound and restores the
// gun.
void RoleController::GrenadeGiveUp() {
    AudioMusicManager::StopEffectByID(GameDefine::fight_grenade_throw);
    DestoryGrenades();
    ChangeWeaponByCurID();
}

void RoleController::DestoryGrenades() {
    if (Node* grenade = std::exchange(GrenadesPrefab, nullptr)) grenade->Require<Grenades>()->OnDestroyByCustom();
    // Keeps a throwing motion still under way from throwing afterwards.
    m_IsThrowDone = true;
}

// ---- Rockets

void RoleController::RPGAim() {
    EventBus::Send(EventName::BUTTONFIREUP);
    EventBus::Send(EventName::UITAKERPG);
    // Sets m_curweapon to the launcher, which the delayed call in FireRPG checks before it brings
    // back the gun.
    ChangeWeaponByID(GameDefine::IntRPG_ID);
    InitRPG();
}

void RoleController::InitRPG() {
    // Created under the right hand on first use and then used again, but set up afresh with the
    // item data each time.
    if (!RPGPrefab) RPGPrefab = Instantiate("items/RPG_Gun", m_rightHand);
    RPGPrefab->SetActive(true);
    if (RPGGun* launcher = FindLauncher(*RPGPrefab)) {
        launcher->initRPG(m_rightHand, DamageType::PlayerExplosion, m_PlayerData->ItemData2());
    }
}

void RoleController::RPGFire() {
    EventBus::Send(EventName::UITHROWRPG);
    PlaySound(GameDefine::fight_rocket);
    FireRPG();
}

void RoleController::FireRPG() {
    RPGGun* launcher = RPGPrefab ? FindLauncher(*RPGPrefab) : nullptr;
    if (!launcher) return;
    launcher->FireRPG(kZero);
    Scheduler::After(this, "ChangeWeaponByCurID", kGunBackAfterRocket, [this] {
        // A grenade may have been taken up meanwhile.
        if (m_curweapon == CurWeapon::E_RPG) ChangeWeaponByCurID();
    });
}

void RoleController::DestoryRPG() {
    if (RPGGun* launcher = RPGPrefab ? FindLauncher(*RPGPrefab) : nullptr) launcher->RPGDestoryByCustom();
}

void RoleController::EventRPGGiveUp() {
    ChangeWeaponByCurID();
    DestoryRPG();
}

void RoleController::AniEventRPGFireEnd() {
    // Crouches if the role was within sliding distance of its cover at the last update; on a
    // longer run the body is left to the run.
    if (IsWithinSlide()) RPGRecover();
}

void RoleController::RPGRecover() {
    SendBody(Event_Crouch);
}

}  // namespace game
