#pragma once

#include <string_view>
#include <vector>

#include "game/core/GameDefine.h"

/// Rewards that have been earned but are handed out later, as a board counts them up, and what a battle cut short gives
/// back. They are stored in the same frame as what earns them, so that a game that dies in between pays them as it
/// next starts; each is paid once. Every payment of a part is stored in the frame that makes it, with what is still
/// owed.
namespace game::OwedRewards {

/// The boards that count up their rewards.
inline constexpr std::string_view kVictory = "victory";
inline constexpr std::string_view kEndless = "endless";
/// What a tutorial battle has used up of the bag since its lesson began, given back if the game dies before the
/// lesson is over, as the lesson then begins again.
inline constexpr std::string_view kTutorial = "tutorial";

/// The battle boost that raises a victory's experience.
inline constexpr int kExperienceBoost = 605;
/// The experience that a victory pays: the level's, raised by the battle's experience boost, the VIP bonus and the
/// activities' ratio, rounded down.
float VictoryExperience(float levelExperience, float boost, float vipBonus, float raise);

/// Stores what `debt` owes: objects (a luck bag is an item with its own id) and the hero's experience. A debt of the
/// same name that is still owed is paid first.
void Owe(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience = 0);
/// Stores what `debt` owes now in place of what it owed: for a reward that grows while its battle goes on.
void Restate(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects, float experience = 0);
/// Adds `objects` to what `debt` owes.
void Add(std::string_view debt, const std::vector<GameDefine::ObjectInfo>& objects);
/// Drops what `debt` owes, unpaid.
void Forgive(std::string_view debt);
bool IsOwed(std::string_view debt);

/// Hands out the objects that `debt` owes.
void PayObjects(std::string_view debt);
/// Hands out up to `amount` of the experience that `debt` owes, and gives what it paid.
float PayExperience(std::string_view debt, float amount);
/// Hands out all that `debt` still owes, a level at a time as the victory board's bar does.
void Pay(std::string_view debt);
/// Hands out every debt that is stored, as the game starts.
void PayAll();

}  // namespace game::OwedRewards
