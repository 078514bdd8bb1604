#include "game/menu/tutorial/TipPlacement.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <span>

#include "engine/platform/Input.h"
#include "engine/render/images/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFaint = 0.1f;
/// Boxes that share less than this, in pixels, only touch.
constexpr float kTouch = 0.01f;
/// A surface at least this opaque hides what lies under it.
constexpr float kOpaque = 0.99f;
/// Room left between a tip and what it must not cover, and from the edges of the screen, in units of the canvas.
constexpr float kGap = 8;
/// A larger picture is a panel, which a tip had better stand on than a picture; a backdrop is larger still.
constexpr float kLargestPicture = 1.f / 20;
constexpr float kLargestPanel = 2.f / 3;
/// Standing on a panel rather than beside it weighs little: only where the walk is as long either way.
constexpr float kPanelWeight = 0.02f;
/// Hiding a control is worse than hiding a picture by this much.
constexpr float kControlWeight = 8;
/// Meeting a control at all weighs as much as a walk of this share across the screen.
constexpr float kControlMet = 0.25f;
/// Lying across the edge of a panel is as bad as hiding a picture by this much.
constexpr float kEdgeWeight = 1;
/// How much the way from the step's place counts against the way from the target.
constexpr float kFromWanted = 0.05f;
/// What a place that hides a picture or a control, or lies across an edge, costs beyond a clear one, in walks across
/// the screen: more than any walk.
constexpr float kHides = 4;
constexpr float kCuts = 2;

float Area(const Box& box) {
    const Vec2 size = glm::max(box.Size(), Vec2(0));
    return size.x * size.y;
}

Box Grown(const Box& box, float by) {
    return {box.min - by, box.max + by};
}

float ShownOpacity(const Graphic& graphic) {
    float opacity = graphic.Opacity();
    for (const Node* node = graphic.GetNode(); node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>()) opacity *= group->Opacity();
    }
    return opacity;
}

/// Where the letters are, not the whole box that they may fill.
std::optional<Box> InkOnScreen(const Text& text) {
    const std::optional<Box> screen = Ui::ScreenBox(*text.GetNode());
    const Box local = text.GetNode()->Require<Rect>()->LocalBox();
    if (!screen || Area(local) <= 0) return std::nullopt;
    const Box ink = text.InkBox(local);
    const Vec2 scale = screen->Size() / local.Size();
    return Box{screen->min + (ink.min - local.min) * scale, screen->min + (ink.max - local.min) * scale};
}

/// How much of one box another covers; boxes that only touch, to the rounding of a sum, do not meet.
float Met(const Box& one, const Box& other) {
    const Vec2 size = one.Intersection(other).Size();
    return size.x > kTouch && size.y > kTouch ? size.x * size.y : 0;
}

/// How far apart two boxes are: none where they meet.
float Apart(const Box& one, const Box& other) {
    return glm::length(glm::max(Vec2(0), glm::max(one.min - other.max, other.min - one.max)));
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

/// A surface is drawn to any size, as a bar, a board or a card is: a plain colour or a sliced sprite. Anything else is
/// a picture.
bool IsSurface(const Image& image) {
    const SpriteRef& sprite = image.ShownSprite();
    return !sprite || sprite->Border() != Vec4(0);
}

/// What was drawn before a surface that lies wholly over it cannot be seen. The see-through pixels of a sprite are not
/// known here, so a glass panel at its full tint hides as a board does.
struct Seen {
    Box box;
    std::size_t drawn;
};

bool IsHiddenBy(const Seen& seen, std::span<const Seen> surfaces) {
    return std::ranges::any_of(surfaces, [&](const Seen& surface) {
        return surface.drawn > seen.drawn && surface.box.Contains(seen.box.min) && surface.box.Contains(seen.box.max);
    });
}

}  // namespace

