#include "game/menu/tutorial/TipPlacement.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <span>

#include "engine/platform/Input.h"
#include "engine/render/Roster.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/images/Sprite.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/services/EventBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/EventName.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

/// A word or picture fainter than this is not read as being on the screen.
constexpr float kFaint = 0.1f;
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
/// What a place that is not clear costs beyond a clear one, in walks across the screen, so that any clear place is
/// cheaper however far: `kHides` for one that hides a picture or a control, and `kCuts` more for one that lies across
/// the edge of a panel.
constexpr float kHides = 4;
constexpr float kCuts = 2;
/// And what a place over a model costs, however little of it is hidden; beyond that, hiding the upper part of a figure,
/// where the eye looks for a face and a chest, weighs as much more than hiding the rest as `kFigureTopWeight`.
constexpr float kOverModel = 1;
/// A tip speaks of its target, and one that stands away from it reads as if it spoke of something else: a place beyond
/// its reach costs more than one beside it that covers scenery, a picture, the edge of a card or a figure's legs,
/// however much; and beyond its reach, every reach farther off costs `kFartherOff` more, so that a place a quarter of a
/// reach nearer outweighs all the scenery that a tip can cover and a nearer place beats a clear one far away. One that
/// covers a control or a figure's head and chest costs more again, however near; no window is so many reaches across.
constexpr float kAway = 20;
constexpr float kFartherOff = 50;
constexpr float kMustShow = 4000;
/// Covering a word, however little of it, costs more than all of that.
constexpr float kOverWords = 10000;
constexpr float kFigureTop = 0.45f;
constexpr float kFigureTopWeight = 3;
/// A model's place on the screen is rounded out to so many pixels.
constexpr float kModelGrid = 16;

/// A surface is drawn to any size, as a bar, a board or a card is: a plain colour or a sliced sprite. Anything else is
/// a picture.
bool IsSurface(const Image& image) {
    const SpriteRef& sprite = image.ShownSprite();
    return !sprite || sprite->Border() != Vec4(0);
}

/// A large see-through surface that a finger drags or taps, other than a list, lies over a model that a camera draws
/// behind the canvas, such as the hero or a gun on its turntable, which is a picture to the player.
bool IsWindowOntoModel(const Node& node, float opacity, bool isLarge) {
    if (opacity >= kFaint || !isLarge || node.Get<ScrollView>()) return false;
    const auto touched = [](const auto& component) {
        return component->IsEnabled() &&
               (dynamic_cast<const DragHandler*>(component.get()) || dynamic_cast<const Button*>(component.get()));
    };
    return std::ranges::any_of(node.Components(), touched);
}

/// Whether a finger that presses or taps the node works it: it is a control, or holds a component of its own that
/// answers a press or a click, as the gun families' tabs do.
bool AnswersTouch(const Node& node, const Control* control) {
    if (control && control->IsEnabled()) return true;
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        if (!component->IsEnabled()) return false;
        const auto* press = dynamic_cast<const PressHandler*>(component.get());
        const auto* click = dynamic_cast<const ClickHandler*>(component.get());
        return (press && press->Handles(PointerAction::Press)) || (click && click->Handles(PointerAction::Click));
    });
}

/// A box on the screen and its place in the order of drawing. What was drawn before a surface that lies wholly over it
/// cannot be seen. The see-through pixels of a sprite are not known here, so a glass panel at its full tint hides as a
/// board does.
struct Drawn {
    Box box;
    std::size_t order;
    const Node* node = nullptr;
};

/// The surfaces are in the order of drawing. A control's own face, such as the frame round a card, is drawn over it
/// and is the control itself: it hides none of it.
bool IsHiddenBy(const Drawn& drawn, std::span<const Drawn> surfaces) {
    const auto later = std::ranges::upper_bound(surfaces, drawn.order, {}, &Drawn::order);
    return std::any_of(later, surfaces.end(), [&](const Drawn& surface) {
        return surface.box.Encloses(drawn.box) && !(drawn.node && surface.node->IsUnder(drawn.node));
    });
}

/// A model on the screen, and the camera that draws it.
struct Figure {
    Box box;
    std::ptrdiff_t camera;  ///< Its camera's place among the cameras, in the order in which they draw.
};

