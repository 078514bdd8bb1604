#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace engine {
class Animator;
class SoundSource;
class NavAgent;
}  // namespace engine

namespace game {

class ActionManager;
class CannonsManager;
class CoversManager;
class FPSCameraController;
class PlayerData;

/// The player's soldier. Commands arrive on the bus and are passed to the `ActionManager` as action events; the
/// actions that it then runs call back here for everything that touches the world.
///
/// On its node it must come after `PlayerData` and `ActionManager`.
class RoleController : public engine::Component {
public:
    enum class CurWeapon { E_Gun, E_Sniper, E_Grenade, E_RPG };

    static constexpr int kPlayerRoleId = 11;

    static void Describe(engine::ComponentType<RoleController>& type);

    // Commands and questions (RoleController.cpp)

    bool CheckIsPlayRole() const { return m_RoleID == m_PlayerControllerID; }
    PlayerData* GetPlayerData() const;
    void ChangeHp(int delta);
    /// The hand that throws, which depends on the side that the role looks towards.
    engine::Node* EventGethand();
    int EventGetPlayerCurState() const;
    float EventGetplayerDistence() const;
    void LM();
    void SendMessageDelay(GameDefine::ActionEvent id, float delay);

    // Running between covers (RoleRuns.cpp)

    int RunDir() const { return runDir; }
    void SetRunDir(int dir);
    void RunToFirstCover();
    void RunByDirection();
    void LeftMoveAct() { BeginMove(-1); }
    void RightMoveAct() { BeginMove(1); }
    void TurnToTarget(engine::Vec3 point);
    void DirRecover();

    // Guns, views and thrown weapons (RoleWeapons.cpp)

    /// Puts the grenade (401), the launcher (402) or else the gun of the battle record into the hands.
    void ChangeWeaponByID(int id);
    void ChangeWeaponByCurID();
    void Shoot();
    /// Returns what is left of the reload counter.
    float Reload();
    void ReloadTimeReset();
    void ReloadSpecialClip(bool loaded);
    void SwapWeapon();
    void SwapWeapon(int slot);
    void SwapWeaponEnd();

    void ShowSniperAimCross();
    /// An `FPSCameraController::FirstView`: aims with the gun or with the launcher.
    void CameraMoveFirst(int type);
    void CameraMoveThird();
    /// Keeps the aim assist from pulling while a thrown weapon is aimed. The player's setting is left alone.
    void SuspendAimAssist(bool suspended);

    void GrenadeAim();
    void GrenadeFire();
    void GrenadeGiveUp();
    void DestoryGrenades();
    void RPGAim();
    void RPGFire();
    void DestoryRPG();

    // Health, death, victory and the airstrike's shock (RoleFate.cpp)

    void EventSkillAddHp();
    void DeadHandle();
    void Resurgence();
    void AddShock();

    int m_RoleID = 0;
    int m_DirMove = -1;    ///< The run asked for: -1 left, 1 right.
    int m_ReloadType = 0;  ///< The reload asked for: 0 normal, 1 special.

private:
    static constexpr float kSlideDistance = 1.5f;  ///< From the cover, where a run turns into a slide.

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    void ListenToCommands();
    void ListenToBattle();
    void AnswerQuestions();
    void SendBody(GameDefine::ActionEvent id) const;
    void SendUpper(GameDefine::ActionEvent id) const;
    void RequestMove(int dir);
    GameDefine::RoleActionType GetCurState();
    void PlaySound(const std::string& id);

    void SetCovers();
    void BeginMove(int dir);
    void RoleRunToTarget();
    void TakeNextCover();
    bool IsWithinSlide() const;
    void UpdateRunToTarget();
    void UpdatePlayer();
    void EventReachTarget();
    void reachTarget();
    void RunStateRecover();
    void EventRotateToCenter(int tag);

    void ShowGun(bool shown);
    void ShowBody(bool shown);
    void CopyGunModel();
    void RestoreView();
    bool HoldsSniper() const;
    void EventGUIDEAWARD(int kind, int gunId);
    bool InitGrenades();
    void AniGrenadeFire();
    void ThrowGrenades();
    void InitRPG();
    void FireRPG();
    void EventRPGGiveUp();
    void AniEventRPGFireEnd();
    void RPGRecover();

    void EventRoleDead();
    void GameOverHandle();
    void EventResurgence();
    void ReBornToNormal();
    void EventGameSucess();
    void DelayShack();
    void EndShockNow();
    void RemoveShock();

    int m_PlayerControllerID = 0;
    bool m_IsGameOver = false;  ///< The role has won.

    engine::Handle<PlayerData> m_PlayerData;
    engine::Handle<ActionManager> m_ActionManager;
    engine::Handle<CoversManager> m_coversManager;
    engine::Handle<CannonsManager> m_cannonManager;
    engine::Handle<FPSCameraController> CameraController;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::SoundSource> m_Audio;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Node> m_rightHand;
    engine::Handle<engine::Node> m_leftHand;
    engine::Handle<engine::Node> m_playerGun;

    int curIndex = 0;
    int runDir = 1;
    bool m_IsReachEnd = true;          ///< Standing at a cover.
    bool IsRunToTarget = false;        ///< Running, and not yet sliding.
    bool m_IsChangeCover = false;      ///< From the request for a run until half a second after the arrival.
    bool m_IsFirstTarget = true;       ///< The run is to the level's first cover.
    engine::Vec2 m_CurPosition{0};     ///< Where the last run led, on the ground.
    engine::Vec2 m_TargetPosition{0};  ///< Where the role was when that run was last looked at.

    engine::Vec3 m_limitOrgAngles{0};        ///< The local angles at rest.
    engine::Vec3 m_RightAngles{-6, -30, 0};  ///< Added while aiming after a run to the right.
    bool m_IsSmoothRotate = false;
    engine::Vec3 m_RotatetargettPosition{0};

    CurWeapon m_curweapon = CurWeapon::E_Gun;
    int m_SwapPos = 0;
    float m_ReloadCount = 0;

    engine::Handle<engine::Node> GrenadesPrefab;  ///< The grenade in the hand, until it is thrown or put back.
    engine::Handle<engine::Node> RPGPrefab;       ///< The launcher, made at the first aim.
    engine::Vec3 m_GrenadeFireTarget{0};
    engine::Vec3 m_GrenadeHight{0, 3, 0};
    bool m_IsThrowDone = false;
};

}  // namespace game