TipSurroundings TipSurroundings::Look(const Node& overlay) {
    TipSurroundings around{.screen = {Vec2(0), Screen::Size()}};
    const float largest = Area(around.screen) * kLargestPicture;
    const auto onScreen = [&](const Box& box) { return Area(box.Intersection(around.screen)) > 0; };

    // Back to front, as they are drawn.
    std::vector<Seen> words, pictures, controls, panels, surfaces;
    std::size_t drawn = 0;
    for (const CanvasLayer& layer : CollectCanvasLayers(CanvasUse::Drawing)) {
        if (layer.root->Mode() == CanvasMode::World) continue;
        for (const CanvasItem& item : layer.items) {
            const Node& node = *item.node;
            ++drawn;
            if (node.IsUnder(&overlay) || &node == &overlay) continue;
            if (const Text* text = node.Get<Text>();
                text && text->IsEnabled() && !IsBlank(text->GetText()) && ShownOpacity(*text) >= kFaint) {
                if (const std::optional<Box> ink = InkOnScreen(*text); ink && onScreen(*ink))
                    words.push_back({*ink, drawn});
            }
            if (const Image* image = node.Get<Image>(); image && image->IsEnabled()) {
                const float opacity = ShownOpacity(*image);
                const std::optional<Box> box = Ui::ScreenBox(node);
                if (opacity >= kFaint && box && onScreen(*box)) {
                    // So is a large picture, such as a backdrop.
                    if ((IsSurface(*image) || Area(*box) >= largest) && opacity >= kOpaque)
                        surfaces.push_back({*box, drawn});
                    if (Area(*box) < largest && !IsSurface(*image))
                        pictures.push_back({*box, drawn});
                    else if (Area(*box) < Area(around.screen) * kLargestPanel)
                        panels.push_back({*box, drawn});
                }
            }
            // A larger one is a surface to drag on, such as the hero's stand.
            if (const Button* button = node.Get<Button>(); button && button->IsEnabled()) {
                if (const std::optional<Box> box = Ui::ScreenBox(node); box && onScreen(*box) && Area(*box) < largest)
                    controls.push_back({*box, drawn});
            }
        }
    }
    const auto keepSeen = [&](const std::vector<Seen>& all, std::vector<Box>& into) {
        for (const Seen& seen : all) {
            if (!IsHiddenBy(seen, surfaces)) into.push_back(seen.box);
        }
    };
    for (const Seen& word : words) (IsHiddenBy(word, surfaces) ? around.hidden : around.keepClear).push_back(word.box);
    keepSeen(pictures, around.ratherClear);
    keepSeen(controls, around.controls);
    keepSeen(panels, around.panels);
    return around;
}

bool TipSurroundings::IsLike(const TipSurroundings& other) const {
    const auto same = [](const std::vector<Box>& these, const std::vector<Box>& those) {
        return std::ranges::equal(these, those, [](const Box& a, const Box& b) {
            return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2(1))) &&
                   glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2(1)));
        });
    };
    return same({screen}, {other.screen}) && same(keepClear, other.keepClear) && same(ratherClear, other.ratherClear) &&
           same(controls, other.controls) && same(panels, other.panels);
}

bool TipSurroundings::IsCovering(const Box& tip) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    if (Area(tip.Intersection(Grown(screen, -gap))) < Area(tip)) return true;
    return std::ranges::any_of(keepClear, [&](const Box& box) { return Grown(box, gap).Overlaps(tip); });
}

