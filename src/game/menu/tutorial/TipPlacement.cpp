#include "game/menu/tutorial/TipPlacement.h"

#include <limits>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFaint = 0.1f;
/// Room left between a tip and what it must not cover, and from the edges of the screen, in units of the canvas.
constexpr float kGap = 8;
/// A larger picture is a panel, which a tip had better stand on than a picture; a backdrop is larger still.
constexpr float kLargestPicture = 1.f / 20;
constexpr float kLargestPanel = 1.f / 3;
constexpr float kPanelWeight = 0.25f;
/// Hiding a control is worse than hiding a picture by this much.
constexpr float kControlWeight = 8;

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

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

}  // namespace

TipSurroundings TipSurroundings::Look(const Node& overlay) {
    TipSurroundings around{.screen = {Vec2(0), Screen::Size()}};
    const float largest = Area(around.screen) * kLargestPicture;
    const auto onScreen = [&](const Box& box) { return Area(box.Intersection(around.screen)) > 0; };

    for (const Canvas* canvas : Canvas::Shown()) {
        const Node& root = *canvas->GetNode();
        if (canvas->Mode() == CanvasMode::World || Canvas::RootOf(root) != canvas || root.IsUnder(&overlay)) continue;
        for (const Text* text : root.GetAllInChildren<Text>()) {
            if (!text->IsEnabled() || IsBlank(text->GetText()) || ShownOpacity(*text) < kFaint) continue;
            if (const std::optional<Box> ink = InkOnScreen(*text); ink && onScreen(*ink))
                around.keepClear.push_back(*ink);
        }
        for (const Image* image : root.GetAllInChildren<Image>()) {
            if (!image->IsEnabled() || ShownOpacity(*image) < kFaint) continue;
            const std::optional<Box> box = Ui::ScreenBox(*image->GetNode());
            if (!box || !onScreen(*box)) continue;
            if (Area(*box) < largest)
                around.ratherClear.push_back(*box);
            else if (Area(*box) < Area(around.screen) * kLargestPanel)
                around.panels.push_back(*box);
        }
        for (const Button* button : root.GetAllInChildren<Button>()) {
            const std::optional<Box> box = Ui::ScreenBox(*button->GetNode());
            // A larger one is a surface to drag on, such as the hero's stand.
            if (button->IsEnabled() && box && onScreen(*box) && Area(*box) < largest) around.controls.push_back(*box);
        }
    }
    return around;
}

bool TipSurroundings::IsCovering(const Box& tip) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    if (Area(tip.Intersection(Grown(screen, -gap))) < Area(tip)) return true;
    return std::ranges::any_of(keepClear, [&](const Box& box) { return Grown(box, gap).Overlaps(tip); });
}

float TipSurroundings::Cost(const Box& tip, Vec2 wanted) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    float covered = 0;
    for (const Box& box : keepClear) covered += Area(Grown(box, gap).Intersection(tip));
    float hidden = 0;
    for (const Box& box : ratherClear) hidden += Area(box.Intersection(tip));
    for (const Box& box : controls) hidden += kControlWeight * Area(box.Intersection(tip));
    // Panels lie on panels: a card on its board is still one layer over the backdrop.
    float onPanels = 0;
    for (const Box& box : panels) onPanels = std::max(onPanels, Area(box.Intersection(tip)));
    hidden += kPanelWeight * onPanels;
    // A whole tip's worth of pictures weighs as much as a walk across the screen.
    const float across = glm::length(screen.Size());
    return covered / Area(tip) * across * 100 + hidden / Area(tip) * across + glm::distance(tip.Center(), wanted);
}

Box TipSurroundings::Place(Vec2 size, Vec2 wanted) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    const Box room = Grown(screen, -gap);
    const Vec2 lowest = room.min + size / 2.f;
    const Vec2 highest = glm::max(lowest, room.max - size / 2.f);
    const auto at = [&](Vec2 centre) { return Box{centre - size / 2.f, centre + size / 2.f}; };

    Box best = at(glm::clamp(wanted, lowest, highest));
    float lowestCost = Cost(best, wanted);
    const float step = std::max(4.f, screen.Size().y / 90);
    for (float y = lowest.y; y <= highest.y; y += step) {
        for (float x = lowest.x; x <= highest.x; x += step) {
            const Box tip = at({x, y});
            if (const float cost = Cost(tip, wanted); cost < lowestCost) {
                lowestCost = cost;
                best = tip;
            }
        }
    }
    return best;
}

}  // namespace game
