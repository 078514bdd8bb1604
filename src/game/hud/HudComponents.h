#pragma once

namespace game {

/// Registers the battle's controls and displays.
void RegisterHudComponents();

}  // namespace game
