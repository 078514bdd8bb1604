// RoleController: healing, death, revival, victory, and the shock of the airstrike.

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/battle/effects/ShockScreenCtrl.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/player/BattleInput.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/RoleController.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;
using enum GameDefine::ActionEvent;
using GameDefine::E_EffectType;
using GameDefine::E_GameState;

namespace {

// How long the revived role stays in the god state before ReBornToNormal returns it to normal
// play.
constexpr float kInvulnerableSeconds = 3;
constexpr float kResumeRunDistance = 1.55f;

constexpr unsigned kAirstrikeShockId = 5001;
constexpr int kBigShock = 0;
constexpr float kShockDelay = 0.5f;
constexpr float kShockSeconds = 2.5f;

}  // namespace

// The share is the medkit's factor times a random roll between its two bounds, taken of the
// maximum health and cut to a whole number. A factor of 0.5 and a roll of 0.5 give 0.25, which on
// a maximum of 1001 heals 250.
void RoleController::EventSkillAddHp() {
    PlaySound(GameDefine::fight_add_hp);
    EventBus::Send(EventName::UIADDHP);
    const ItemUseData& medkit = *m_PlayerData->ItemData3();
    const float share = medkit.AddFactor * Random::Range(medkit.Item_damage_lower, medkit.Item_damage_upper);
    ChangeHp(static_cast<int>(share * m_PlayerData->HeroData1()->GetHeroMaxHP()));
}

// Input is blocked and firing dropped even when the game is already over; the rest runs once,
// guarded by the profile's flag.
void RoleController::EventRoleDead() {
    BattleInput::Block(true);
    EventBus::Send(EventName::GIVEUPFIRE);
    auto& profile = PlayerDataManager::GetInstance();
    if (profile.m_IsGameOver) return;
    GameOverHandle();
    // The state machine takes no event once the flag is set.
    SendBody(Event_Dead);
    profile.m_IsGameOver = true;
}

void RoleController::GameOverHandle() {
    GrenadeGiveUp();
    AudioMusicManager::ClearPool();
}

void RoleController::DeadHandle() {
    AudioMusicManager::Play3DEffectByID(GameDefine::player_Dead, m_Audio);
    PlayerDataManager::GetInstance().m_gameState = E_GameState::E_Dead;
    CameraMoveThird();
    // CameraMoveThird returns early when CheckIsPlayRole says no, so the scope is closed and the
    // figure shown here in either case.
    EventBus::Send(EventName::OPENSNIPEGLASS, false);
    EventBus::Send(EventName::SHOWPLAYER, true);
    EventBus::Send(EventName::GIVEUPFIRE);
}

void RoleController::EventResurgence() {
    EventBus::SendTo(GetNode(), EventName::RESURGENCE);
    SendUpper(Event_Crouch);
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void RoleController::Resurgence() {
    m_PlayerData->ResurgenceInit();
    PlayerDataManager::GetInstance().m_gameState = E_GameState::E_God;
    Scheduler::After(this, "ReBornToNormal", kInvulnerableSeconds, [this] { ReBornToNormal(); });

    EventBus::Send(EventName::ROLEEFFECT, E_EffectType::E_Resurgence);
    EventBus::Send(EventName::GRENADE_GIVEUP);
    EventBus::Send(EventName::UIHPEFEECT, false);
    EventRPGGiveUp();
    // Marks the role as arrived, so that EventReachTarget ignores a late arrival unless the pose
    // still shows a run.
    m_IsReachEnd = true;
    AudioMusicManager::ClearPool();

    // The battle was won while the role lay dead, and the victory is still to be played.
    if (m_IsGameOver) return EventGameSucess();
    SendUpper(Event_UpIdle);
    // An endless level that began while he lay dead is still to be run into: its fight begins at its first cover.
    if (m_IsFirstTarget) return RunToFirstCover();
    // Farther than 1.55 from the goal the role takes up its run again; at exactly 1.55 or less it
    // crouches.
    SendUpper(EventGetplayerDistence() > kResumeRunDistance ? Event_Run : Event_Crouch);
}

void RoleController::ReBornToNormal() {
    PlayerDataManager::GetInstance().m_gameState = E_GameState::E_GamePlay;
}

// Plays the victory, also a second time from Resurgence when the role was dead at the moment of
// winning.
void RoleController::EventGameSucess() {
    EndShockNow();
    CameraMoveThird();
    // Both body events must go out before the profile's flag is set below, because the state
    // machine takes none after that.
    SendBody(Event_UpIdle);
    SendBody(Event_Victory);
    EventBus::Send(EventName::ROLEEFFECT, E_EffectType::E_Vectory);

    m_IsGameOver = true;
    // Stops OnFixedStep first, which would otherwise turn the role away from the angles restored
    // on the next line.
    m_IsSmoothRotate = false;
    GetNode()->SetLocalEulerAngles(m_limitOrgAngles);
    PlayerDataManager::GetInstance().m_IsGameOver = true;
    EventBus::Send(EventName::MOVEDIR, -1);

    AudioMusicManager::ClearPool();
    AudioMusicManager::Play3DEffectByID(GameDefine::fight_yes, m_Audio);
    m_PlayerData->HeroData1()->InitTotalData();
}

// Looking is locked at once, the shaking starts half a second later and lasts 2.5 seconds, so the
// view is free again after 3 seconds.
void RoleController::AddShock() {
    BattleInput::Block(true);
    BattleInput::AllowLooking(false);
    Scheduler::After(this, "DelayShack", kShockDelay, [this] { DelayShack(); });
}

void RoleController::DelayShack() {
    // The game may have ended during the delay. No RemoveShock is scheduled on this path, so the
    // locks are lifted here.
    if (PlayerDataManager::GetInstance().m_IsGameOver) {
        BattleInput::Block(false);
        // A revival may follow, and must be able to aim.
        BattleInput::AllowLooking(true);
        return;
    }
    CameraController->BeginDetlaShack();
    ShockScreenCtrl::Instance().AddShock(kAirstrikeShockId, kBigShock);
    Scheduler::After(this, "RemoveShock", kShockSeconds, [this] { RemoveShock(); });
}

void RoleController::EndShockNow() {
    // The name must match the one given in DelayShack, or the timer would still fire after the
    // shock has been ended by hand.
    Scheduler::Cancel("RemoveShock");
    RemoveShock();
}

// Also reached through EndShockNow with no shock running, so each call here has to bear having
// nothing to undo.
void RoleController::RemoveShock() {
    ShockScreenCtrl::Instance().RemoveShock(kAirstrikeShockId);
    CameraController->EndDetlaShack();
    BattleInput::AllowLooking(true);
}

}  // namespace game
