#pragma once

#include <cstdint>

/// The layers of scene nodes: their names as files spell them, their numbers, and the masks of ray casts.
namespace game::Layers {

inline constexpr const char* enemy = "Enemy";
inline constexpr const char* police = "Police";
inline constexpr const char* people = "People";
inline constexpr const char* debris = "Debris";
inline constexpr const char* empty = "Empty";
inline constexpr const char* crate = "Crate";
inline constexpr const char* sand = "Sand";
inline constexpr const char* floor = "Floor";
inline constexpr const char* rpg = "RPG";
inline constexpr const char* Cover = "PlayerCover";

inline constexpr int Default = 0;
inline constexpr int Enemy = 8;
inline constexpr int Police = 9;   ///< The player's role.
inline constexpr int People = 10;  ///< Hostages and civilians.
inline constexpr int Debris = 11;  ///< Bullets and aim rays pass through it.
inline constexpr int Empty = 12;   ///< Enemy places without a cover.
inline constexpr int Crate = 13;   ///< Oil drums and other props that can be destroyed.
inline constexpr int Sand = 14;
inline constexpr int Floor = 15;
inline constexpr int RPG = 16;  ///< Rockets in flight.
inline constexpr int PlayerCover = 17;

constexpr std::uint32_t Bit(int layer) {
    return 1u << layer;
}

namespace Mask {
inline constexpr std::uint32_t BulletBlockers = ~Bit(Debris);
inline constexpr std::uint32_t PlayerBlockers = ~(Bit(Debris) | Bit(PlayerCover) | Bit(Police));
inline constexpr std::uint32_t EnemyBlockers = ~(Bit(Debris) | Bit(Enemy) | Bit(Crate));
inline constexpr std::uint32_t Players = Bit(Police) | Bit(People);
}  // namespace Mask

}  // namespace game::Layers
