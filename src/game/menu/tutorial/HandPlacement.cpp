#include "game/menu/tutorial/HandPlacement.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/menu/tutorial/TipPlacement.h"

namespace game {

using namespace engine;

namespace {

/// The other ways it may come, turned by so many degrees, in the order in which they are tried.
constexpr std::array kHandTurns{0.f, kHandFromAbove, -kHandFromAbove, 45.f, -45.f, 90.f, -90.f, 180.f};
/// How far from a control's middle towards its edge the fingertip may touch it, as shares of its size: between its
/// label and its end too, where a tab in a row has no room for the palm beyond its label but the cuff would lie on the
/// tab beside it.
constexpr std::array kHandEdgeShares{0.3f, 0.36f, 0.42f};
/// But never nearer its edge than this, in units of the canvas, or this share of its smaller side, whichever is more:
/// a player taps where the finger points or a little off it, as often towards the palm as not, and must still hit.
constexpr float kTapInset = 8;
constexpr float kTapInsetShare = 0.2f;
/// Room that it keeps from a word, in units of the canvas: a finger that all but touches a word seems to hide it.
constexpr float kHandGap = 6;
/// How much less covering a word of its own control, such as its label or key, weighs beside covering any other.
constexpr float kOwnWords = 0.3f;
/// How much of its palm may lie past the edge of the screen, as a hand that reaches in from there: its finger never.
constexpr float kHandPalmOffScreen = 0.5f;
/// What a palm past the edge weighs, for each pixel of it, so that a hand wholly on the screen is had where it can.
constexpr float kOffScreenWeight = 0.001f;
/// What lying over another button weighs, for each pixel of it, beside covering a word: a hand over the fire button
/// while it points at the one beside it seems to point at both.
constexpr float kOtherControls = 0.05f;
/// The hand's picture is a raised finger over a palm: most of its square round the finger is see-through.
struct HandPart {
    Vec2 min, max;  ///< Shares of the picture, from its bottom left.
};
constexpr std::array kHandParts{HandPart{{0.24f, 0.48f}, {0.44f, 0.94f}}, HandPart{{0.08f, 0.06f}, {0.81f, 0.7f}}};

}  // namespace

Vec2 TouchInside(Vec2 offset, Vec2 side, bool round) {
    const Vec2 half = glm::abs(side) / 2.f;
    const Vec2 room = glm::max(half - std::max(kTapInset, kTapInsetShare * std::min(half.x, half.y) * 2), Vec2(0));
    if (room.x <= 0 || room.y <= 0) return Vec2(0);
    const float reach = glm::length(offset / room);
    if (round && reach > 1) return offset / reach;
    return glm::clamp(offset, -room, room);
}

HandShape HandShape::Of(const Node& overlay, const Node& hand) {
    const Node& image = *hand.Require("handImage");
    const Box picture = image.Require<Rect>()->LocalBox();
    std::vector<Vec3> keys = image.Require<Animator>()->StatePositionKeys();
    keys.push_back(image.LocalPosition());
    std::array<std::vector<Vec3>, 2> parts;
    for (std::size_t part = 0; part < kHandParts.size(); ++part) {
        const Vec2 low = picture.min + kHandParts[part].min * picture.Size();
        const Vec2 high = picture.min + kHandParts[part].max * picture.Size();
        for (const Vec3& key : keys) {
            for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)})
                parts[part].push_back(key + image.LocalRotation() * (image.LocalScale() * Vec3(corner, 0)));
        }
    }
    return {std::move(parts), hand.LocalScale(), overlay.WorldMatrix()};
}