namespace {

/// The boxes of a screen as the measure of a tip's cost weighs them, the words already grown by their gap: the words,
/// then the pictures, the controls and the panels, each in its own order. A set of them is a bit for each.
class Weighed {
public:
    using Set = std::vector<std::uint64_t>;
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    Weighed(const TipSurroundings& around, float gap) : m_target(around.target) {
        for (const Box& box : around.keepClear) m_boxes.push_back(Grown(box, gap));
        m_firstPicture = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.ratherClear.begin(), around.ratherClear.end());
        m_firstControl = std::ssize(m_boxes);
        // A tip that only touches a control still seems to hide a part of it.
        for (const Box& box : around.controls) m_boxes.push_back(Grown(box, gap));
        m_firstPanel = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.panels.begin(), around.panels.end());
    }

    Set All() const {
        Set all((m_boxes.size() + 63) / 64, ~std::uint64_t{0});
        return all;
    }
    /// Those that reach into the strip between `low` and `high` across the `axis`: only they can meet a tip within.
    Set Reaching(int axis, float low, float high) const {
        Set reaching((m_boxes.size() + 63) / 64, 0);
        for (int i = 0; i < std::ssize(m_boxes); ++i) {
            if (m_boxes[i].max[axis] > low && m_boxes[i].min[axis] < high)
                reaching[i / 64] |= std::uint64_t{1} << i % 64;
        }
        return reaching;
    }

    /// The cost of a tip there, weighing only the boxes in both sets, as no other meets it; or infinity as soon as it
    /// is sure to exceed `ceiling`.
    float Cost(const Box& tip, Vec2 wanted, float diagonal, float ceiling, const Set& rows, const Set& columns) const {
        const float distance = Distance(tip, wanted);
        if (distance > ceiling) return kNever;
        const float area = Area(tip);
        const auto each = [&](std::ptrdiff_t first, std::ptrdiff_t end, auto&& take) {
            for (std::ptrdiff_t word = first / 64; word * 64 < end; ++word) {
                for (std::uint64_t bits = rows[word] & columns[word]; bits; bits &= bits - 1) {
                    const std::ptrdiff_t i = word * 64 + std::countr_zero(bits);
                    if (i >= end) break;
                    if (i >= first) take(Met(m_boxes[i], tip));
                }
            }
        };
        float covered = 0;
        each(0, m_firstPicture, [&](float met) { covered += met; });
        const float coveredCost = covered / area * diagonal * 100;
        if (coveredCost + distance > ceiling) return kNever;
        float hidden = 0;
        each(m_firstPicture, m_firstControl, [&](float met) { hidden += met; });
        // However little of a control a tip hides, it seems to be in the way of it.
        float controlsMet = 0;
        each(m_firstControl, m_firstPanel, [&](float met) {
            hidden += kControlWeight * met;
            controlsMet += met > 0;
        });
        // Panels lie on panels: a card on its board is still one layer over the backdrop. But a tip that lies across
        // the edge of a bar, a board or a card seems to hide what is cut off, as much as a picture would.
        float onPanels = 0;
        float cutOff = 0;
        each(m_firstPanel, std::ssize(m_boxes), [&](float met) {
            onPanels = std::max(onPanels, met);
            cutOff += std::min(met, area - met);
        });
        // A place that hides no picture nor control is better than any that hides a little, and one that lies across no
        // edge either better still, however far the walk to it.
        const float unclear = (hidden > 0 || covered > 0 ? kHides : 0) + (cutOff > 0 ? kCuts : 0);
        hidden += kPanelWeight * onPanels + kEdgeWeight * cutOff;
        // A whole tip's worth of pictures weighs as much as a walk across the screen.
        return coveredCost + (unclear + hidden / area + kControlMet * controlsMet) * diagonal + distance;
    }

    /// How far a tip is from where it is wanted. The step's place suits one shape of window; a tip that has to leave
    /// it had better go towards what it points at than anywhere round that place, so the way from its target counts
    /// in full and the way from the step's place only by a share.
    float Distance(const Box& tip, Vec2 wanted) const {
        const float fromWanted = glm::distance(tip.Center(), wanted);
        return m_target ? kFromWanted * fromWanted + Apart(tip, *m_target) : fromWanted;
    }
    /// Whether a tip there covers nothing at all, nor lies across the edge of a panel; it may lie wholly on one.
    bool IsClear(const Box& tip) const {
        const Set all = All();
        const float diagonal = 1;
        const float distance = Distance(tip, tip.Center());
        return Cost(tip, tip.Center(), diagonal, kNever, all, all) <= distance + kPanelWeight + 1e-3f;
    }
    /// No tip whose centre is that far from the wanted place is nearer than this.
    float LeastDistance(float fromWanted) const { return m_target ? kFromWanted * fromWanted : fromWanted; }

    const std::vector<Box>& Boxes() const { return m_boxes; }

private:
    std::optional<Box> m_target;
    std::vector<Box> m_boxes;
    std::ptrdiff_t m_firstPicture = 0, m_firstControl = 0, m_firstPanel = 0;
};

}  // namespace

