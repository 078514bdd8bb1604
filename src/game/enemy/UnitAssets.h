/*
 * Ties enemy types to the names of their behaviour tree and animator controller, in one constant
 * table that is searched row by row. Several types share a controller, but each row names a tree
 * of its own. AIBehaviorTreeCache walks the same table to load its trees and looks types up in it,
 * so a type without a row gets no tree there.
 */
#pragma once

#include "game/enemy/EnemyModel.h"

namespace game {

/// The tree in assets/trees and the controller in assets/animators of one type of unit.
struct UnitAssets {
    EnemyModel::E_ENEMY_TYPE type;
    const char* tree;
    const char* animator;
};

inline constexpr UnitAssets kUnitAssets[] = {
    {EnemyModel::NORMAL, "N_NormalAi", "enemy_normal"},
    {EnemyModel::CURE, "N_CureAi", "enemy_normal"},
    {EnemyModel::SNIPE, "N_SnipeAi", "enemy_normal"},
    {EnemyModel::GRENADE, "N_GrendAi", "enemy_normal"},
    {EnemyModel::MACHI, "N_MachiAi", "enemy_normal"},
    {EnemyModel::RPG, "N_RocketAi", "enemy_normal"},
    {EnemyModel::BUST, "BustAi", "enemy_bust"},
    {EnemyModel::PEOPLE, "People1Ai", "enemy_people1"},
    {EnemyModel::ESCAPEENMEY, "EscapeAi", "enemy_escape"},
    {EnemyModel::ESCAPCOMMON, "EscapeModeAi", "enemy_escape"},
    {EnemyModel::FLEEPEOPLE, "FleePeopleAi", "enemy_people1"},
    {EnemyModel::SURRENDERPEOPLE, "SurrenderPeopleAi", "enemy_people1"},
    {EnemyModel::KIDNAP, "KidnapAi", "enemy_kidnap"},
    {EnemyModel::KINGSHIELD, "KingShield", "enemy_dunwang"},
    {EnemyModel::COWBOY, "CowBoy", "enemy_niuzai"},
    {EnemyModel::BOSSSHOOTER, "BossShooter", "Boss_Shooter"},
    {EnemyModel::UAV, "UavCureAi", "enemy_uav"},
    {EnemyModel::CANNON, "CannonAi", "enemy_normal"},
    {EnemyModel::ZOMBIE_NM1, "N_zombie_nm1Ai", "enemy_zombie_nm1"},
    {EnemyModel::ZOMBIE_NF1, "N_zombie_nf1Ai", "enemy_zombie_nf1"},
    {EnemyModel::ZOMBIE_BOMB, "N_zombie_bombAi", "enemy_zombie_bomb"},
    {EnemyModel::ZOMBIE_SHEILD, "N_zombie_sheildAi", "enemy_zombie_sheild"},
    {EnemyModel::ZOMBIE_BOSS1, "N_zombie_boss1Ai", "enemy_zombie_boss1"},
    {EnemyModel::ZOMBIE_THROW, "N_zombie_throwAi", "enemy_zombie_nf1"},
};

/// Null for a number that is no type.
constexpr const UnitAssets* FindUnitAssets(int type) {
    // Takes a plain int, so a number outside the enum simply matches no row. The first match wins,
    // so a second row for the same type would never be returned. The result points into the table
    // itself and stays valid.
    for (const UnitAssets& assets : kUnitAssets) {
        if (assets.type == type) return &assets;
    }
    return nullptr;
}

}  // namespace game
