#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Box.h"

namespace engine {
class Node;
struct CanvasLayer;
}  // namespace engine

namespace game {

/// Where a tutorial tip may stand. It never covers what it points at, the hand, or a word on the screen; it covers a
/// control or what the player is being shown only where no place on the screen leaves them in view, and pictures or
/// the edge of a bar, board or card only where no place beside its target is clear of them, and then as little as it
/// can. What an opaque surface drawn over it hides is not on the screen. Boxes are window pixels.
struct TipSurroundings {
    engine::Box screen;
    /// The ink of every word in view, where no mask cuts it away. A tip never covers one.
    std::vector<engine::Box> words;
    /// Nor what its overlay shows round it: the ring round its target, its hand and its tap hint.
    std::vector<engine::Box> overlayParts;
    /// Icons and other sprites that are not sliced to fit a box.
    std::vector<engine::Box> pictures;
    std::vector<engine::Box> controls;
    /// Bars, boards and cards: plain or sliced surfaces, up to two thirds of the screen; a larger one is a backdrop.
    std::vector<engine::Box> panels;
    /// The models that a camera draws behind the canvas, such as the hero or a gun on its turntable: where a figure
    /// shows, and else the large see-through surface that a finger drags or taps over one. A tip had rather not
    /// stand on one, where it has room elsewhere.
    std::vector<engine::Box> windowsOntoModels;
    /// What the player is being shown and must see whole: the gun on its turntable, all the way round its turn, and in
    /// battle the hero's head and chest. A tip covers it only where no place beside its target is clear of it, as it
    /// does a figure's head and chest on a menu.
    std::vector<engine::Box> shownModels;
    /// The words that a bar, board or card drawn over them hides wholly, and that a tip may therefore cover.
    std::vector<engine::Box> hiddenWords;
    /// What the tip speaks of, when it points at a control: a tip far from it reads as if it spoke of something else.
    std::optional<engine::Box> target;
    /// How far from its target a tip stands beside it: the step's own place is kept where it is clear and no farther
    /// off, and a tip that leaves it stands within it where it can, or else as near it as leaves all that must show in
    /// view. None keeps it wherever it is clear, as over a battle, where the step's place keeps the tip off the middle
    /// of a field that this look does not see.
    std::optional<float> reach;

    /// Every word, picture, control and panel shown on the screen and not hidden, but for those under `overlay`, as
    /// the canvases are drawn, back to front.
    static TipSurroundings Look(std::span<const engine::CanvasLayer> shown, const engine::Node& overlay);
    /// The same of the canvases as they stand now.
    static TipSurroundings Look(const engine::Node& overlay);

    /// What the player is being shown (`shownModels`) as it stands now, whatever may be drawn over it.
    static std::vector<engine::Box> WhatIsShownNow();

    /// The same, without what its overlay added.
    TipSurroundings WithoutOverlayParts() const {
        TipSurroundings plain = *this;
        plain.overlayParts.clear();
        plain.target.reset();
        plain.reach.reset();
        return plain;
    }
    /// Whether every box is where it is in `other`, to a pixel.
    bool IsLike(const TipSurroundings& other) const;
    /// Whether a tip there would cover something that must stay in view (a word, its overlay, what the player is being
    /// shown), or stand out of the screen.
    bool IsCovering(const engine::Box& tip) const;
    /// The same, with each box of what the player is being shown stretched to where it will be if it moves on `times`
    /// as far as it has moved since `before`, the same boxes as they stood earlier.
    TipSurroundings WithShownAhead(const std::vector<engine::Box>& before, float times) const;
    /// Whether a tip there would hide any of what the player is being shown (`shownModels`).
    bool HidesWhatIsShown(const engine::Box& tip) const;
    /// Whether what the player is being shown stands where it does in `other`, to a pixel.
    bool ShowsAsIn(const TipSurroundings& other) const;
    /// The best place for a tip of `size`: clear of `words` and `overlayParts`; then of every control and of what is
    /// shown (`shownModels`); then within `reach` of the target, or as near it as can be; then clear of pictures, of
    /// models and of the edges of panels, or of as much of them as can be; then as near the target as can be, and
    /// `wanted` between places about as near.
    engine::Box Place(engine::Vec2 size, engine::Vec2 wanted) const;
    /// Whether a tip there meets no word, picture, control or model, nor lies across the edge of a panel; it may lie
    /// wholly on one.
    bool IsClear(const engine::Box& tip) const;
    /// What a tip there costs the player, a clear place always less than one that is not; lower is better.
    float Cost(const engine::Box& tip, engine::Vec2 wanted) const;
};

/// Whether a text holds no letters, so that nothing of it shows as a word.
bool IsBlank(const std::string& text);

}  // namespace game
