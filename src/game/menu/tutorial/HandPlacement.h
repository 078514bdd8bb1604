#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Box.h"

namespace engine {
class Node;
}

namespace game {

struct TipSurroundings;

/// Degrees by which the tutorial's pointing hand is turned to come from above, as it does at the bottom of the screen.
inline constexpr float kHandFromAbove = 130;

/// Where the fingertip touches a control of size `side`, from its middle: at `offset`, or as near it as lies well
/// inside the control, and inside the round of a round one, whose corners are no part of it to the eye. A control too
/// small to leave that much room is touched at its middle.
engine::Vec2 TouchInside(engine::Vec2 offset, engine::Vec2 side, bool round);

/// Where the hand's finger and palm lie on the screen, for any place and turn of the hand in its overlay: the parts of
/// its picture that hide what lies under them, at every key of its gesture.
class HandShape {
public:
    /// The finger, then the palm.
    using Ink = std::array<engine::Box, 2>;

    /// `parts` are the corners of the finger and of the palm in the hand's own space, at every key; the hand is scaled
    /// by `scale` and its overlay takes its space to window pixels by `overlayToScreen`.
    HandShape(std::array<std::vector<engine::Vec3>, 2> parts, engine::Vec3 scale, const engine::Mat4& overlayToScreen)
        : m_parts(std::move(parts)), m_scale(scale), m_overlayToScreen(overlayToScreen) {}
    /// Of the hand node `hand` (whose child "handImage" plays its gesture) under its overlay, as they stand now.
    static HandShape Of(const engine::Node& overlay, const engine::Node& hand);

    /// With its fingertip at `at` in the overlay, turned by `turn`.
    Ink At(engine::Vec3 at, const engine::Quat& turn) const;

private:
    std::array<std::vector<engine::Vec3>, 2> m_parts;
    engine::Vec3 m_scale;
    engine::Mat4 m_overlayToScreen;
};

/// What the hand keeps clear of while it looks for its way to a control, in window pixels: what does not change while
/// it moves, taken once for each search.
struct HandSurroundings {
    engine::Box screen;
    /// Every word on the screen but those of its control: those in its ring or in a box of its own words.
    std::vector<engine::Box> words;
    /// Where the letters of its control's own words are, such as its label or key, which weigh less.
    std::vector<engine::Box> ownLetters;
    /// Every control but its own and those that hold it or that it holds.
    std::vector<engine::Box> otherControls;
    /// Room that it keeps from a word.
    float gap = 0;

    /// Of the screen as `around` saw it, for the hand that points at `control` in the ring `ring`. `around.target`
    /// must be set.
    static HandSurroundings Of(const TipSurroundings& around, const engine::Node& control, const engine::Box& ring);

    /// How much of the words the finger and palm cover there, those of its control weighing little, and of other
    /// controls less again; beyond any word where the finger leaves the screen, or much of the palm.
    float Covers(const HandShape::Ink& ink) const;
};

/// Where the fingertip touches its control, from the control's middle, and the hand's turn in degrees.
struct HandWay {
    engine::Vec2 offset;
    float turn = 0;

    bool operator==(const HandWay&) const = default;
};

/// Where the hand stands as its search begins, and the control that it points at, in the overlay's units.
struct HandStart {
    engine::Vec3 at;      ///< Its fingertip.
    engine::Quat turn;    ///< Its turn.
    float degrees = 0;    ///< The same, in degrees.
    engine::Vec2 centre;  ///< The control's middle.
    engine::Vec2 side;    ///< The control's size.
    bool round = false;   ///< Whether the control is round.
    engine::Vec2 step;    ///< Where its step has the fingertip touch the control, from its middle.
};

/// The way to the control that covers the least: from where it stands; else touching the control at its step's place,
/// mirrored, at its middle, or nearer an edge or a corner, each well inside the control, and from any of a few sides.
HandWay FindHandWay(const HandShape& shape, const HandSurroundings& around, const HandStart& start);

}  // namespace game
