/*
 * Keeps the spelling of each node tag in one place. The values, not the constants' names, are what
 * a node's tag has to match: `weponType1` is "subMachineGun". They are plain character pointers,
 * so `==` between two of them compares addresses; compare them as strings.
 */
#pragma once

/// The tags that scene nodes carry.
namespace game::Tags {

inline constexpr const char* mainCamera = "Main Camera";
inline constexpr const char* player = "Player";
inline constexpr const char* police = "Police";
inline constexpr const char* enemy = "Enemy";
inline constexpr const char* joystick = "Joystick";
inline constexpr const char* hpProgress = "HpProgress";
inline constexpr const char* blindage = "Blindage";
inline constexpr const char* shell = "Shell";
inline constexpr const char* head = "Head";
inline constexpr const char* body = "Body";
inline constexpr const char* weponType1 = "subMachineGun";
inline constexpr const char* weponType2 = "sniperGun";
inline constexpr const char* weponType3 = "shotGun";
inline constexpr const char* weponType4 = "machineGun";
inline constexpr const char* weponLeft = "leftGun";
inline constexpr const char* weponRight = "rightGun";

}  // namespace game::Tags
