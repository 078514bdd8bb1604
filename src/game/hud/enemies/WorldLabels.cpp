#include "game/hud/enemies/WorldLabels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace game::WorldLabels {

using namespace engine;

namespace {

/// How quickly a plate moves to its new place: most of the way in a tenth of a second.
constexpr float kEaseRate = 20;

struct Plate {
    Handle<Node> node;
    float lift = 0;
};

struct Number {
    Handle<Node> node;
    Vec2 offset{0};  ///< Pixels from where it would stand.
    bool isPlaced = false;
};

/// The labels of the scene that is shown, which go with it.
class Labels : public Component {
public:
    /// Null until a label is added to the scene.
    static Labels* OfScene() { return s_shown; }
    static Labels& MadeForScene() {
        if (!s_shown) Node::Create("worldLabels")->Add<Labels>();
        return *s_shown;
    }

    std::vector<Plate> plates;
    std::vector<Number> numbers;  ///< Oldest first.

private:
    void OnCreate() override { s_shown = this; }

    /// Empties with the scene, whose node holds the labels.
    static inline Handle<Labels> s_shown;
};

/// The lowest lift, from `lift` up, at which the box meets none of the others.
float ClearOf(const Box& box, float lift, const std::vector<Box>& others) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Box& other : others) {
            if (!box.Shifted({0, lift}).Overlaps(other)) continue;
            lift = other.max.y - box.min.y + kGap;
            moved = true;
        }
    }
    return lift;
}

bool MeetsAny(const Box& box, const std::vector<Box>& others) {
    return std::ranges::any_of(others, [&](const Box& other) { return box.Overlaps(other); });
}

/// What a graphic takes of its box: a text only where its letters are.
Box InkOf(const Graphic& graphic, const Box& box) {
    const auto* text = dynamic_cast<const Text*>(&graphic);
    return text ? text->InkBox(box) : box;
}

void Include(const Node& node, const Camera& camera, std::optional<Box>& screen, bool& behind) {
    if (!node.IsActiveSelf()) return;
    const Rect* rect = node.Get<Rect>();
    const Graphic* graphic = node.Get<Graphic>();
    if (rect && graphic && graphic->IsEnabled() && graphic->Opacity() > 0) {
        const Box local = InkOf(*graphic, rect->LocalBox());
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec3 point = camera.WorldToScreen(node.ToWorldPoint(Vec3(corner, 0)));
            behind |= point.z <= 0;
            const Vec2 pixel(point);
            screen = screen ? screen->Including(pixel) : Box{pixel, pixel};
        }
    }
    for (const Node* child : node.Children()) Include(*child, camera, screen, behind);
}

float MetresPerPixel(const Camera& camera, float depth) {
    return 2 * camera.HalfViewSize(depth).y / Screen::Size().y;
}

float Depth(const Camera& camera, const Node& label) {
    return camera.WorldToScreen(label.Position()).z;
}

