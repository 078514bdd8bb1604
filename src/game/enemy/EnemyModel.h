#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/drops/DropItem.h"
#include "game/profile/gear/WeaponData.h"
#include "game/profile/items/ItemUseData.h"

namespace engine {
class Animator;
class SoundSource;
class BehaviourTree;
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

class BodyPoint;
class DamageInfo;
class HitPoint;
class LaserOwer;
class MuzzleFlashOwer;
class RPGGun;
class RightHand;
class Shooter;
class ShrapnelGun;

/// Marks the effect that shows a unit to be invincible.
class InviccibleEffect : public engine::Component {};

/// Marks a unit's feet.
class FootPoint : public engine::Component {};

/// One enemy, boss or civilian: its stats, its body and its death. A behaviour tree drives it.
///
/// Models outlive battles. `CreateEnemy` fits one out once; `SetData` begins each of its lives, in which it is
/// prepared, placed, activated (`Loaded`), and finally killed or stopped.
class EnemyModel : public engine::Component {
public:
    enum E_ENEMY_TYPE : int {
        NORMAL = 1,
        CURE = 2,
        SNIPE = 3,
        GRENADE = 4,
        MACHI = 5,
        RPG = 6,
        BUST = 7,
        PEOPLE = 8,
        ESCAPEENMEY = 9,
        ESCAPCOMMON = 91,
        FLEEPEOPLE = 10,
        SURRENDERPEOPLE = 11,
        KIDNAP = 12,
        KINGSHIELD = 13,
        COWBOY = 14,
        BOSSSHOOTER = 15,
        UAV = 16,
        CANNON = 17,
        ZOMBIE_NM1 = 18,
        ZOMBIE_NF1 = 19,
        ZOMBIE_BOMB = 20,
        ZOMBIE_SHEILD = 21,
        ZOMBIE_BOSS1 = 22,
        ZOMBIE_THROW = 23,
    };

    enum class E_ENEMY_STATE : int { Normal = 0, Invincible = 1 };

    /// Where units wait while they are not in the battle.
    static inline const engine::Vec3 kParked{-255, -255, -255};

    // ---- Setting up

    void CreateEnemy(const std::string& id);
    /// Begins a new life as that row of `enemy`; nothing of the last life is left.
    void SetData(const std::string& id);
    /// Gives the unit the tree of its type, with fresh tasks and variables.
    void SetEnemyBehavior();
    void CreateHandAttack();
    void CreateAlert();
    /// Brings the gun's model, its laser and the launcher in line with the weapon record.
    void CreateWeapon();
    void CreateLaser();
    void SetCowBoyWeaponPos();
    void initShrapnelGun();

    // ---- In battle

    /// Whether it is active in the battle. Its tree acts, and hits count, only while it is.
    bool Loaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    E_ENEMY_STATE State() const { return m_enemyState; }
    void SetState(E_ENEMY_STATE state) { m_enemyState = state; }
    float Enemy_CurrentHp() const { return enemy_CurrentHp; }
    /// Announces `CHANGEENEMYHP` on the unit's node for every change, and for every write of 0.
    void SetEnemy_CurrentHp(float hp);
    float Enemy_def_head() const { return enemy_def * def_head; }
    float Enemy_def_body() const { return enemy_def * def_body; }
    float Enemy_def_limbs() const { return enemy_def * def_limbs; }
    bool IsBoss() const;
    bool IsCivilian() const;
    /// Whether its death has run in this life.
    bool IsDead() const { return m_dead; }

    void Attack();
    void PlayAlert();
    /// Reports, once, that the unit got away.
    void EscapeSucess();
    /// Freezes it where it stands. A bomb zombie only stops walking.
    void Stop();
    /// Switches the invincible look, where it is showing.
    void ActiveEffect(bool on);
    void HitEffect(engine::Node* part);

    float GetAiFloatValue(std::string_view key) const;
    const std::string& GetAiStrValue(std::string_view key) const;
    int GetItemValue() const;
    /// A cell of `boss_skill`; 0 when it is missing.
    float GetSkillFloatValue(std::string_view id, std::string_view param) const;

    // ---- Dying

    /// The killing hit. `iscrit` is 0 for a plain hit, 1 critical, 2 head shot, 3 anything but a bullet.
    void Dead(int iscrit, const std::shared_ptr<DamageInfo>& damage);
    /// Falls, and applies what the death means for the battle. Acts once per life.
    void BasicDead();
    /// Dies by its own hand: reported, but no one's kill.
    void SelfDead();
    /// Disappears after a while.
    void RemoveSelf();
    void Disappear();
    /// Ends its life without any effect on the battle, and leaves it parked and ready for another.
    void Retire();
    /// Returns the rocket, shell or fire bomb that it has not let go of yet.
    void DropHeldProjectiles();

