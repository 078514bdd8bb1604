#pragma once

namespace game {

/// The main menu, the level map, the model views and the small pop-ups.
void RegisterMenuComponents();

}  // namespace game