/// Where the figures that a camera draws over the view behind them show on the screen, as their vertices lie now,
/// with what they hold: the hero and his gun. Empty where no such camera runs, as in battle. A gun on its turntable
/// is not among them: it turns all the while, and sweeps the whole surface over it.
std::vector<Figure> ModelsOnScreen() {
    std::vector<Figure> models;
    const std::vector<Camera*> stack = Camera::Stack();
    std::vector<const Camera*> cameras;
    for (const Camera* camera : stack) {
        if (camera != Camera::Main() && camera->ClearMode() == Camera::Clear::Depth) cameras.push_back(camera);
    }
    if (cameras.empty()) return models;
    std::vector<MeshRenderer*> renderers;
    std::vector<const Node*> figures;
    for (Renderer* running : Roster<Renderer>().Items()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(running);
        if (!renderer || !renderer->GetMesh()) continue;
        const int layer = renderer->GetNode()->Layer();
        if (std::ranges::none_of(cameras, [&](const Camera* each) { return each->Sees(layer); })) continue;
        renderers.push_back(renderer);
        if (renderer->IsSkinned() && renderer->GetNode()->Parent()) figures.push_back(renderer->GetNode()->Parent());
    }
    for (MeshRenderer* renderer : renderers) {
        const int layer = renderer->GetNode()->Layer();
        const auto camera = std::ranges::find_if(cameras, [&](const Camera* each) { return each->Sees(layer); });
        if (std::ranges::none_of(figures, [&](const Node* figure) { return renderer->GetNode()->IsUnder(figure); }))
            continue;
        // To a grid, so that a hero who breathes does not keep the screen from standing still.
        if (const std::optional<Box> box = renderer->ScreenBox(**camera))
            models.push_back(
                {{glm::floor(box->min / kModelGrid) * kModelGrid, glm::ceil(box->max / kModelGrid) * kModelGrid},
                 std::ranges::find(stack, *camera) - stack.begin()});
    }
    return models;
}

/// Where the gun on its turntable shows, all the way round its turn about the upright of the turntable's holder, as the
/// cameras that draw it see it; nothing where none is shown. It turns all the while, so what it sweeps stands still.
std::vector<Figure> TurningGunOnScreen() {
    std::vector<Figure> guns;
    const Node* turntable = EventBus::Ask(EventName::GET_UI_WEAPON);
    if (!turntable || !turntable->IsActive() || !turntable->Parent()) return guns;
    const std::vector<Camera*> stack = Camera::Stack();
    constexpr int kTurns = 12;
    const Mat4 holder = turntable->Parent()->WorldMatrix();
    const Mat4 toTurntable = glm::inverse(turntable->WorldMatrix());
    for (MeshRenderer* renderer : turntable->GetAllInChildren<MeshRenderer>()) {
        const Node& node = *renderer->GetNode();
        if (!renderer->GetMesh() || !renderer->IsEnabled() || !node.IsActive() || renderer->IsSkinned()) continue;
        const auto camera = std::ranges::find_if(stack, [&](const Camera* each) {
            return each != Camera::Main() && each->ClearMode() == Camera::Clear::Depth && each->Sees(node.Layer());
        });
        if (camera == stack.end()) continue;
        const Mat4 onTurntable = toTurntable * node.WorldMatrix();
        std::optional<Box> swept;
        for (int turn = 0; turn < kTurns; ++turn) {
            const Quat turned = Euler({0, 360.f * turn / kTurns, 0}) * turntable->LocalRotation();
            const Mat4 world =
                holder * Compose(turntable->LocalPosition(), turned, turntable->LocalScale()) * onTurntable;
            if (const std::optional<Box> box = renderer->ScreenBox(**camera, world))
                swept = swept ? swept->Including(box->min).Including(box->max) : *box;
        }
        if (swept)
            guns.push_back(
                {{glm::floor(swept->min / kModelGrid) * kModelGrid, glm::ceil(swept->max / kModelGrid) * kModelGrid},
                 camera - stack.begin()});
    }
    return guns;
}

