#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/services/Tween.h"

namespace engine {

class Graphic;
class Node;
class Text;

/// Starts and runs tweens. A tween's target is a node (for a component's tween, the component's node). Tweens of one
/// target run side by side, oldest first, and go on while it is hidden.
class Tweens {
public:
    static Tween Move(Node& node, Vec3 position, float seconds);
    static Tween MoveLocal(Node& node, Vec3 position, float seconds);
    static Tween MoveLocalX(Node& node, float x, float seconds);
    static Tween MoveLocalY(Node& node, float y, float seconds);
    /// Moves the anchored position of the node's `Rect`.
    static Tween MoveAnchored(Node& node, Vec2 position, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    /// Turns to Euler angles in degrees, each the short way round; a relative turn goes the whole way.
    static Tween Rotate(Node& node, Vec3 angles, float seconds);
    static Tween RotateLocal(Node& node, Vec3 angles, float seconds);
    /// Moves from where the node is through world `points`, along straight lines; the easing shapes the distance.
    static Tween Path(Node& node, std::vector<Vec3> points, float seconds);
    /// Moves to a world position at a steady pace, in `hops` arcs of `height`.
    static Tween Jump(Node& node, Vec3 position, float height, int hops, float seconds);

    static Tween Fade(Graphic& graphic, float opacity, float seconds);
    static Tween Tint(Graphic& graphic, Color color, float seconds);
    /// Sets the text and shows it a character at a time.
    static Tween Reveal(Text& label, std::string text, float seconds);

    static Tween Value(Node& target, float from, float to, float seconds, std::function<void(float)> apply);
    /// An empty sequence; see `Tween::Then`.
    static Tween Sequence(Node& target);

    // These reach the target's own tweens, and the sequences that hold one of them.
    static void Complete(const Node& target);
    static void Kill(const Node& target);
    static void Pause(const Node& target);
    static void Resume(const Node& target);
    static bool IsTweening(const Node& target);

    static void KillAll();

    /// The frame loop's call.
    static void Update(float gameSeconds);
};

}  // namespace engine
