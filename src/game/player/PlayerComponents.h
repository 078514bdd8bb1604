#pragma once

namespace game {

/// Makes the role, its guns and items, and the battle cameras available to scenes and templates.
void RegisterPlayerComponents();

}  // namespace game
