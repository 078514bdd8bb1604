/*
 * Connects the player's role to the bus. OnCreate gathers the parts, fills PlayerData and only
 * then listens and answers. Commands for the body leave as ACTIONEVENT and those for the upper
 * body as UPACTIONEVENT; both carry just the action and the role's id, so a slot, reload kind or
 * run direction is stored in a field before the send. Each frame then updates the run or the role
 * outside it, until the battle is won.
 */
#include "game/player/role/RoleController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/turret/CannonsManager.h"
#include "game/menu/PopUiManager.h"
#include "game/player/actions/ActionManager.h"
#include "game/player/camera/FPSCameraController.h"
#include "game/player/role/CoversManager.h"
#include "game/player/role/Markers.h"
#include "game/player/role/PlayerData.h"
#include "game/player/role/PlayerRootController.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;
using enum GameDefine::ActionEvent;

namespace {

constexpr int kGuideCrouchStep = 33;

// Gives null when the figure has no such marker, so a missing hand or gun shows up only where it
// is used.
template <class Marker>
Node* FindMarker(const Node& role) {
    const Marker* marker = role.GetInChildren<Marker>();
    return marker ? marker->GetNode() : nullptr;
}

}  // namespace

void RoleController::Describe(ComponentType<RoleController>& type) {
    type.Field("m_RoleID", &RoleController::m_RoleID);
    type.Operation("AniGrenadeFire", &RoleController::AniGrenadeFire);
    type.Operation("AniEventRPGFireEnd", &RoleController::AniEventRPGFireEnd);
    type.Operation("RPGRecover", &RoleController::RPGRecover);
}

void RoleController::OnCreate() {
    auto& profile = PlayerDataManager::GetInstance();
    // The profile is shared and outlasts a battle, so flags left by the last one are cleared
    // first.
    profile.m_IsGameOver = false;
    profile.m_IsPlayerShoot = false;
    ReBornToNormal();
    m_PlayerControllerID = kPlayerRoleId;

    const Node& role = *GetNode();
    CameraController = Scene::FindComponent<FPSCameraController>();
    m_animator = role.Require<Animator>();
    m_Audio = role.Get<SoundSource>();
    m_coversManager = role.Require<CoversManager>();
    m_cannonManager = role.Require<CannonsManager>();
    m_rightHand = FindMarker<RightHand>(role);
    m_leftHand = FindMarker<LeftHand>(role);
    m_playerGun = FindMarker<PlayerGun>(role);
    m_limitOrgAngles = role.LocalEulerAngles();

    m_PlayerData = role.Require<PlayerData>();
    // Must precede the gun change and the answers below: until it has run, the hero record is null
    // and WEAPONTYPE would read through it.
    m_PlayerData->initAll(profile.P_playerData, profile.P_weaponData);
    ChangeWeaponByCurID();

    ListenToCommands();
    ListenToBattle();
    AnswerQuestions();
    GameStatistics::setOnlyUseWeapon(true);
    PopUiManager::GetInstance().m_exeLv = profile.P_playerData.m_level;
}

void RoleController::OnFirstFrame() {
    m_ActionManager = GetNode()->Require<ActionManager>();
    // The root controller sets its agent in its own OnCreate, so it is read no earlier than the
    // first frame.
    agent = m_PlayerData->PlayerRoot()->agent;
}

void RoleController::ListenToCommands() {
    using namespace EventName;
    Listen(FIRE, [this] {
        SendBody(Event_Fire);
        PlayerDataManager::GetInstance().m_IsPlayerShoot = true;
    });
    // Letting go of the trigger ends the firing. It does not stand up a hero who is down or on his way down: the fire
    // button sees his crouch only once it has begun, and a release or a cut-in that lets go of the trigger meanwhile
    // would otherwise stand him up behind a crouch button that shows him down.
    Listen(FIREUP, [this] {
        // Until the first frame there is no ActionManager, and a release then sends the idle event
        // regardless.
        if (!m_ActionManager || !m_ActionManager->IsGoingDown()) SendBody(Event_Idle);
    });
    // Unlike FIREUP, this sends the idle event even when the role is on his way down.
    Listen(IDLE, [this] { SendBody(Event_Idle); });
    Listen(CROUCH, [this](bool crouch) { SendBody(crouch ? Event_Crouch : Event_Idle); });
    Listen(LEFTMOVE, [this] { RequestMove(-1); });
    Listen(RIGHTMOVE, [this] { RequestMove(1); });

    Listen(RELOADCLIP, [this](int kind) {
        m_ReloadType = kind;
        SendUpper(Event_Reload);
    });
    Listen(RELOADSPECIALCLIP, &RoleController::ReloadSpecialClip);
    Listen(SWAPWEAPON, [this](int slot) {
        m_SwapPos = slot;
        SendUpper(Event_Swap);
    });
    Listen(OPENSNIPEGLASS, [this](bool open) { ShowGun(!open); });
    Listen(SHOWPLAYER, &RoleController::ShowBody);

    Listen(GRENADE_AIM, [this] { SendBody(Event_GrendeAim); });
    Listen(GRENADE_FIRE, [this] { SendBody(Event_GrendeFire); });
    Listen(RPG_AIM, [this] { SendBody(Event_RPGAim); });
    Listen(RPG_FIRE, [this] { SendBody(Event_RPGFire); });
    Listen(RPG_GIVEUP, &RoleController::EventRPGGiveUp);
    Listen(RELEASSKILL, [this] { SendBody(Event_AvatarSkill); });
    Listen(SKILLADDHP, &RoleController::EventSkillAddHp);
}

