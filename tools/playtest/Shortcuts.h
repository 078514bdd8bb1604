#pragma once

#include <string>

// Ways of putting the game where a test wants to begin.

namespace playtest {

class Session;

/// Makes the save that of a player who is past the tutorial. Call it before the first frame.
void FinishTutorial();

/// Makes the save that of a player who has won every earlier level with three stars. Call it on the title.
void ClearLevelsBefore(int level);

/// From launch, through the title, to the main menu.
void EnterMenu(Session& session);

/// Asks for a story level by way of the loading screen, and gives the name of its scene.
std::string StartLoadingBattle(int level);

/// Loads a story level as the level map would, but without taps or energy. From launch it waits for the title first.
void EnterBattle(Session& session, int level);

}  // namespace playtest