/// In battle, where the hero stands in the view, with what he holds, as the main camera draws him: his head and chest,
/// the upper part of the box round his figure. Nothing where he is not in the view.
std::optional<Figure> BattleHeroTopOnScreen() {
    const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA);
    const Camera* camera = Camera::Main();
    if (!role || !role->GetNode()->IsActive() || !camera) return std::nullopt;
    std::optional<Box> figure;
    for (MeshRenderer* renderer : role->GetNode()->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh() || !renderer->IsEnabled() || !renderer->GetNode()->IsActive() ||
            !camera->Sees(renderer->GetNode()->Layer()))
            continue;
        if (const std::optional<Box> box = renderer->ScreenBox(*camera))
            figure = figure ? figure->Including(box->min).Including(box->max) : *box;
    }
    if (!figure) return std::nullopt;
    const Box top{{figure->min.x, figure->max.y - figure->Size().y * kFigureTop}, figure->max};
    const std::vector<Camera*> stack = Camera::Stack();
    return Figure{{glm::floor(top.min / kModelGrid) * kModelGrid, glm::ceil(top.max / kModelGrid) * kModelGrid},
                  std::ranges::find(stack, camera) - stack.begin()};
}

/// What the player is being shown: the turning gun, and in battle the hero's head and chest.
std::vector<Figure> FiguresBeingShown() {
    std::vector<Figure> figures = TurningGunOnScreen();
    if (const std::optional<Figure> hero = BattleHeroTopOnScreen()) figures.push_back(*hero);
    return figures;
}

}  // namespace

TipSurroundings TipSurroundings::Look(const Node& overlay) {
    return Look(CollectCanvasLayers(CanvasUse::Drawing), overlay);
}

TipSurroundings TipSurroundings::Look(std::span<const CanvasLayer> shown, const Node& overlay) {
    TipSurroundings around{.screen = {Vec2(0), Screen::Size()}};
    const float largest = around.screen.Area() * kLargestPicture;
    const auto onScreen = [&](const Box& box) { return box.Intersection(around.screen).Area() > 0; };

    // Back to front, as they are drawn.
    std::vector<Drawn> words, pictures, controls, panels, windows, surfaces;
    std::size_t order = 0;
    // After which camera each surface is drawn: one over everything, after the last.
    const std::vector<Camera*> cameras = Camera::Stack();
    std::vector<std::ptrdiff_t> surfacesAfter;
    for (const CanvasLayer& layer : shown) {
        const Node& root = *layer.root->GetNode();
        const auto camera = std::ranges::find_if(
            cameras, [&](const Camera* each) { return each->GetNode() == layer.root->CameraNode(); });
        const std::ptrdiff_t after = layer.root->Mode() == CanvasMode::Camera && camera != cameras.end()
                                         ? camera - cameras.begin()
                                         : std::ssize(cameras);
        if (layer.root->Mode() == CanvasMode::World || &root == &overlay || root.IsUnder(&overlay)) {
            order += layer.items.size();
            continue;
        }
        // Only a layer that holds the overlay needs to ask of each item whether it belongs to it.
        const bool holdsOverlay = overlay.IsUnder(&root);
        for (const CanvasItem& item : layer.items) {
            const Node& node = *item.node;
            ++order;
            if (!item.box || (holdsOverlay && (&node == &overlay || node.IsUnder(&overlay)))) continue;
            if (const Text* text = item.parts.text;
                text && text->IsEnabled() && !IsBlank(text->GetText()) && ShownOpacity(item, *text) >= kFaint) {
                // Where the letters are, not the whole box that they may fill.
                if (const std::optional<Box> ink = ShownPixels(layer, item, text->InkBox(*item.box));
                    ink && onScreen(*ink))
                    words.push_back({*ink, order});
            }
            // What lies off the screen is not seen: a backdrop that reaches past its edge is as wide as the screen.
            std::optional<Box> box = ShownPixels(layer, item, *item.box);
            if (!box || !onScreen(*box)) continue;
            box = box->Intersection(around.screen);
            bool isWindow = false;
            if (const Image* image = item.parts.image; image && image->IsEnabled()) {
                if (const float opacity = ShownOpacity(item, *image);
                    IsWindowOntoModel(node, opacity, box->Area() >= largest)) {
                    windows.push_back({*box, order});
                    isWindow = true;
                } else if (opacity >= kFaint) {
                    // So is a large picture, such as a backdrop.
                    if ((IsSurface(*image) || box->Area() >= largest) && opacity >= kOpaque) {
                        surfaces.push_back({*box, order, &node});
                        surfacesAfter.push_back(after);
                    }
                    if (box->Area() < largest && !IsSurface(*image))
                        pictures.push_back({*box, order});
                    else if (box->Area() < around.screen.Area() * kLargestPanel)
                        panels.push_back({*box, order});
                }
            }
            // Every control that a finger works, whatever it is made of and however large: a button, a card that
            // opens a mode, a toggle, a slider, or a tab that answers a press by itself. The see-through surface over
            // a model, such as the hero's stand, is a window onto the model, and one that answers a touch across most
            // of the screen, such as a map that scrolls, a backdrop. A node is one control at most.
            if (!isWindow && box->Area() < around.screen.Area() * kLargestPanel &&
                AnswersTouch(node, item.parts.control))
                controls.push_back({*box, order, &node});
        }
    }
    const auto keepSeen = [&](const std::vector<Drawn>& all, std::vector<Box>& into) {
        for (const Drawn& drawn : all) {
            if (!IsHiddenBy(drawn, surfaces)) into.push_back(drawn.box);
        }
    };
    for (const Drawn& word : words)
        (IsHiddenBy(word, surfaces) ? around.hiddenWords : around.words).push_back(word.box);
    keepSeen(pictures, around.pictures);
    keepSeen(controls, around.controls);
    keepSeen(panels, around.panels);
    // A figure shows where no opaque surface lies over it, and the surface over a model that cannot be found stands
    // for it.
    const std::vector<Figure> models = ModelsOnScreen();
    const auto shows = [&](const Figure& model, std::vector<Box>& into) {
        // The canvas of its camera, or of a later one, is drawn over it.
        const Box box = model.box.Intersection(around.screen);
        bool hidden = false;
        for (std::size_t i = 0; i < surfaces.size(); ++i)
            hidden = hidden || (surfacesAfter[i] >= model.camera && surfaces[i].box.Encloses(box));
        if (box.Area() > 0 && !hidden) into.push_back(box);
    };
    for (const Figure& model : models) shows(model, around.windowsOntoModels);
    for (const Figure& figure : FiguresBeingShown()) shows(figure, around.shownModels);
    for (const Drawn& window : windows) {
        const bool shows =
            std::ranges::any_of(models, [&](const Figure& model) { return model.box.Overlaps(window.box); });
        if (!shows && !IsHiddenBy(window, surfaces)) around.windowsOntoModels.push_back(window.box);
    }
    return around;
}

