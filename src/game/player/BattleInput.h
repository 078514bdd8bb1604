#pragma once

/// What the role and its cameras may do to the HUD's input. Each does nothing in a scene without a HUD.
namespace game::BattleInput {

/// Raises or drops the mask that swallows all touches.
void Block(bool blocked);
/// The same at the rank of the opening turn, which ordinary requests cannot override.
void BlockForTurn(bool blocked);
void AllowLooking(bool allowed);

}  // namespace game::BattleInput
