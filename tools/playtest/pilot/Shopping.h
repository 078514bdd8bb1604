#pragma once

// How a sensible player spends what play has earned. Nothing here touches a control that costs real money.

namespace playtest {

class Pilot;

/// Saves diamonds for the next assault rifle, and shares the gold between its parts and the equipment, the cheapest
/// upgrade first. Diamonds buy upgrades only for a player who is struggling, or who has the best rifle.
void ImproveGear(Pilot& pilot, bool isStruggling);

/// On the item board: tops up the medkits.
void BuySupplies(Pilot& pilot);

}  // namespace playtest
