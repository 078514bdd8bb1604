#pragma once

namespace game {

/// Makes the battle's rules, boards and effects available to scenes and templates.
void RegisterBattleComponents();

}  // namespace game