    // ---- Its wave row

    std::string ID;  ///< "enemy" or "people" followed by the row's id.
    int spawn_pos = 0;
    std::vector<std::string> attack_pos;  ///< The numbers of its covers or path points, in order.
    int m_wave = 0;
    float m_delayActive = 0;  ///< Seconds from placing to activation.

    // ---- Its row of `levelGuide`; "-1" and -1 mean none

    std::string m_arrived = "-1";   ///< The tutorial code that its arrival starts.
    std::string m_killed = "-1";    ///< The tutorial code that its death starts.
    std::string m_guidfire = "-1";  ///< When set, its shots cannot miss.
    int m_guideKilled = -1;         ///< When set, its death moves the tutorial on.
    int m_guidBlood1 = -1;          ///< The HP percentage below which `m_guidBlood1_guide` starts.
    int m_guidBlood1_guide = -1;

    // ---- Its row of `enemy`

    std::string enemy_ID;
    std::string enemy_model;
    int enemy_type = 0;  ///< An `E_ENEMY_TYPE`.
    std::string enemy_name;
    std::string enemy_LV;
    float enemy_HP = 100;
    float enemy_def = 0;
    float enemy_speed = 0;
    float enemy_atk = 0;  ///< The damage of its blows; bullets use the gun's.
    std::string enemyAI_ID;
    std::string wpn_all_ID;
    float item_power = 0;  ///< Scales its item; for a bomber or kidnapper, the countdown in seconds.
    std::string drop_ID;
    WeaponData m_weaponData;
    std::shared_ptr<ItemUseData> m_itemData;
    DropItem m_eDropItem;

    // ---- The columns of `enemyAI` that code reads; trees name the others

    float gap_lowerlimit = 0;
    float gap_upperlimit = 0;
    float aim_crouch = 0;
    float shot_crouch = 0;
    float atk_distance = 0;

    // ---- Its body. An unarmed unit has no hand, and so none of the parts after it.

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::SoundSource> m_Audio;
    engine::Handle<engine::BehaviourTree> m_behaviorTree;
    engine::Handle<engine::NavAgent> m_navMeshAgent;
    engine::Handle<HitPoint> m_hitPoint;
    std::vector<engine::Handle<BodyPoint>> m_bodyPoint;
    engine::Handle<RightHand> m_rhand;
    engine::Handle<Shooter> m_shooter;
    engine::Handle<LaserOwer> m_laserOwner;
    engine::Handle<MuzzleFlashOwer> m_MuzzleFlashOwer;
    engine::Handle<RPGGun> m_rpgGun;
    engine::Handle<ShrapnelGun> m_shrapnelGun;
    engine::Handle<engine::Node> m_FireBomb;  ///< The fire bomb in its hand.

    engine::Vec3 m_nextTarget{0};  ///< The point that it is going to, or holds.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void RegisterColliders();
    void FitOutHand();
    void LoadRows();
    void LoadItem();
    void SetDropItem();
    void ResetDroneExplosion();
    void ShowNamePlate();
    void CreateWeaponModel();

    void SetRagdoll(bool limp);
    void ThrowBody(int iscrit, const DamageInfo& damage);
    void PlayDeadVoice();
    void SendGuidEvent();
    void DelaySendDeadGuide();
    void ExplodeDrone();
    void DisappearLater();
    void HideMarks();
    void PlayerKilledHand(int iscrit, const DamageInfo& damage);

    float enemy_CurrentHp = 100;
    float def_head = 0;
    float def_body = 0;
    float def_limbs = 0;
    bool m_loaded = false;
    bool m_dead = false;
    bool m_IsEscaped = false;
    E_ENEMY_STATE m_enemyState = E_ENEMY_STATE::Normal;

    std::vector<engine::Handle<engine::RigidBody>> m_rigibodys;
    engine::Handle<engine::Node> m_weapon;
    std::string m_weaponModel;  ///< What `m_weapon` was made from.
    int m_laserType = 0;        ///< The gun type that the laser was made for.
    engine::Handle<engine::Node> m_firealert;
    engine::Handle<engine::Node> m_ef_expolsion;
    engine::Handle<engine::Node> m_namep;
};

}  // namespace game
