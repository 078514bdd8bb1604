#pragma once

#include "engine/base/Math.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

/// What the pieces of the HUD share: where things are under "joyStickControl", their looks, and the tutorial's codes.
namespace game::ControlPanel {

inline constexpr const char* kCrouchCrosshair = "Crosshair/CrouchCrosshair/crossHairImage";
inline constexpr const char* kFireCrosshair = "Crosshair/FireCrosshair/CrosshairImage";
inline constexpr const char* kSnipeCrosshair = "Crosshair/snipeCrossHair/snipeCrossHairImage";
inline constexpr const char* kReloadPanel = "addBulletEffect/addBulletEffectImage";
inline constexpr const char* kRocketButton = "itemManager/item_1";
inline constexpr const char* kGrenadeButton = "itemManager/item_2";

inline constexpr engine::Color kShown{1, 1, 1, 1};
inline constexpr engine::Color kDimmed{1, 1, 1, 0.3f};
inline constexpr engine::Color kHidden{1, 1, 1, 0};

/// The tutorial decides whether a control is shown, and the battle whether it is available.
constexpr engine::Color LookOf(bool shown, bool available) {
    return !shown ? kHidden : available ? kShown : kDimmed;
}

// The arguments of `RELOADCLIP` and `UIADDBULLET`.
inline constexpr int kNormalReload = 0;
inline constexpr int kSpecialReload = 1;

/// The panel above a control. Ask on creation, since the tutorial later lifts controls out of it.
engine::Node& Of(const engine::Component& control);

/// The tutorial's lock ids.
enum class Lock : int { Basics = 1, CoverMove = 3, Medkit = 7 };
bool IsUnlocked(Lock lock);

/// What may start a tutorial step.
enum class Cue : int {
    Reloaded = 3,
    GrenadeIncoming = 12,
    HealthUpdated = 21,
    CrouchAsked = 42,
    Wounded = 43,
    DodgeGrenade = 54,
};
void Report(Cue cue);

/// What may finish one.
enum class Deed : int {
    Crouched = 8,
    ReloadAsked = 9,
    FirePressed = 13,
    MovedRight = 24,
    MovedLeft = 25,
    Healed = 27,
    Swapped = 34,
    Paused = 45,
    Resumed = 46,
    SpecialTapped = 53,
};
void Report(Deed deed);

}  // namespace game::ControlPanel
