#pragma once

#include <optional>
#include <span>

#include "engine/ui/Box.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

/// Keeps the labels that stand in the world readable where they meet on the screen: the plates over enemies' heads and
/// the damage numbers of their hits.
///
/// Plates give way by depth: the nearer one stays where it is; a farther one that meets it is set aside, upward, or
/// faded when it would have to go too far. Numbers stack: each takes the nearest place, beside or above where it
/// would stand, that older numbers and the plates leave free, and keeps it while it stays free; those of enemies that
/// stand together share the room. A number that flies across a plate fades there, as a farther plate does.
namespace game::WorldLabels {

/// A label on the screen: its box in window pixels where it stands, how far it is ahead of the camera, and the lift
/// and opacity given to it.
struct Spot {
    engine::Box box;
    float depth = 0;
    float lift = 0;  ///< Pixels upward. The lift shown so far goes in; the one to show comes out.
    float opacity = 1;
};

/// How much a farther plate is shown where it meets a nearer one.
inline constexpr float kGivenWay = 0.2f;
/// The farthest a plate is set aside, in its own heights: above two others at most.
inline constexpr float kFarthestAside = 2;
/// Room between labels that have been set apart, in pixels.
inline constexpr float kGap = 2;
/// Room between numbers side by side, in their heights.
inline constexpr float kNumberSpacing = 0.6f;

/// Plates, any order. `ease` is the share of the way to its new place that a plate moves now: 1 jumps there.
void SetAsideByDepth(std::span<Spot> plates, float ease);

void AddPlate(engine::Node& plate);
/// It starts where it stands; it leaves the stack when it goes back to the pool or is switched off.
void AddNumber(engine::Node& number);
void RemoveNumber(const engine::Node& number);

/// The camera that draws a label.
const engine::Camera* CameraOf(const engine::Node& label);
/// The window pixels that the shown pictures and texts of a label take; none when it is behind the camera.
std::optional<engine::Box> ScreenBox(const engine::Node& label, const engine::Camera& camera);

/// Once a frame, after the labels have followed their enemies.
void Arrange();

}  // namespace game::WorldLabels