void RoleController::ListenToBattle() {
    using namespace EventName;
    Listen(NEWLEVEL, &RoleController::SetCovers);
    Listen(REACHTARGET, &RoleController::EventReachTarget);
    Listen(ROTATETOCENTER, &RoleController::EventRotateToCenter);
    Listen(GAMESUCESS, &RoleController::EventGameSucess);
    Listen(GAMEFAIL_ROLEDEAD, &RoleController::EventRoleDead);
    Listen(RESURGENCE, &RoleController::EventResurgence);
    Listen(SENDGUIDEAWARD, &RoleController::EventGUIDEAWARD);
    Listen(GUIDE_STATE, [this](int step) {
        if (step == kGuideCrouchStep) SendUpper(Event_ForceCrouch);
    });
}

void RoleController::AnswerQuestions() {
    using namespace EventName;
    Answer(RUNSTATE, [this] { return m_IsChangeCover; });
    Answer(WEAPONTYPE, [this] { return m_PlayerData->HeroData1()->hero_cur_weaponID; });
    Answer(GETPLAYERDATA, &RoleController::GetPlayerData);
    Answer(RIGHTHAND, &RoleController::EventGethand);
    Answer(ROLESTATE, &RoleController::GetCurState);
}

void RoleController::OnFrame() {
    if (m_IsGameOver) return;
    if (IsRunToTarget) UpdateRunToTarget();
    // Not an else: if the update above clears the flag, the role gets its other update in the same
    // frame.
    if (!IsRunToTarget) UpdatePlayer();
}

void RoleController::SendBody(GameDefine::ActionEvent id) const {
    EventBus::Send(EventName::ACTIONEVENT, id, m_RoleID);
}

void RoleController::SendUpper(GameDefine::ActionEvent id) const {
    EventBus::Send(EventName::UPACTIONEVENT, id, m_RoleID);
}

void RoleController::SendMessageDelay(GameDefine::ActionEvent id, float delay) {
    Scheduler::After(this, "SendMsg", delay, [this, id] { SendUpper(id); });
}

void RoleController::RequestMove(int dir) {
    // Refused between covers, and before the direction is stored, so a press during a run cannot
    // overwrite that run's direction.
    if (!m_IsReachEnd) return;
    m_DirMove = dir;
    SendBody(Event_Run);
}

void RoleController::LM() {
    EventBus::Send(EventName::RIGHTMOVE);
}

PlayerData* RoleController::GetPlayerData() const {
    // Logs and still returns null, so a caller has to test the result.
    if (!m_PlayerData) Logger::LogError("m_PlayerData is null");
    return m_PlayerData;
}

void RoleController::ChangeHp(int delta) {
    m_PlayerData->ChangeHp(delta);
}

Node* RoleController::EventGethand() {
    // Asking has a side effect: the animator's Dir becomes the run direction. The cast cuts
    // towards zero, so -0.4 becomes 0 and only -1 or less is passed on as negative.
    SetRunDir(static_cast<int>(m_animator->GetFloat("Dir")));
    return runDir < 0 ? m_rightHand : m_leftHand;
}

GameDefine::RoleActionType RoleController::GetCurState() {
    using enum GameDefine::RoleActionType;
    const bool crouches = m_animator->IsInState("crouchleftforword") || m_animator->IsInState("crouchrightforword");
    // The answer is also stored in PlayerData. It tells a crouch from everything else and nothing
    // more, judged by the state that the animator is in.
    return m_PlayerData->m_actionState = crouches ? E_Crouch : E_Empty;
}

int RoleController::EventGetPlayerCurState() const {
    // Reads the parameter last set, which may run ahead of the state that the animator is in.
    return m_animator->GetInt(GameDefine::ActionString);
}

float RoleController::EventGetplayerDistence() const {
    return Distance(m_PlayerData->m_TargetPos, GetNode()->Position());
}

void RoleController::PlaySound(const std::string& id) {
    AudioMusicManager::PlayEffectByID(id, m_Audio, 0, false);
}

}  // namespace game