namespace {

/// Whether every box is where it is in the other list, to a pixel.
bool AreLike(const std::vector<Box>& these, const std::vector<Box>& those) {
    return std::ranges::equal(these, those, [](const Box& a, const Box& b) {
        return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2(1))) &&
               glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2(1)));
    });
}

}  // namespace

std::vector<Box> TipSurroundings::WhatIsShownNow() {
    const Box screen{Vec2(0), Screen::Size()};
    std::vector<Box> shown;
    for (const Figure& figure : FiguresBeingShown()) {
        if (const Box box = figure.box.Intersection(screen); box.Area() > 0) shown.push_back(box);
    }
    return shown;
}

TipSurroundings TipSurroundings::WithShownAhead(const std::vector<Box>& before, float times) const {
    TipSurroundings ahead = *this;
    if (before.size() != shownModels.size()) return ahead;
    for (std::size_t i = 0; i < shownModels.size(); ++i) {
        Box& box = ahead.shownModels[i];
        const Vec2 pace = box.Center() - before[i].Center();
        box = box.Including(box.min + times * pace).Including(box.max + times * pace);
    }
    return ahead;
}

bool TipSurroundings::ShowsAsIn(const TipSurroundings& other) const {
    return AreLike(shownModels, other.shownModels);
}

bool TipSurroundings::HidesWhatIsShown(const Box& tip) const {
    return std::ranges::any_of(shownModels, [&](const Box& box) { return box.Overlaps(tip); });
}

bool TipSurroundings::IsLike(const TipSurroundings& other) const {
    const auto same = AreLike;
    return same({screen}, {other.screen}) && same(words, other.words) && same(overlayParts, other.overlayParts) &&
           same(pictures, other.pictures) && same(controls, other.controls) && same(panels, other.panels) &&
           same(windowsOntoModels, other.windowsOntoModels) && same(shownModels, other.shownModels);
}

