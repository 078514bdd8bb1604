#pragma once

#include <array>
#include <map>
#include <string>

#include "game/data/ObjectIds.h"

/// The game's shared vocabulary: fixed ids, enumerations and the records in which the profile is stored.
namespace game::GameDefine {

inline constexpr const char* GRENADE_ID = "401";
inline constexpr const char* RPG_ID = "402";
inline constexpr const char* CURE_ID = "403";
inline constexpr int IntGRENADE_ID = 401;
inline constexpr int IntRPG_ID = 402;
inline constexpr int IntCURE_ID = 403;
inline constexpr int IntAVATARBOMB_ID = 901;  ///< The airstrike.

inline constexpr int LUCKBAG_ID = ObjectIds::kLuckBag;
inline constexpr int ENERGY_ID = ObjectIds::kEnergy;
inline constexpr int DIAMOND_ID = ObjectIds::kDiamonds;
inline constexpr int GOLD_ID = ObjectIds::kGold;

inline constexpr int MONEY_UP_LINE = 9999999;  ///< The most gold, or diamonds, that a player can hold.
/// The most of anything else that is counted: pieces of an item, luck bags, and the counts that missions and
/// activities pay for. A grant past it leaves the count there, as the money cap does.
inline constexpr int COUNT_UP_LINE = MONEY_UP_LINE;

/// A count held to 0 to `COUNT_UP_LINE`, however far outside them `count` lies.
inline constexpr int HeldCount(long long count) {
    return count < 0 ? 0 : count > COUNT_UP_LINE ? COUNT_UP_LINE : static_cast<int>(count);
}

inline constexpr const char* ActionString = "State";               ///< Animator parameter of the whole body.
inline constexpr const char* UpActionString = "UpState";           ///< Animator parameter of the upper body.
inline constexpr const char* MESSAGE = "MessageType";              ///< The text of `EventName::MESSAGE_TYPE`.
inline constexpr const char* GUID_BOSS_1_1_1 = "guid_boss_1_1_1";  ///< Stored flag of the first boss tutorial.
inline constexpr const char* GUIDSPECIAL = "m_guidspecial";        ///< Tree variable of that tutorial.

// Sound ids: rows of the table `allAudio`.
inline constexpr const char* MUSIC_BUTTON = "UI_button";
inline constexpr const char* MUSIC_EQUIPLEVELUP = "UI_levelup_wpn";
inline constexpr const char* BG_success = "BG_sucess";
inline constexpr const char* BG_fail = "BG_fail";
inline constexpr const char* BG_out_music = "BG_out_music";
inline constexpr const char* BG_in_music = "BG_in_music";
inline constexpr const char* UI_button = "UI_button";
inline constexpr const char* UI_levelup_wpn = "UI_levelup_wpn";
inline constexpr const char* UI_levelup_hero = "UI_levelup_hero";
inline constexpr const char* UI_score = "UI_score";
inline constexpr const char* UI_loading = "UI_loading";
inline constexpr const char* wpn_MP5_reload = "wpn_MP5_reload";
inline constexpr const char* wpn_MP5_ready = "wpn_MP5_ready";
inline constexpr const char* wpn_MP5_fire = "wpn_MP5_fire";
inline constexpr const char* wpn_AK_reload = "wpn_AK_reload";
inline constexpr const char* wpn_AK_ready = "wpn_AK_ready";
inline constexpr const char* wpn_AK_fire = "wpn_AK_fire";
inline constexpr const char* wpn_M4_reload = "wpn_M4_reload";
inline constexpr const char* wpn_M4_ready = "wpn_M4_ready";
inline constexpr const char* wpn_M4_fire = "wpn_M4_fire";
inline constexpr const char* wpn_sniper_reload = "wpn_sniper_reload";
inline constexpr const char* wpn_sniper_ready = "wpn_sniper_ready";
inline constexpr const char* wpn_sniper_fire = "wpn_sniper_fire";
inline constexpr const char* wpn_switch = "wpn_switch";
inline constexpr const char* Bullet_BodyImpact = "Bullet_BodyImpact";
inline constexpr const char* Bullet_Impact1 = "Bullet_Impact1";
inline constexpr const char* Bullet_Impact2 = "Bullet_Impact2";
inline constexpr const char* Bullet_Impact3 = "Bullet_Impact3";
inline constexpr const char* Bullet_Impact4 = "Bullet_Impact4";
inline constexpr const char* Bullet_Impact5 = "Bullet_Impact5";
inline constexpr const char* Bullet_Impact6 = "Bullet_Impact6";
inline constexpr const char* player_pain_small = "player_pain_small";
inline constexpr const char* player_Dead = "player_Dead";
inline constexpr const char* player_footstep1 = "player_footstep1";
inline constexpr const char* player_footstep2 = "player_footstep2";
inline constexpr const char* player_footstep3 = "player_footstep3";
inline constexpr const char* player_footstep4 = "player_footstep4";
inline constexpr const char* player_footstep5 = "player_footstep5";
inline constexpr const char* player_die1 = "player_die1";
inline constexpr const char* player_die2 = "player_die2";
inline constexpr const char* fight_heart = "fight_heart";
inline constexpr const char* fight_bomb = "fight_bomb";
inline constexpr const char* fight_head_shot = "fight_head_shot";
inline constexpr const char* fight_yes = "fight_yes";
inline constexpr const char* fight_grenade_countdown = "fight_grenade_countdown";
inline constexpr const char* fight_grenade_fly = "fight_grenade_fly";
inline constexpr const char* fight_grenade_throw = "fight_grenade_throw";
inline constexpr const char* fight_add_hp = "fight_add_hp";
inline constexpr const char* fight_rocket = "fight_rocket";
inline constexpr const char* fight_wonderful = "fight_wonderful";
inline constexpr const char* fight_fabulous = "fight_fabulous";
inline constexpr const char* fight_bullet_fly = "fight_bullet_fly";
inline constexpr const char* combo_audio1 = "combo_3_killingspree";
inline constexpr const char* combo_audio2 = "combo_5_dominating";
inline constexpr const char* combo_audio3 = "combo_7_multikill";
inline constexpr const char* combo_audio4 = "combo_9_unstoppable";

/// The action states of the role and of enemies; the values are the animator's.
enum class RoleActionType : int {
    E_UpEnable = -11,
    E_UpIdle = -10,
    E_Empty = -1,
    E_Idle = 0,
    E_Run = 1,
    E_Fire = 2,
    E_Crouch = 3,
    E_Reload = 4,
    E_SwapWeapon = 5,
    E_GrenadesAim = 6,
    E_GrenadesFire = 7,
    E_CrouchAim = 8,
    E_Slide = 9,
    E_Dead = 10,
    E_RunRight = 11,
    E_RunLeft = 12,
    E_CrouchRight = 31,
    E_CrouchLeft = 32,
    E_ReloadRight = 41,
    E_ReloadLeft = 42,
    E_SlideRight = 91,
    E_SlideLeft = 92,
    E_RPG_Aim = 100,
    E_RPG_Fire = 101,
    E_AvatarSkill = 102,
    E_Vectory = 1000,
    E_RunForward = 10001,
};

/// The events that drive the action state machine.
enum class ActionEvent : int {
    Event_UpEnable = -11,
    Event_UpIdle = -10,
    Event_Empty = -1,
    Event_Idle = 0,
    Event_Run = 1,
    Event_Fire = 2,
    Event_Crouch = 3,
    Event_Reload = 4,
    Event_Swap = 5,
    Event_GrendeAim = 6,
    Event_GrendeFire = 7,
    Event_CrouchAim = 8,
    Event_Slide = 9,
    Event_Dead = 10,
    Event_RunRight = 11,
    Event_RunLeft = 12,
    Event_CrouchRight = 31,
    Event_CrouchLeft = 32,
    Event_ReloadRight = 41,
    Event_ReloadLeft = 42,
    Event_SlideRight = 91,
    Event_SlideLeft = 92,
    Event_RPGAim = 100,
    Event_RPGFire = 101,
    Event_AvatarSkill = 102,
    Event_ForceCrouch = 999,
    Event_Victory = 1000,
    Event_Reborn = 1001,
};

/// The outcome of testing a transition of the action state machine.
enum class ConditiopnID : int {
    C_NO = -1,
    C_Reject = 0,
    C_Allow = 1,
    C_Break = 2,
    C_Force = 3,
};

/// Whether an action finished or was broken off.
enum class ActionEndType : int {
    T_End = 0,
    T_Break = 1,
};

/// In the menus, invulnerable, dead, playing, or after the battle.
enum class E_GameState : int {
    E_UI = 0,
    E_God = 1,
    E_Dead = 2,
    E_GamePlay = 3,
    E_GameOver = 4,
};

/// The effects shown on the role.
enum class E_EffectType : int {
    E_Cure = 0,
    E_Resurgence = 1,
    E_God = 2,
    E_Vectory = 3,
    E_BulletLine = 4,
};

/// The kind of a reward or cost.
enum class EN_ObjectType : int {
    ObjectDiamond = 1,
    ObjectGold = 2,
    ObjectWeapen = 3,
    ObjectItem = 4,
    ObjectEnergy = 5,
    ObjectVip = 6,
    ObjectMax = 7,
};

/// The shop's tabs.
enum class EN_GoodType : int {
    GoodDiamond = 1,
    GoodGold = 2,
    GoodWeapen = 3,
    GoodPresent = 4,
    GoodMax = 5,
};

/// The currency of a price; `UnitRMB` is real money.
enum class EN_UnitType : int {
    UnitNull = -1,
    UnitRMB = 1,
    UnitDiamond = 2,
    UnitGold = 3,
    UnitMax = 4,
};

/// The bag's groups: battle items, upgrade materials, medals and special ammunition.
enum class EN_ItemType : int {
    ItemItem = 1,
    ItemComponent = 2,
    ItemMedal = 3,
    ItemSpecialBullet = 4,
};

/// The kinds of battle item.
enum class EN_ITEM_TYPE : int {
    E_Grenade = 1,
    E_RPG = 2,
    E_CURE = 3,
    E_PLAYER_ADD = 4,
    E_OIL = 5,
    E_RELIVE = 6,
    E_CANNON = 7,
    E_BURN = 8,
    E_AVATARBOMB = 9,
    E_ZOMBIEBOMB = 10,
};

/// Item ids that the code knows.
enum class itemIDs : int {
    E_Grenades = 401,
    E_RPG = 402,
    E_Cure = 403,
    E_LUCKBAG = 1234,
};

/// The equipment slots.
enum class RoleEquip : int {
    E_Gless = 0,
    E_Helmet = 1,
    E_Armor = 2,
    E_Suit = 3,
    E_Boots = 4,
    E_gloves = 5,
};

/// The kinds of weapon.
enum class EN_WPN_TYPE : int {
    E_RIFE = 1,
    E_SNIPE = 2,
    E_MACHINE = 3,
    E_KNIFE = 5,
};

/// An enemy's current act, set and tested by its behaviour tree.
enum class AIActType : int {
    Act_None = 0,
    Act_Idle = 1,
    Act_Move = 2,
    Act_Walk = 3,
    Act_Run = 4,
    Act_Dead = 5,
    Act_Aim = 6,
    Act_Fire = 7,
    Act_Reload = 8,
    Act_Call = 9,
    Act_Flash = 10,
    Act_FlashHide = 11,
    Act_FlashShow = 12,
    Act_RPGAim = 13,
    Act_RPGFire = 14,
};

/// The states of a turret.
enum class CannonState : int {
    S_None = 0,
    S_Lock = 1,
    S_UnLock = 2,
    S_Scan = 3,
    S_Idle = 4,
    S_Fire = 5,
    S_Aim = 6,
    S_Die = 7,
};

/// Messages to the first-person camera.
enum class MessageType : int {
    MSG_CameraEnd = 0,
};

/// The counters that start afresh every day.
enum class DailyDataType : int {
    e_null = 0,
    e_showVip = 1,
    e_fightLevel = 2,
    e_useBuff = 3,
    e_headShoot = 4,
    e_killNum = 5,
    e_weaponUp = 6,
    e_equipUp = 7,
    e_useItem = 8,
    e_max = 9,
};

/// The animator state of each action that has one.
extern const std::map<RoleActionType, std::string> m_ActionDir;

/// The role's animator states, as its actions index them.
inline constexpr std::array<const char*, 20> G_ActionArray = {"FireTree",
                                                              "StandingAim",
                                                              "RunTree",
                                                              "RunRight",
                                                              "RunLeft",
                                                              "SlideTree",
                                                              "CrouchLeftSlide",
                                                              "CrouchRightSlide",
                                                              "CrouchTree",
                                                              "crouchleftforword",
                                                              "crouchrightforword",
                                                              "AimGrenadeTree",
                                                              "FireGrenadeTree",
                                                              "aim_stand_RPG_right",
                                                              "fire_RPG_right",
                                                              "victory",
                                                              "Dead",
                                                              "UpIdle",
                                                              "Sweapweapon",
                                                              "ReloadTree"};

/// One reward or, with a negative amount, one cost.
struct ObjectInfo {
    EN_ObjectType objectType{};
    int objectId = 0;  ///< The gun or item; ignored for currencies and energy.
    int objectNum = 0;
};

/// The level id (equipment id * 1000 + level) worn in each of the five slots.
using EquipIds = std::array<int, 5>;

struct P_RoleData {
    int m_UniqueID = 0;  ///< 0 means no record.
    int m_roleID = 0;
    int m_level = 0;
    int m_curExp = 0;  ///< Within the current level.
    EquipIds m_equipID{};
};

struct P_WeaponData {
    int m_UniqueID = 0;
    int m_weaponID = 0;  ///< Gun id * 1000 + level; -1 for an empty slot.
    int m_level = 0;
    int m_owner = 0;
    int m_bulletNum = 0;
};

/// Slot 0 carries an assault rifle, 1 a sniper rifle, 2 a machine gun.
using WeaponSlots = std::array<P_WeaponData, 3>;

struct P_ItemData {
    int m_itemID = 0;
    int m_itemNum = 0;
};

using ItemSlots = std::array<P_ItemData, 3>;

struct P_PlayerInfo {
    int m_GoldMoney = 0;
    int m_Diamonds = 0;
    int m_TouchSen = 0;
    bool m_IsMusicClose = false;
    bool m_IsEffectclose = false;
    bool m_IsPopBuyUI = false;  ///< Whether purchase offers pop up in battle.
};

struct P_GameData {
    int m_KillNum = 0;
    int m_HeadShootNum = 0;
    int m_level_no_s = 0;  ///< A level of the general difficulty.
    int m_level_no_d = 0;  ///< A level of the difficult one.
};

}  // namespace game::GameDefine
