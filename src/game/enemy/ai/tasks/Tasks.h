#pragma once

// The tasks that trees can name, by theme.
namespace game {

void RegisterStateTasks();
void RegisterPathTasks();
void RegisterMoveTasks();
void RegisterStageTasks();
void RegisterHostageTasks();
void RegisterGunTasks();
void RegisterItemTasks();
void RegisterSkillTasks();
void RegisterBossTasks();
void RegisterSpecialAttackTasks();
void RegisterTurretTasks();
void RegisterScriptedRoleTasks();

}  // namespace game
