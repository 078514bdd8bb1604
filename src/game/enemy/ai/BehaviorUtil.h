#pragma once

namespace game {
class EnemyModel;
}

/// What hits and deaths write into a unit's tree, and what they mean for the battle.
namespace game::BehaviorUtil {

/// Makes a soldier flinch, if he is in a state that a hit interrupts.
void HitHand(EnemyModel& model, int iscrit);
/// Applies the rule of the dead unit's type: a battle won or lost, a hostage freed, a boss bar hidden.
void DeadHand(EnemyModel& model);

}  // namespace game::BehaviorUtil
