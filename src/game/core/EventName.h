#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/services/EventBus.h"
#include "game/core/GameDefine.h"

namespace engine {
class Node;
}

namespace game {
class Bezier;
class CameraRootController;
class DamageInfo;
class EnemyModel;
class ItemUseData;
class PlayerData;
struct BuyItemData;
struct DropItem;
struct PathHandleinfo;
struct STR_MissionContent;
enum class DamageType : int;
enum class EN_KindType : int;
enum class EN_MODETYPE : int;
enum class EN_PAYSTATE : int;
}  // namespace game

/// Every key of the event bus with its argument types, grouped by who listens. The texts are protocol: keep their
/// spelling.
namespace game::EventName {

// ---- Profile, sound and energy

/// Music switched off (true) or on (false); the profile stores the flag and the sound service follows it.
inline constexpr engine::Event<bool> MUSIC{"Music"};
/// Stop (true) or resume the scene music.
inline constexpr engine::Event<bool> MUSICSTOP{"MusicStop"};
/// Sound effects switched off (true) or on (false); the profile stores the flag and the sound service pauses or
/// resumes its effects.
inline constexpr engine::Event<bool> EFFECT{"Effect"};
/// The profile would leave the battle state (game state E_GameOver, HUD game-over).
inline constexpr engine::Event<> GAMEOVER{"GameOver"};
/// The energy countdown changed (sent by the energy service; nothing receives it).
inline constexpr engine::Event<> ENERGYRECOVERTIME{"ENERGYRECOVERTIME"};
/// Network time for energy arrived (ok flag).
inline constexpr engine::Event<bool> RETURNENERGYTIME{"RETURNENERGYTIME"};
/// Network time for a meal-time energy gift: ok, time, reward.
inline constexpr engine::Event<bool, engine::DateTime, std::any> CAN_GET_ENERGY{"CAN_GET_ENERGY"};

// ---- The role, its weapons and the battle cameras

/// Fire button fires one shot (role queues the fire action).
inline constexpr engine::Event<> FIRE{"Fire"};
/// Fire released; role returns to idle (also after the last-bullet kill).
inline constexpr engine::Event<> FIREUP{"FireUp"};
/// The role would return to idle.
inline constexpr engine::Event<> IDLE{"Idle"};
/// Crouch (true) or stand up (false).
inline constexpr engine::Event<bool> CROUCH{"Crouch"};
/// Reload: the role stores the value as the reload type and starts the reload action.
inline constexpr engine::Event<int> RELOADCLIP{"ReloadClip"};
/// Load (true) or unload special bullets.
inline constexpr engine::Event<bool> RELOADSPECIALCLIP{"ReloadSpecialClip"};
/// Move left to the previous cover.
inline constexpr engine::Event<> LEFTMOVE{"LeftMove"};
/// Move right to the next cover.
inline constexpr engine::Event<> RIGHTMOVE{"RightMove"};
/// New hit-scan bullet gets its attack source and count and resolves its hit.
inline constexpr engine::TargetEvent<std::any, int> CREATE_BULLET{"EnemyBullet"};
/// An action event for a role id, queued by the role's action state machine (one event handled per frame).
inline constexpr engine::Event<GameDefine::ActionEvent, int> ACTIONEVENT{"ActEvent"};
/// An upper-body action event for a role id, queued by the action state machine.
inline constexpr engine::Event<GameDefine::ActionEvent, int> UPACTIONEVENT{"UpActEvent"};
/// Each action of the state machine registers to be started by action type and role id.
inline constexpr engine::Event<GameDefine::RoleActionType, int> ACTIONBYID{"ActByID"};
/// Each action registers to be started on the upper-body layer by action type and role id.
inline constexpr engine::Event<GameDefine::RoleActionType, int> UPACTIONBYID{"UpActByID"};
/// Running direction (-1/1) for a role id.
inline constexpr engine::Event<float, int> ROLEACTIONDIR{"RoleActionDir"};
/// The role would take aim with a grenade.
inline constexpr engine::Event<> GRENADE_AIM{"GrenadeAim"};
/// Throw the grenade at a sight point.
inline constexpr engine::Event<engine::Vec3> GRENADE_FIRE{"GrenadeFire"};
/// A grenade left the hand: the grenade button takes one grenade off the count.
inline constexpr engine::Event<> GRENADE_THROWOUT{"GrenadeThrowOut"};
/// The grenade throw was broken off: role and grenade button reset.
inline constexpr engine::Event<> GRENADE_GIVEUP{"GrenadeGiveUp"};
/// Crosshair on (1) or off (0) an enemy: global to the camera rig, addressed to the enemy's name plate and scan mark.
inline constexpr engine::DualEvent<engine::Event<int>, engine::TargetEvent<int>> SIGHTENEMY{"SightEnemy"};
/// The role would aim the rocket launcher.
inline constexpr engine::Event<> RPG_AIM{"RPGAim"};
/// Fire the rocket (global, to the role); launch a rocket or shrapnel toward a point (addressed to the projectile).
inline constexpr engine::DualEvent<engine::Event<>, engine::TargetEvent<engine::Vec3>> RPG_FIRE{"RPGFire"};
/// The rocket shot was broken off: role and rocket button reset.
inline constexpr engine::Event<> RPG_GIVEUP{"RPGGiveUp"};
/// Switch guns: the role stores the value as the slot to swap to and starts the swap action.
inline constexpr engine::Event<int> SWAPWEAPON{"SwapWeapon"};
/// The kind of the role's current gun.
inline constexpr engine::Query<int> WEAPONTYPE{"WeaponType"};
/// Is the role running between covers.
inline constexpr engine::Query<bool> RUNSTATE{"RunState"};
/// Sniper/RPG scope view on or off.
inline constexpr engine::Event<bool> SNIPERAIM{"SniperAim"};
/// The battle record of the player's role.
inline constexpr engine::Query<PlayerData*> GETPLAYERDATA{"GetPlayerData"};
/// Profile changed (money, items, energy): refresh displays.
inline constexpr engine::Event<> PLAYERDATACHANGE{"PlayerDataChange"};
/// The aim camera rig.
inline constexpr engine::Query<CameraRootController*> GETCAMARE{"GetCamera"};
/// The first-person camera shifts toward the side of the role's move (negative: left).
inline constexpr engine::Event<int> MOVEDIR{"MoveDir"};
/// Sniper scope open or closed.
inline constexpr engine::Event<bool> OPENSNIPEGLASS{"OpenSnipeGlass"};
/// World point under the crosshair.
inline constexpr engine::Query<engine::Vec3> GETSIGHTPOINT{"GetSightPoint"};
/// Is the crosshair on the floor.
inline constexpr engine::Query<bool> ISFLOOR{"IsFloor"};
/// Show (true) or hide the player model.
inline constexpr engine::Event<bool> SHOWPLAYER{"ShowPlayer"};
/// The role starts sliding into cover.
inline constexpr engine::Event<> SLIDEBEGIN{"SlideBegin"};
/// The role's slide would end.
inline constexpr engine::Event<> SLIDEEND{"SilideEnd"};
/// The role's navigation agent starts moving.
inline constexpr engine::Event<> AGENTMOVE{"AgentMove"};
/// Grenade/rocket exploded: clear the warning.
inline constexpr engine::Event<> GRENADERBOOM{"GrenaderBoom"};
/// The role's right-hand object.
inline constexpr engine::Query<engine::Node*> RIGHTHAND{"Righrhand"};
/// Battle won: role, cameras and crosshair switch to victory.
inline constexpr engine::Event<> GAMESUCESS{"GameSucess"};
/// Player HP reached 0.
inline constexpr engine::Event<> GAMEFAIL_ROLEDEAD{"GameFail_RoleDead"};
/// The throw-arc curve.
inline constexpr engine::Query<Bezier*> GETBEZIER{"GetBezier"};
/// The kinds of `SENDGUIDEAWARD`: a gun that the role keeps for this battle, or one it only tries. Any other kind, or
/// any in the endless mode, changes nothing.
inline constexpr int kGuideGunForBattle = 1;
inline constexpr int kGuideGunOnTrial = 2;
/// Tutorial reward: its kind and the weapon id.
inline constexpr engine::Event<int, int> SENDGUIDEAWARD{"SendGuideAward"};
/// Explosion camera shake: type and source point.
inline constexpr engine::Event<int, engine::Vec3> SHAKECAMERA{"ShakeCamera"};
/// Kill-cam bullet distance to its target.
inline constexpr engine::Event<float> BULLETTARGETDIS{"BulletTargetDis"};
/// Kill-cam bullet arrived.
inline constexpr engine::Event<float> BULLETCLOSE{"BulletClose"};
/// The role reached its run target.
inline constexpr engine::Event<> REACHTARGET{"ReachTarget"};
/// Battle item bought.
inline constexpr engine::Event<> BUYITEMS{"BuyItems"};
/// The skill buttons would refresh.
inline constexpr engine::Event<> UPDATESKILL{"UPDATESKILL"};
/// Skill button data refresh.
inline constexpr engine::Event<> PLAYSKILLUPDATE{"updatePlayerSkill"};
/// Show the big skill button.
inline constexpr engine::Event<> SHOW_BIG_SKILL{"showBigSkill"};
/// The crosshair sight object.
inline constexpr engine::Query<engine::Node*> GETUISLIP{"GETUISLIP"};
/// Aim assist on or off.
inline constexpr engine::Event<bool> UILEFTSLIP{"UILEFTSLIP"};
/// Aim assist on or off.
inline constexpr engine::Event<bool> UIRIGHTSLIP{"UIRIGHTSLIP"};
/// The rocket launcher was taken up: the throw buttons update.
inline constexpr engine::Event<> UITAKERPG{"UITAKERPG"};
/// The rocket was fired: the throw buttons update.
inline constexpr engine::Event<> UITHROWRPG{"UITHROWRPG"};
/// A grenade was taken into the hand: the throw buttons update.
inline constexpr engine::Event<> UITAKEGRENADE{"UITAKEGRENADE"};
/// The grenade was thrown: the throw buttons update.
inline constexpr engine::Event<> UITHROWGRENADE{"UITHROWGRENADE"};
/// Revive no longer offered.
inline constexpr engine::Event<> NO_REBORN{"NOREBORN"};
/// Close-up camera toward a point begins.
inline constexpr engine::Event<engine::Vec3> CAMERA_FEATURE_BEGIN{"CAMERA_FEATURE_BEGIN"};
/// Close-up camera ends.
inline constexpr engine::Event<> CAMERA_FEATURE_END{"CAMERA_FEATURE_END"};
/// The role turns: with tag 1 toward its target point, with any other tag (0 or 2) its root turns toward the battle-
/// ground centre.
inline constexpr engine::Event<int> ROTATETOCENTER{"RotateToCenter"};
/// Impact effect for a damage record.
inline constexpr engine::TargetEvent<std::shared_ptr<DamageInfo>> SHOW_BULLETEFFECT{"ShowBulletEffect"};
/// Rocket/shrapnel gets its damage type and item data.
inline constexpr engine::TargetEvent<DamageType, std::shared_ptr<ItemUseData>> CREATE_RPG{"CreateRpg"};
/// Skill button pressed.
inline constexpr engine::Event<> RELEASSKILL{"ReleasSkill"};
/// The airstrike bomb gets its damage type, item data and target point.
inline constexpr engine::TargetEvent<DamageType, std::shared_ptr<ItemUseData>, engine::Vec3> CREATE_AVATARBOMB{
    "CreateAvatarBomb"};
/// Role action state.
inline constexpr engine::Query<GameDefine::RoleActionType> ROLESTATE{"ROLESTATE"};
/// The role's current aim angles are stored in its battle record.
inline constexpr engine::Event<engine::Vec3> CUR_ANGLE{"CurAngle"};
/// The role would enter a tutorial state (step number).
inline constexpr engine::Event<int> GUIDE_STATE{"GUIDE_STATE"};
/// The role entered (true) or left the first-person view.
inline constexpr engine::Event<bool> IS_FIRST{"IsFirst"};
/// A camera message (GameDefine::MessageType) to the first-person camera.
inline constexpr engine::Event<int> MESSAGE_TYPE{"MessageType"};
/// The role's gun object.
inline constexpr engine::Query<engine::Node*> PLAYER_GUN{"PlayerGun"};
/// The big skill is released from the skill bar.
inline constexpr engine::Event<> SKILL_ACT{"SkillAct"};

// ---- Enemies and the wave spawner

/// An enemy died: global to the spawner and the scan marks, addressed to the dead enemy for its own tasks.
inline constexpr engine::DualEvent<engine::Event<EnemyModel*>, engine::TargetEvent<EnemyModel*>> ENEMYDEAD{"EnemyDead"};
/// Heal this enemy by an amount (medic enemies).
inline constexpr engine::TargetEvent<float> ADDENEMYHP{"AddEnemyHp"};
/// Is the live enemy the last of the level (kill camera).
inline constexpr engine::Query<bool> ISLASTENMEY{"ISLastEnemy"};
/// A kidnapper would learn its hostage and seat.
inline constexpr engine::TargetEvent<EnemyModel*, int> WHOKIDNAP{"WHOKIDNAP"};
/// The hostages arrived: every enemy not yet active is activated after its delay.
inline constexpr engine::Event<> PEOPLE_ARRIVED{"PEOPLE_ARRIVED"};
/// Live enemies of a type.
inline constexpr engine::Query<int, int> ENEMY_TYPE_COUNT{"ENEMY_TYPE_COUNT"};
/// Role reached its first cover: spawning starts.
inline constexpr engine::Event<> PLAYER_FIRST_ARRIVED{"PlayerFirstArrived"};
/// Hit effect on this enemy for the hit transform.
inline constexpr engine::TargetEvent<engine::Node*> ENEMY_HIT_EFFECT{"EnemyHitEffect"};
/// A zombie explosion at a point with its damage type and item data.
inline constexpr engine::TargetEvent<engine::Vec3, DamageType, std::shared_ptr<ItemUseData>> ZOMBIEEXPLOSION_CREATE{
    "ZOMBIEEXPLOSION_CREATE"};
/// Move a thrown object along a parabola and call back on arrival.
inline constexpr engine::TargetEvent<PathHandleinfo, std::function<void(std::any)>, std::any> DOPATHHANDLE{
    "DOPATHHANDLE"};
/// A melee hit object gets its attacker.
inline constexpr engine::TargetEvent<std::any> HAND_ATTACK{"HandAttack"};
/// The first boss tutorial is over: the battle shows its fade text once.
inline constexpr engine::Event<> LEVEL1_GUID_OVER{"level1GuideOver"};
/// Boss tutorial: stop firing and force a crouch.
inline constexpr engine::Event<> PLAYER_DOWN_ACTION{"player_down_action"};

// ---- Battle rules, damage and effects

/// A new laser line learns the gun object that made it and its index in the fan; it keeps the index.
inline constexpr engine::TargetEvent<engine::Node*, int> BULLET_LINE{"BulletLine"};
/// Kill with headshot flag and combo count: kill effects, endless score.
inline constexpr engine::Event<EnemyModel*, int, int> ENEMYDEAD_SHOW2{"EnemyDeadShow2"};
/// Tracer learns its hit point.
inline constexpr engine::TargetEvent<engine::Vec3> PROJECTEND{"Projected"};
/// The transform that owns the muzzle's bullets.
inline constexpr engine::Query<engine::Node*> FIREOBJ{"FireObj"};
/// Heal skill used.
inline constexpr engine::Event<> SKILLADDHP{"SkillAddHP"};
/// Damage record delivered to the hit object.
inline constexpr engine::TargetEvent<std::shared_ptr<DamageInfo>> DAMAGE{"DAMAGE"};
/// Make an explosion of a damage type with item data.
inline constexpr engine::TargetEvent<DamageType, std::shared_ptr<ItemUseData>> EXPLOSION_CREATE{"EXPLOSION_CREATE"};
/// Show a role effect (revive, victory, bullet line).
inline constexpr engine::Event<GameDefine::E_EffectType> ROLEEFFECT{"RoleEffect"};
/// Close a role effect (bullet line).
inline constexpr engine::Event<GameDefine::E_EffectType> ROLEEFFECTCLOSE{"RoleEffectClose"};
/// Victory animation done: show the success board.
inline constexpr engine::Event<> POPSUCESSBOARD{"PopSucessBoard"};
/// Battle lost without death (mode rule, time out).
inline constexpr engine::Event<> GAMEFAIL_NODEAD{"GameFail_NoDead"};
/// Mode success condition met by an enemy.
inline constexpr engine::Event<EnemyModel*> GAMESUCESS_MODE{"GameSucess_Mode"};
/// Mode failure condition met by an enemy.
inline constexpr engine::Event<EnemyModel*> GAMEFAIL_MODE{"GameFail_Mode"};
/// Show the fail board (pause, counts, board object template).
inline constexpr engine::Event<> POPFAILBOARD{"PopFailBoard"};
/// The player revived: global to the role, the crouch button and the HP bar; addressed to the damage handler to
/// restore HP.
inline constexpr engine::DualEvent<engine::Event<>, engine::TargetEvent<>> RESURGENCE{"Resurgence"};
/// Last-bullet kill camera starts.
inline constexpr engine::Event<> LASTBULLET{"LastBullet"};
/// The kill-cam bullet finished: global to the bullet effect, addressed to the killed enemy's damage handler.
inline constexpr engine::DualEvent<engine::Event<std::any>, engine::TargetEvent<std::any>> LASTBULLETEND{
    "LastBulletEnd"};
/// The kill-cam bullet gets its target.
inline constexpr engine::Event<std::any> BULLETTARGET{"BulletTarget"};
/// The kill-cam bullet.
inline constexpr engine::Query<engine::Node*> GETBULLET{"Bullet"};
/// The kill-cam learns the enemy that it follows.
inline constexpr engine::Event<engine::Node*> ENEMYTARGET{"EnemyTarget"};
/// An enemy's drop, for the drop tally.
inline constexpr engine::DualEvent<engine::Event<DropItem>, engine::TargetEvent<DropItem>> DROPITEM{"DROPITEM"};
/// Purchase finished: re-enable buy buttons.
inline constexpr engine::Event<> BUYSTATE{"BUYSTATE"};
/// Level (or endless wave) loaded: covers, HUD, barriers reset.
inline constexpr engine::Event<> NEWLEVEL{"NEWLEVEL"};
/// Hide (true) the battle controls.
inline constexpr engine::Event<bool> DISABLE_BATTLEUI{"DISABLE_BATTLEUI"};
/// Enemy invincibility effect on or off.
inline constexpr engine::TargetEvent<EnemyModel*, int> ENEMY_EFFECT_INVICCIBLE{"ENEMY_EFFECT_INVICCIBLE"};
/// The endless run is over after the revive offer: show the endless result board.
inline constexpr engine::Event<> ENDLESS_BOARD{"ENDLESS_BOARD"};
/// The battle ground centre.
inline constexpr engine::Query<engine::Node*> BATTLEGROUNDCENTER{"BattleGroundCenter"};
/// Endless score set.
inline constexpr engine::Event<int> SETSCORE{"SetScore"};
/// Start damage over time on the hit object with the damage record and item data.
inline constexpr engine::TargetEvent<std::shared_ptr<DamageInfo>, std::shared_ptr<ItemUseData>> DEBUFF_CREATE{
    "DEBUFF_CREATE"};
/// Go on to the next level from the result board.
inline constexpr engine::Event<> NEXT_LEVEL{"next_level"};

// ---- The battle HUD

/// Enemy asks the HUD for its name plate / HP bar.
inline constexpr engine::TargetEvent<EnemyModel*> ENEMY_NAME_CREATE{"EnemyNameCreate"};
/// An enemy's scan mark would be created.
inline constexpr engine::TargetEvent<EnemyModel*> ENEMY_SCAN_CREATE{"EnemyScanCreate"};
/// The root of the enemy scan marks on the HUD.
inline constexpr engine::Query<engine::Node*> SCANENEMYTYPE{"ScanEnemyType"};
/// Kill to show: enemy and headshot flag, for the combo counter.
inline constexpr engine::Event<EnemyModel*, int> ENEMYDEAD_SHOW{"EnemyDeadShow"};
/// Endless score pop-up: enemy, headshot, points.
inline constexpr engine::Event<EnemyModel*, int, float> SCORE_SHOW{"ScoreShow"};
/// Enemy HP changed (HP bar, hit marker).
inline constexpr engine::TargetEvent<float> CHANGEENEMYHP{"ChangeEnemyHP"};
/// Cover position: 1 first, 2 last, 3 between (direction buttons).
inline constexpr engine::Event<int> RUNSIDE{"RunSide"};
/// Role reached a cover.
inline constexpr engine::Event<> PLAYARRIVE{"PlayArrive"};
/// An enemy hit the player (hit-direction tip).
inline constexpr engine::Event<engine::Node*> ENEMYHITPLAYER{"EnemyHitPlayer"};
/// Player hit this enemy: hit kind, damage, point.
inline constexpr engine::TargetEvent<int, float, engine::Vec3> PLAYERHITENEMY{"EnemyHurt"};
/// A player bullet hit its target (crosshair hit marker).
inline constexpr engine::Event<> PLAYER_GUN_ENEMY{"PlayerGunEnemy"};
/// Stop auto-fire and reset the fire button.
inline constexpr engine::Event<> GIVEUPFIRE{"GiveupFire"};
/// Reset the fire button UI.
inline constexpr engine::Event<> BUTTONFIREUP{"ButtonFireUp"};
/// Player HP changed (HP bar; 0 ends the role).
inline constexpr engine::Event<float> UPDATEPROGRESS{"UpdateProgress"};
/// The look surface was dragged: the joystick follows the camera move.
inline constexpr engine::Event<> CAMERAMOVE{"CameraMove"};
/// Battle ended: record HP percent.
inline constexpr engine::Event<> SETPLAYERHP{"SetPlayerHp"};
/// Crosshair spread distance for shot scatter.
inline constexpr engine::Query<float> GETCROSSHAIRDISTANCE{"GetCrossHairDistance"};
/// Bullets left in the clip.
inline constexpr engine::Query<int> GETCURRENTBULLET{"GetCurrentBullet"};
/// Weapon swap finished (change-weapon button).
inline constexpr engine::Event<> CHANGEWEAPONFINISH{"CHANGEWEAPONFINISH"};
/// Battle over: report time used.
inline constexpr engine::Event<> GAME_END{"GameEnd"};
/// Enemy RPG warning.
inline constexpr engine::Event<> RPGALERT{"RpgAlert"};
/// Enemy grenade warning.
inline constexpr engine::Event<> GRENDALERT{"GrendAlert"};
/// Refresh the bullet count.
inline constexpr engine::Event<> REFRESHBULLETNUM{"RfreshBulletNum"};
/// Special bullets bought.
inline constexpr engine::Event<> BUYSPECIALBULLET{"BuySpecialBullet"};
/// Special bullets unloaded.
inline constexpr engine::Event<> UNUSESPECIALBULLET{"UnUseSpecialBullet"};
/// Special bullet button unlocked/refresh.
inline constexpr engine::Event<> UPDATESPECIALBULLET{"UPDATESPECIALBULLET"};
/// Left move started (button state).
inline constexpr engine::Event<> UILEFTMOVE{"UILEFTMOVE"};
/// Right move started (button state).
inline constexpr engine::Event<> UIRIGHTMOVE{"UIRIGHTMOVE"};
/// Weapon change started (button state).
inline constexpr engine::Event<> UICHANGEWEAPON{"UICHANGEWEAPON"};
/// Reload started (button state; reload type).
inline constexpr engine::Event<int> UIADDBULLET{"UIADDBULLET"};
/// Crouch started (button state).
inline constexpr engine::Event<> UICROUCH{"UICROUCH"};
/// Heal started (button state).
inline constexpr engine::Event<> UIADDHP{"UIADDHP"};
/// Low-HP effect on the heal button on or off.
inline constexpr engine::Event<bool> UIHPEFEECT{"UIHPEFEECT"};
/// Player hurt: screen effect.
inline constexpr engine::Event<> PLAYER_HURT{"PlayerHurt"};
/// Zombie attack screen effect: enemy and attack side.
inline constexpr engine::Event<EnemyModel*, int> SHOW_ZOMBIE_ATTACK{"ShowZombieAttack"};

// ---- Menus and the tutorial

/// Weapon screens refresh.
inline constexpr engine::Event<> WEAPONUIREFRESH{"WeaponUiRefresh"};
/// Back button: the addressed menu panel closes.
inline constexpr engine::TargetEvent<> MAINMENUBACK{"MAINMENUBACK"};
/// Back pressed while the main menu itself is the current menu.
inline constexpr engine::TargetEvent<> MAINMENUBACKFROMMAIN{"MAINMENUBACKFROMMAIN"};
/// The equipped gun changed: the menu's player model updates.
inline constexpr engine::Event<> WEAPONEQUIPCHANGE{"WEAPONEQUIPCHANGE"};
/// The gun family changed on the gun screen.
inline constexpr engine::Event<> WEAPONTYPECHANGE{"WEAPONTYPECHANGE"};
/// The main menu's corner button takes its main look (1) or becomes the back arrow (0).
inline constexpr engine::Event<int> CHANGEBUTTONTOBACK{"CHANGEBUTTONTOBACK"};
/// The bag would show its get tab.
inline constexpr engine::Event<> ITEMSHOWGET{"ITEMSHOWGET"};
/// The bag would show its sell tab.
inline constexpr engine::Event<> ITEMSHOWSELL{"ITEMSHOWSELL"};
/// Item screen refresh.
inline constexpr engine::Event<> ITEMUPDATEUI{"ITEMUPDATEUI"};
/// Item sold: item list refresh.
inline constexpr engine::Event<> ITEMSELLUPDATE{"ITEMSELLUPDATE"};
/// The menu's player model moves into the equipment view.
inline constexpr engine::Event<> GOTOEQUIPUIMODEL{"GOTOEQUIPUIMODEL"};
/// The menu's player model leaves the equipment view.
inline constexpr engine::Event<> EXITEQUIPMODEL{"EXITEQUIPMODEL"};
/// The gun screen switched to the previous or next gun.
inline constexpr engine::Event<> WEAPONLEFTRIGHT{"WEAPONLEFTRIGHT"};
/// Open the panel that tells where an item (id) is obtained.
inline constexpr engine::Event<int> ITEMSOURCEOFGETOPEN{"ITEMSOURCEOFGETOPEN"};
/// The level-up pop-up was shown; nothing receives it.
inline constexpr engine::Event<> LEVELUPMESSAGE{"LEVELUPMESSAGE"};
/// The main menu leaves toward a mode: level select for adventure, ranking for endless.
inline constexpr engine::Event<EN_MODETYPE> MAINUI_ANIM{"MAINUI_ANIM"};
/// Success board buttons enabled.
inline constexpr engine::Event<> SENDPOP{"SendPop"};
/// The skill tutorial would start.
inline constexpr engine::Event<std::string> GUIDSKILL{"GuidSkill"};
/// Payment result: pack kind and state.
inline constexpr engine::Event<EN_KindType, EN_PAYSTATE> SDKPAYHANDLE{"SDKPAYHANDLE"};
/// The menu's player model changes its pose.
inline constexpr engine::Event<> CHANGE_UI_PLAYER_STATE{"ChangeUIPlayerState"};
/// The menu's player model takes the pose of a gun id.
inline constexpr engine::Event<int> CHANGE_UI_PLAYER_STATE_BY_ID{"ChangeUIPlayerStateByID"};
/// A tutorial step (number) was completed.
inline constexpr engine::Event<int> GUIDE_FINISH{"GUIDE_FINISH"};
/// A tutorial step (number) begins.
inline constexpr engine::Event<int> GUIDE_START{"GUIDE_START"};
/// The menu's player model.
inline constexpr engine::Query<engine::Node*> GET_UI_PLAYER{"GetUIPlayer"};
/// The menu's gun model.
inline constexpr engine::Query<engine::Node*> GET_UI_WEAPON{"GetUIWeapon"};
/// The menu camera zooms in or out.
inline constexpr engine::Event<bool> UI_CAMERA_MOVE_FOV{"UICameraMoveFov"};

// ---- Shop, live features and the platform

/// Current chapter shown (star awards).
inline constexpr engine::Event<int> CURCHAPTER{"CurChapter"};
/// Open the shop on a tab (icon id).
inline constexpr engine::Event<int> SCOLLCLICK{"SHOPSCOLLCLICK"};
/// The shop's scroll view learns its current tab.
inline constexpr engine::TargetEvent<GameDefine::EN_GoodType> CURRENTSHOPCONTENT{"CURRENTSHOPCONTENT"};
/// A mission's award was claimed: the mission screen updates.
inline constexpr engine::TargetEvent<STR_MissionContent> MISSIONRECEIVEAWARD{"MISSIONRECEIVEAWARD"};
/// Request the network time.
inline constexpr engine::Event<bool> GETNETTIME{"GETNETTIME"};
/// The network time arrived (success flag): sign-in and missions continue.
inline constexpr engine::Event<bool> GETNETTIMERESULT{"GETNETTIMERESULT"};
/// Request network time for energy.
inline constexpr engine::Event<bool> ENERGYNETTIME{"ENERGYNETTIME"};
/// A network-time request for energy would start.
inline constexpr engine::Event<bool, std::any> GET_ENERGY_TIME{"GET_ENERGY_TIME"};
/// Open the shop at a good: tab and pack kind.
inline constexpr engine::Event<int, EN_KindType> LOCATIONGOODS{"LOCATIONGOODS"};
/// A buy tip would be created for an item.
inline constexpr engine::TargetEvent<BuyItemData> CREATE_BUY_TIPS{"CreateBuyTips"};

// ---- Reserved: nothing sends or receives these

inline constexpr engine::Event<> QUITGAME{"QuitGame"};
inline constexpr engine::Event<> JOYSTICKMOVE{"JoystickMove"};
inline constexpr engine::Event<> ENEMYCREATE{"EnemyCreate"};
inline constexpr engine::Event<> ENEMY_DROP_CREATE{"EnemyDropCreate"};
inline constexpr engine::Event<> PLAYERSTATE{"playerstate"};
inline constexpr engine::Event<> ENDACTIONBYID{"EndActByID"};
inline constexpr engine::Event<> VOLUME{"volume"};
inline constexpr engine::Event<> ROTATE{"Rotate"};
inline constexpr engine::Event<> PLAYERDIS{"PlayerDis"};
inline constexpr engine::Event<> READY{"Ready"};
inline constexpr engine::Event<> ADDEXP{"AddExp"};
inline constexpr engine::Event<> GETDAMAGE{"GetDamage"};
inline constexpr engine::Event<> CHANGEWEAPON{"ChangeWeapon"};
inline constexpr engine::Event<> CHANGEHP{"ChangeHP"};
inline constexpr engine::Event<> CHANGEWEAPONTYPE{"ChangeWeaponType"};
inline constexpr engine::Event<> GOODMODELCREATE{"GOODMODELCREATE"};
inline constexpr engine::Event<> SHOPBUY{"SHOPBUY"};
inline constexpr engine::Event<> SHOPBUYITEM{"SHOPBUYITEM"};
inline constexpr engine::Event<> SHOPBUYWEAPEN{"SHOPBUYITEM"};
inline constexpr engine::Event<> REFESHGOODS{"REFESHGOODS"};
inline constexpr engine::Event<> REFRESHMISSION{"REFRESHMISSION"};
inline constexpr engine::Event<> SHOWMISSIONAWARD{"SHOWMISSIONAWARD"};
inline constexpr engine::Event<> ENEMY_EFFECT_INVICCIBLE_END{"ENEMY_EFFECT_INVICCIBLE_END"};
inline constexpr engine::Event<> SAVE_END{"SaveEnd"};
inline constexpr engine::Event<> PLAYER_ONLYDEAD{"PLAYER_ONLYDEAD"};
inline constexpr engine::Event<> POOL_SPAWNED{"PoolSpawned"};
inline constexpr engine::Event<> POOL_DESPAWNED{"PoolDespawned"};

}  // namespace game::EventName