bool TipSurroundings::IsCovering(const Box& tip) const {
    const float gap = kGap * Canvas::PixelsPerUnit();
    if (tip.Intersection(screen.Grown(-gap)).Area() < tip.Area()) return true;
    const auto covers = [&](const Box& box) { return box.Grown(gap).Overlaps(tip); };
    // Nor what the player is being shown: in battle the hero, who may run or stand up under a tip placed clear of him.
    return std::ranges::any_of(words, covers) || std::ranges::any_of(overlayParts, covers) || HidesWhatIsShown(tip);
}

namespace {

/// What a tip at some place meets, in pixels of its area.
struct Meeting {
    float words = 0;  ///< Grown by their gap; with the overlay's parts.
    float pictures = 0;
    float controls = 0;  ///< Grown by their gap, so that a tip that only touches one still meets it.
    int controlsMet = 0;
    float onPanel = 0;  ///< The most of any one panel that lies under it.
    float cutOff = 0;   ///< Of each panel whose edge it lies across, the smaller part, on it or off it.
    float overModels = 0;
    float overFigureTops = 0;

    bool Covers() const { return words > 0 || pictures > 0 || controls > 0; }
    /// It meets no word, picture or control, lies across no edge, wholly on a panel or off it, and hides no model.
    bool IsClear() const { return !Covers() && cutOff == 0 && overModels == 0; }
};

/// The boxes of a screen in the form that the measure of a tip's cost weighs them: the words (with the overlay's own
/// parts, which weigh as words do), the pictures, the
/// controls and the panels, one after another, words and controls grown by the gap a tip keeps from them. A set of
/// them is a bit for each, so that a place weighs only those in its row and its column.
class Weighed {
public:
    using Set = std::vector<std::uint64_t>;
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    Weighed(const TipSurroundings& around, float gap) : m_target(around.target), m_reach(around.reach) {
        for (const std::vector<Box>* words : {&around.words, &around.overlayParts}) {
            for (const Box& box : *words) m_boxes.push_back(box.Grown(gap));
        }
        m_firstPicture = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.pictures.begin(), around.pictures.end());
        m_firstControl = std::ssize(m_boxes);
        for (const Box& box : around.controls) m_boxes.push_back(box.Grown(gap));
        m_firstPanel = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.panels.begin(), around.panels.end());
        m_firstWindow = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.windowsOntoModels.begin(), around.windowsOntoModels.end());
        m_firstShown = std::ssize(m_boxes);
        m_boxes.insert(m_boxes.end(), around.shownModels.begin(), around.shownModels.end());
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

    /// What a tip there meets of the words and, unless they are already more than `wordsCeiling`, of the rest;
    /// weighing only the boxes in both sets, as no other meets it.
    Meeting Meets(const Box& tip, const Set& rows, const Set& columns, float wordsCeiling = kNever) const {
        const float area = tip.Area();
        const auto eachBox = [&](std::ptrdiff_t first, std::ptrdiff_t end, auto&& take) {
            for (std::ptrdiff_t word = first / 64; word * 64 < end; ++word) {
                for (std::uint64_t bits = rows[word] & columns[word]; bits; bits &= bits - 1) {
                    const std::ptrdiff_t i = word * 64 + std::countr_zero(bits);
                    if (i >= end) break;
                    if (i >= first) take(m_boxes[i]);
                }
            }
        };
        const auto each = [&](std::ptrdiff_t first, std::ptrdiff_t end, auto&& take) {
            eachBox(first, end, [&](const Box& box) { take(box.SharedArea(tip)); });
        };
        Meeting meeting;
        each(0, m_firstPicture, [&](float met) { meeting.words += met; });
        if (meeting.words > wordsCeiling) return meeting;
        each(m_firstPicture, m_firstControl, [&](float met) { meeting.pictures += met; });
        each(m_firstControl, m_firstPanel, [&](float met) {
            meeting.controls += met;
            meeting.controlsMet += met > 0;
        });
        each(m_firstShown, std::ssize(m_boxes), [&](float met) {
            meeting.overModels += kFigureTopWeight * met;
            meeting.overFigureTops += met;
        });
        eachBox(m_firstWindow, m_firstShown, [&](const Box& model) {
            const Box top{{model.min.x, model.max.y - model.Size().y * kFigureTop}, model.max};
            meeting.overModels += model.SharedArea(tip) + kFigureTopWeight * top.SharedArea(tip);
            meeting.overFigureTops += top.SharedArea(tip);
        });
        each(m_firstPanel, m_firstWindow, [&](float met) {
            meeting.onPanel = std::max(meeting.onPanel, met);
            meeting.cutOff += std::min(met, area - met);
        });
        return meeting;
    }

    /// The cost of a tip there, weighing only the boxes in both sets; or infinity as soon as it is sure to exceed
    /// `ceiling`.
    float Cost(const Box& tip, Vec2 wanted, float diagonal, float ceiling, const Set& rows, const Set& columns) const {
        const float distance = Distance(tip, wanted);
        if (distance > ceiling) return kNever;
        const float area = tip.Area();
        // A whole tip's worth of words weighs as much as a hundred walks across the screen.
        const float wordsWeight = diagonal * 100 / area;
        const Meeting meeting = Meets(tip, rows, columns, (ceiling - distance) / wordsWeight);
        const float wordsCost = meeting.words * wordsWeight + (meeting.words > 0 ? kOverWords * diagonal : 0);
        if (wordsCost + distance > ceiling) return kNever;
        // However little of a control a tip hides, it seems to be in the way of it. Panels lie on panels: a card on
        // its board is still one layer over the backdrop. But a tip that lies across the edge of a bar, a board or a
        // card seems to hide what is cut off, as much as a picture would.
        const float hidden = meeting.pictures + kControlWeight * meeting.controls + kPanelWeight * meeting.onPanel +
                             kEdgeWeight * meeting.cutOff + meeting.overModels;
        // Within its reach, a place that hides no picture is better than any that hides a little, and one that lies
        // across no edge either better still, however far the walk to it; beyond its reach, nearness comes first. A
        // place that hides a control or what is shown is worse than all of them.
        const float unclear = (meeting.Covers() ? kHides : 0) + (meeting.cutOff > 0 ? kCuts : 0) +
                              (meeting.overModels > 0 ? kOverModel : 0) + Away(tip) +
                              (meeting.controls > 0 || meeting.overFigureTops > 0 ? kMustShow : 0);
        // A whole tip's worth of pictures weighs as much as a walk across the screen.
        return wordsCost + (unclear + hidden / area + kControlMet * meeting.controlsMet) * diagonal + distance;
    }

    /// How far a tip is from where it is wanted. The step's place suits one shape of window; a tip that has to leave
    /// it had better go towards what it points at than anywhere round that place, so the way from its target counts
    /// in full and the way from the step's place only by a share.
    float Distance(const Box& tip, Vec2 wanted) const {
        const float fromWanted = glm::distance(tip.Center(), wanted);
        return m_target ? kFromWanted * fromWanted + tip.DistanceTo(*m_target) : fromWanted;
    }
    bool IsClear(const Box& tip) const { return Meets(tip, All(), All()).IsClear(); }
    /// What standing beyond its reach from its target costs, in walks across the screen.
    float Away(const Box& tip) const {
        if (!m_target || !m_reach || *m_reach <= 0) return 0;
        const float beyond = tip.DistanceTo(*m_target) - *m_reach;
        return beyond > 0 ? kAway + kFartherOff * beyond / *m_reach : 0;
    }
    /// No tip whose centre is that far from the wanted place is nearer than this.
    float LeastDistance(float fromWanted) const { return m_target ? kFromWanted * fromWanted : fromWanted; }

    const std::vector<Box>& Boxes() const { return m_boxes; }

private:
    std::optional<Box> m_target;
    std::optional<float> m_reach;
    std::vector<Box> m_boxes;
    std::ptrdiff_t m_firstPicture = 0, m_firstControl = 0, m_firstPanel = 0, m_firstWindow = 0, m_firstShown = 0;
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
    const Box room = screen.Grown(-gap);
    const Vec2 lowest = room.min + size / 2.f;
    const Vec2 highest = glm::max(lowest, room.max - size / 2.f);
    const auto at = [&](Vec2 centre) { return Box{centre - size / 2.f, centre + size / 2.f}; };
    const float across = glm::length(screen.Size());
    const Weighed all(*this, gap);

    // A step's own place, where it is clear and not far from what the tip speaks of, suits the tip best.
    Box best = at(glm::clamp(wanted, lowest, highest));
    if (all.IsClear(best) && (!target || !reach || best.DistanceTo(*target) <= *reach)) return best;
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

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

}  // namespace game
