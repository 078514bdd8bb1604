#pragma once

// How a sensible player spends what play has earned. Nothing here touches a control that costs real money.

namespace playtest {

class Pilot;

/// Saves diamonds for a clearly better assault or sniper rifle, and shares the gold between those guns' parts and the
/// equipment, the cheapest upgrade first. Once no gun is left to want, diamonds buy upgrades too.
void ImproveGear(Pilot& pilot);

/// On the item board: tops up the medkits.
void BuySupplies(Pilot& pilot);

}  // namespace playtest
