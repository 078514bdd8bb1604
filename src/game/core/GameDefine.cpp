/*
 * Holds the table that turns a role action into its animator state. It is built during static
 * initialisation, so another file's static initialiser must not count on it being filled.
 */
#include "game/core/GameDefine.h"

namespace game::GameDefine {

// `E_UpEnable`, `E_Empty`, `E_CrouchAim` and `E_AvatarSkill` have no entry, so a lookup must allow
// for a miss. The spellings, "Sweapweapon" included, recur in `G_ActionArray`, so a rename has to
// touch both.
const std::map<RoleActionType, std::string> m_ActionDir = {
    {RoleActionType::E_Fire, "FireTree"},
    {RoleActionType::E_Idle, "StandingAim"},
    {RoleActionType::E_Run, "RunTree"},
    {RoleActionType::E_RunForward, "run_forward"},
    {RoleActionType::E_RunRight, "RunRight"},
    {RoleActionType::E_RunLeft, "RunLeft"},
    {RoleActionType::E_Slide, "SlideTree"},
    {RoleActionType::E_SlideLeft, "CrouchLeftSlide"},
    {RoleActionType::E_SlideRight, "CrouchRightSlide"},
    {RoleActionType::E_Crouch, "CrouchTree"},
    {RoleActionType::E_CrouchLeft, "crouchleftforword"},
    {RoleActionType::E_CrouchRight, "crouchrightforword"},
    {RoleActionType::E_GrenadesAim, "AimGrenadeTree"},
    {RoleActionType::E_GrenadesFire, "FireGrenadeTree"},
    {RoleActionType::E_RPG_Aim, "aim_stand_RPG_right"},
    {RoleActionType::E_RPG_Fire, "fire_RPG_right"},
    {RoleActionType::E_Vectory, "victory"},
    {RoleActionType::E_Dead, "Dead"},
    {RoleActionType::E_UpIdle, "UpIdle"},
    {RoleActionType::E_SwapWeapon, "Sweapweapon"},
    {RoleActionType::E_Reload, "ReloadTree"},
    {RoleActionType::E_ReloadLeft, "ReloadLeft"},
    {RoleActionType::E_ReloadRight, "ReloadRight"},
};

}  // namespace game::GameDefine
