#pragma once

namespace playtest {

/// Makes the loaded profile that of a player who is past the tutorial and has won so many story levels, with a hero,
/// gun parts, a wallet and a bag to match. No reward has been claimed yet.
void SkipAhead(int levelsWon);

}  // namespace playtest
