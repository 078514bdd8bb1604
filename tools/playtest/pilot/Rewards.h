#pragma once

// Collects what the game gives away. Each visit is made only when there is something to fetch.

namespace playtest {

class Pilot;

/// Missions, online-time awards, activities and star chests.
void ClaimRewards(Pilot& pilot);

/// Sells the medals in the bag, which have no other use.
void SellMedals(Pilot& pilot);

}  // namespace playtest