HandShape::Ink HandShape::At(Vec3 at, const Quat& turn) const {
    const Mat4 handToScreen = m_overlayToScreen * Compose(at, turn, m_scale);
    Ink ink;
    for (std::size_t part = 0; part < ink.size(); ++part) {
        Box reach{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
        for (const Vec3& local : m_parts[part]) reach = reach.Including(Vec2(handToScreen * Vec4(local, 1)));
        ink[part] = reach;
    }
    return ink;
}

// What it points at may wear words of its own, such as a count or a key, that stick out of its ring. A lifted control
// is the overlay's, and not in the look: its words are read here.
HandSurroundings HandSurroundings::Of(const TipSurroundings& around, const Node& control, const Box& ring) {
    HandSurroundings clear{.screen = around.screen, .gap = kHandGap * Canvas::PixelsPerUnit()};
    std::vector<Box> own;
    for (const Text* text : control.GetAllInChildren<Text>()) {
        const std::optional<Box> box = Ui::ScreenBox(*text->GetNode());
        if (!box || !text->GetNode()->IsActive() || !text->IsEnabled()) continue;
        own.push_back(*box);
        if (IsBlank(text->GetText())) continue;
        // Where the letters are, as the canvas lays them out in its units.
        const Box local{Vec2(0), text->GetNode()->Require<Rect>()->Size()};
        const Box ink = text->InkBox(local);
        const Vec2 scale = box->Size() / glm::max(local.Size(), Vec2(1e-3f));
        clear.ownLetters.push_back({box->min + ink.min * scale, box->min + ink.max * scale});
    }
    for (const Box& word : around.words) {
        if (!ring.Encloses(word) && std::ranges::none_of(own, [&](const Box& box) { return box.Encloses(word); }))
            clear.words.push_back(word);
    }
    const Box& target = around.target.value();
    for (const Box& other : around.controls) {
        if (!other.Encloses(target) && !target.Encloses(other)) clear.otherControls.push_back(other);
    }
    return clear;
}

float HandSurroundings::Covers(const HandShape::Ink& ink) const {
    // Its finger off the screen, or much of its palm, covers more than any word.
    const Box& finger = ink.front();
    const Box& palm = ink.back();
    const float palmOff = palm.Area() - palm.Intersection(screen).Area();
    if (!screen.Encloses(finger) || palmOff > palm.Area() * kHandPalmOffScreen)
        return std::numeric_limits<float>::infinity();
    // Its own words it may cover where it must, but had better not: a button's label, say, which it may touch beside,
    // or the key that its tip names.
    float covered = kOffScreenWeight * palmOff;
    for (const Box& part : ink) {
        const Box spaced = part.Grown(gap);
        for (const Box& word : words) covered += word.SharedArea(spaced);
        for (const Box& word : ownLetters) covered += word.SharedArea(spaced) * kOwnWords;
        for (const Box& control : otherControls) covered += control.SharedArea(part) * kOtherControls;
    }
    return covered;
}

HandWay FindHandWay(const HandShape& shape, const HandSurroundings& around, const HandStart& start) {
    std::pair best{around.Covers(shape.At(start.at, start.turn)),
                   HandWay{Vec2(start.at) - start.centre, start.degrees}};
    // Or nearer an edge or a corner of a control that is small beside the hand, such as one in a column of them.
    const Vec2 offset = start.step;
    std::vector<Vec2> touches{offset, Vec2(-offset.x, offset.y), Vec2(offset.x, -offset.y), -offset, Vec2(0)};
    for (const float share : kHandEdgeShares) {
        for (const Vec2 toward :
             {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
            touches.push_back(toward * glm::abs(start.side) * share);
    }
    // Each well inside the control, where a tap lands; one that comes to the same place is tried once.
    for (Vec2& at : touches) at = TouchInside(at, start.side, start.round);
    std::vector<Vec2> tried;
    for (const Vec2 at : touches) {
        if (std::ranges::find(tried, at) != tried.end()) continue;
        tried.push_back(at);
        for (const float turn : kHandTurns) {
            if (best.first == 0) break;
            const float there = around.Covers(shape.At(Vec3(start.centre + at, 0), Euler(Vec3(0, 0, turn))));
            if (there < best.first) best = {there, HandWay{at, turn}};
        }
    }
    return best.second;
}

}  // namespace game