bool TipSurroundings::IsClear(const Box& tip) const {
    return Weighed(*this, kGap * Canvas::PixelsPerUnit()).IsClear(tip);
}

float TipSurroundings::Cost(const Box& tip, Vec2 wanted) const {
    const Weighed all(*this, kGap * Canvas::PixelsPerUnit());
    return all.Cost(tip, wanted, glm::length(screen.Size()), Weighed::kNever, all.All(), all.All());
}

// Every place on a grid is weighed, and the cheapest is taken; the first in rows from the bottom where two cost the
// same, and the wanted place itself before any. No place costs less than its distance, nor that less than its share
// from the wanted place, so the search looks from the nearest out and passes over what is farther than the best so far;
// and a place only weighs the boxes that reach into both its row and its column.
Box TipSurroundings::Place(Vec2 size, Vec2 wanted) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    const Box room = Grown(screen, -gap);
    const Vec2 lowest = room.min + size / 2.f;
    const Vec2 highest = glm::max(lowest, room.max - size / 2.f);
    const auto at = [&](Vec2 centre) { return Box{centre - size / 2.f, centre + size / 2.f}; };
    const float across = glm::length(screen.Size());
    const Weighed all(*this, gap);

    // A step's own place, where it is clear, suits the tip best.
    Box best = at(glm::clamp(wanted, lowest, highest));
    if (all.IsClear(best)) return best;
    float lowestCost = all.Cost(best, wanted, across, Weighed::kNever, all.All(), all.All());
    // A grid, and the places where the tip just meets a box on either side, which a grid would pass over in a narrow
    // strip between two.
    const float step = std::max(4.f, screen.Size().y / 90);
    std::vector<float> xs, ys;
    for (float y = lowest.y; y <= highest.y; y += step) ys.push_back(y);
    for (float x = lowest.x; x <= highest.x; x += step) xs.push_back(x);
    for (const Box& box : all.Boxes()) {
        for (const int axis : {0, 1}) {
            std::vector<float>& along = axis == 0 ? xs : ys;
            for (const float centre : {box.max[axis] + size[axis] / 2, box.min[axis] - size[axis] / 2}) {
                if (centre >= lowest[axis] && centre <= highest[axis]) along.push_back(centre);
            }
        }
    }
    for (std::vector<float>* along : {&xs, &ys}) {
        std::ranges::sort(*along);
        along->erase(std::ranges::unique(*along, [](float a, float b) { return b - a < 0.5f; }).begin(), along->end());
    }
    std::vector<Weighed::Set> columns(xs.size());

    // Rows from the nearest out, and in each row the columns from the nearest out on either side.
    std::vector<int> rows(ys.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::sort(rows, {}, [&](int row) { return std::abs(ys[row] - wanted.y); });
    const int nearestColumn = static_cast<int>(std::ranges::lower_bound(xs, wanted.x) - xs.begin());
    std::pair bestAt{-1, -1};
    for (const int row : rows) {
        // A pixel to spare for the rounding of a distance.
        if (all.LeastDistance(std::abs(ys[row] - wanted.y)) > lowestCost + 1) break;
        Weighed::Set inRow;
        for (const int way : {-1, 1}) {
            for (int column = way < 0 ? nearestColumn - 1 : nearestColumn; column >= 0 && column < std::ssize(xs);
                 column += way) {
                const Box tip = at({xs[column], ys[row]});
                if (all.LeastDistance(glm::distance(tip.Center(), wanted)) > lowestCost) break;
                if (inRow.empty()) inRow = all.Reaching(1, tip.min.y, tip.max.y);
                if (columns[column].empty()) columns[column] = all.Reaching(0, tip.min.x, tip.max.x);
                const float cost = all.Cost(tip, wanted, across, lowestCost, inRow, columns[column]);
                const std::pair here{row, column};
                if (cost < lowestCost || (cost == lowestCost && bestAt.first >= 0 && here < bestAt)) {
                    lowestCost = cost;
                    best = tip;
                    bestAt = here;
                }
            }
        }
    }
    return best;
}

}  // namespace game
