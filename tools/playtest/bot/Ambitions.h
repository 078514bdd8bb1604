#pragma once

namespace playtest {

/// The objectives that take more than winning well. The values are those of the `level` table.
enum class Objective {
    HeadShots = 3,
    OilDrums = 4,
    GrenadierHeads = 5,
    SniperHeads = 6,
    Grenades = 10,
    Medkits = 11,
    Rockets = 12,
    MedicHeads = 13,
    RocketeerHeads = 14,
    GunnerHeads = 16,
};

/// Whether the present level gives a star for it that has not been earned yet.
bool IsWanted(Objective objective);
/// Whether a head shot on an enemy of that type counts towards such a star.
bool IsHeadWanted(int enemyType);

}  // namespace playtest