/// Says where the plates are shown.
std::vector<Box> ArrangePlates(std::vector<Plate>& plates) {
    std::erase_if(plates, [](const Plate& plate) { return !plate.node; });
    std::vector<Spot> spots;
    std::vector<Plate*> shown;
    for (Plate& plate : plates) {
        const Camera* camera = plate.node->IsActive() ? CameraOf(*plate.node) : nullptr;
        const std::optional<Box> box = camera ? ScreenBox(*plate.node, *camera) : std::nullopt;
        if (!box) {
            plate.lift = 0;
            continue;
        }
        spots.push_back({*box, Depth(*camera, *plate.node), plate.lift});
        shown.push_back(&plate);
    }
    SetAsideByDepth(spots, 1 - std::exp(-kEaseRate * Time::RealDelta()));

    // Where a plate that leans towards the camera ends up is measured, not worked out: the last word on fading.
    std::vector<std::size_t> nearestFirst(spots.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::ranges::stable_sort(nearestFirst, {}, [&](std::size_t index) { return spots[index].depth; });
    std::vector<Box> placed;
    for (const std::size_t index : nearestFirst) {
        Plate& plate = *shown[index];
        Node& node = *plate.node;
        const Camera& camera = *CameraOf(node);
        plate.lift = spots[index].lift;
        node.SetPosition(node.Position() +
                         camera.GetNode()->Up() * plate.lift * MetresPerPixel(camera, spots[index].depth));
        const Box at = ScreenBox(node, camera).value_or(spots[index].box);
        const bool givesWay = spots[index].opacity < 1 || MeetsAny(at, placed);
        if (auto* group = node.Get<CanvasGroup>()) group->SetOpacity(givesWay ? kGivenWay : 1);
        placed.push_back(at);
    }
    return placed;
}

/// Moves a number's text by some pixels on the screen, and says where it then stands. A text that leans towards the
/// camera moves a little more or less than asked, so where it ends up is measured rather than worked out.
std::optional<Box> MoveBy(Node& number, Vec2 pixels) {
    Node& blood = *number.Require("Blood");
    blood.SetLocalPosition(Vec3(0));
    const Camera* camera = CameraOf(blood);
    if (!camera) return std::nullopt;
    const Node& eye = *camera->GetNode();
    const float metres = MetresPerPixel(*camera, Depth(*camera, blood));
    blood.SetPosition(blood.Position() + (eye.Right() * pixels.x + eye.Up() * pixels.y) * metres);
    return ScreenBox(blood, *camera);
}

/// The room that a number keeps clear around it: numbers side by side with less between them read as one.
Box WithRoom(const Box& box) {
    return box.Grown({kNumberSpacing * box.Size().y / 2, 0});
}

/// The nearest place beside or above where a number stands that none of the others takes: along a row first, then up
/// a row, a few rows at most; above them all when every one is taken.
Vec2 FreePlace(const Box& standing, const std::vector<Box>& others) {
    constexpr int kRows = 4;
    constexpr int kColumns[] = {0, 1, -1, 2, -2};
    const Vec2 cell = WithRoom(standing).Size() + kGap;
    for (int row = 0; row < kRows; ++row) {
        for (const int column : kColumns) {
            const Vec2 offset(column * cell.x, row * cell.y);
            if (!MeetsAny(standing.Shifted(offset), others)) return offset;
        }
    }
    return {0, ClearOf(standing, kRows * cell.y, others)};
}

// A number starts clear of the plates as of the other numbers. As it flies it keeps clear of the other numbers; but
// where its flight takes it across a plate it fades, as a farther plate does, rather than hop over the plate.
void ArrangeNumbers(std::vector<Number>& numbers, const std::vector<Box>& plates, float ease) {
    std::erase_if(numbers, [](const Number& number) { return !number.node || !number.node->IsActive(); });
    // Enemies that stand together share their room.
    std::vector<Box> placed;
    for (Number& number : numbers) {
        std::optional<Box> standing = MoveBy(*number.node, Vec2(0));
        if (!standing) continue;
        standing = WithRoom(*standing);
        std::vector<Box> taken = placed;
        if (!number.isPlaced) taken.insert(taken.end(), plates.begin(), plates.end());
        // A number keeps its place while that is free, so that it does not hop about.
        if (MeetsAny(standing->Shifted(number.offset), taken)) number.offset = FreePlace(*standing, taken);
        std::optional<Box> shown = MoveBy(*number.node, number.offset);
        for (int tries = 0; shown && MeetsAny(WithRoom(*shown), taken) && tries < 4; ++tries) {
            number.offset.y += ClearOf(WithRoom(*shown), 0, taken);
            shown = MoveBy(*number.node, number.offset);
        }
        if (!shown) continue;
        number.isPlaced = true;
        placed.push_back(WithRoom(*shown));
        if (auto* group = number.node->Require("Blood")->Get<CanvasGroup>()) {
            // It starts to fade as it comes near, so that it has faded where it meets the plate.
            const float wanted = MeetsAny(shown->Grown(shown->Size().y / 2), plates) ? kGivenWay : 1;
            group->SetOpacity(group->Opacity() + (wanted - group->Opacity()) * ease);
        }
    }
}

}  // namespace

void SetAsideByDepth(std::span<Spot> plates, float ease) {
    std::vector<Spot*> nearestFirst;
    for (Spot& plate : plates) nearestFirst.push_back(&plate);
    std::ranges::stable_sort(nearestFirst, {}, &Spot::depth);

    std::vector<Box> placed;
    for (Spot* plate : nearestFirst) {
        float wanted = ClearOf(plate->box, 0, placed);
        if (wanted > kFarthestAside * (plate->box.Size().y + kGap)) wanted = 0;
        plate->lift += (wanted - plate->lift) * std::clamp(ease, 0.f, 1.f);
        const Box shownAt = plate->box.Shifted({0, plate->lift});
        plate->opacity = MeetsAny(shownAt, placed) ? kGivenWay : 1;
        placed.push_back(shownAt);
    }
}

void AddPlate(Node& plate) {
    Labels::MadeForScene().plates.push_back({&plate});
}

void AddNumber(Node& number) {
    RemoveNumber(number);
    MoveBy(number, Vec2(0));
    if (auto* group = number.Require("Blood")->Get<CanvasGroup>()) group->SetOpacity(1);
    Labels::MadeForScene().numbers.push_back({&number});
}

void RemoveNumber(const Node& number) {
    if (Labels* labels = Labels::OfScene())
        std::erase_if(labels->numbers, [&](const Number& each) { return each.node == &number; });
}

const Camera* CameraOf(const Node& label) {
    const Camera* top = nullptr;
    for (const Camera* camera : Camera::Stack()) {
        if (camera->Sees(label.Layer())) top = camera;
    }
    return top;
}

std::optional<Box> ScreenBox(const Node& label, const Camera& camera) {
    std::optional<Box> screen;
    bool behind = false;
    Include(label, camera, screen, behind);
    if (behind) return std::nullopt;
    return screen;
}

void Arrange() {
    Labels* labels = Labels::OfScene();
    if (!labels) return;
    const std::vector<Box> plates = ArrangePlates(labels->plates);
    ArrangeNumbers(labels->numbers, plates, 1 - std::exp(-kEaseRate * Time::RealDelta()));
}

}  // namespace game::WorldLabels
