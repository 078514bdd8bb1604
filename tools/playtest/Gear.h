#pragma once

#include <array>
#include <string>

namespace playtest {

/// What a player takes into battle. The default is a new player's.
struct Gear {
    struct Gun {
        int id = 0;  ///< 0: the slot is empty.
        int partLevel = 1;
    };

    /// The first two lines of par.csv.
    static constexpr const char* kHeading =
        "What a player who has bought nothing for real money holds on reaching each level\n"
        "level,hero,equipment,rifle,rifle_parts,sniper,sniper_parts,machine_gun,machine_gun_parts,"
        "grenades,rockets,medkits";

    int heroLevel = 1;
    int equipmentLevel = 1;
    std::array<Gun, 3> guns{{{.id = 1101}}};  ///< Assault rifle, sniper rifle, machine gun.
    int grenades = 0;
    int rockets = 0;
    int medkits = 0;

    /// What a player who has bought nothing for real money holds on reaching that level: its row of par.csv.
    static Gear Par(int level);
    /// What the profile holds now; part and equipment levels are averages, rounded down. At most three of an item
    /// are counted, so that no level is balanced round a hoard.
    static Gear Held();

    /// The slot that a player's gun of this id goes in, or -1 if no player's gun has such an id.
    static int SlotOf(int gun);
    /// With this gun in its family's slot, its parts at the level of the rifle's: the gear of a player who has spent on
    /// it what was spent on the rifle.
    Gear With(int gun) const;

    /// Gives it to a new profile, once the title has loaded that.
    void Grant() const;
    /// As a row of par.csv.
    std::string Row(int level) const;
};

}  // namespace playtest
