/*
 * Settles the sizes and positions of the shown layouts in repeated passes over one shared list,
 * which a layout joins in OnEnable and leaves in OnDisable. A pass calls Update on those whose
 * node has a Rect, and another pass follows while one of them reports a change, up to a fixed
 * limit. A list layout compares current sizes with those left by its last arrangement, and calls
 * Arrange only if they differ. Arrange works out the content size, fits the node round it if
 * asked, aligns the block and places child after child.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"

namespace engine {
namespace {

/// Sizes pass both up and down through nested layouts, a level or more in each pass.
constexpr int kMostPasses = 8;
/// Units by which a size may be off before it counts as another: rounding must not add a column or a pass.
constexpr float kSlack = 0.01f;

// In the order of enabling. These are plain pointers, so a layout must be taken out before it is
// destroyed.
std::vector<Layout*> shownLayouts;

// Takes the corner in the parent's space. A 100 by 40 child with a central pivot has its box's min
// at (-50, -20), so the corner (10, 10) gives the position (60, 30). Resize the child first, since
// its box is read here.
void PlaceCorner(Rect& child, Vec2 bottomLeft) {
    Node& node = *child.GetNode();
    node.SetLocalPosition(Vec3(bottomLeft - child.LocalBox().min, node.LocalPosition().z));
}

/// Content that overflows still starts at the top left, where scrolling can reach it.
Box Align(Vec2 content, const Box& room, Vec2 alignment) {
    // Negative spare counts as none, so alignment does nothing on an axis that overflows. With y
    // upwards and a room from 0 to 100, content 40 high starts at 60 for alignment 1 and at 0 for
    // alignment 0; content 130 high runs from 100 down to -30.
    const Vec2 spare = glm::max(room.Size() - content, 0.f);
    const Vec2 corner(room.min.x + spare.x * alignment.x, room.max.y - content.y - spare.y * (1 - alignment.y));
    return {corner, corner + content};
}

// For a positive divisor: 7 by 3 gives 3, 6 by 3 gives 2, and 0 gives 0.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void Layout::UpdateAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        // Update must not enable or disable a layout, as that would change the vector under this
        // iterator.
        for (auto layout = shownLayouts.rbegin(); layout != shownLayouts.rend(); ++layout) {
            if (Rect* rect = (*layout)->GetNode()->Get<Rect>()) changed |= (*layout)->Update(*rect);
        }
    }
}

void Layout::OnEnable() {
    shownLayouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(shownLayouts, this);
}

void ListLayout::Describe(ComponentType<ListLayout>& type) {
    type.Field("padding", &ListLayout::m_padding);
    type.Field("fit", &ListLayout::m_fit);
    type.Field("align", [](ListLayout& layout, const Value& json, const FieldContext&) {
        layout.m_alignment = ReadPlace(json);
    });
}

bool ListLayout::Update(Rect& rect) {
    std::vector<Rect*> children;
    for (const Node* child : GetNode()->Children()) {
        Rect* childRect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
        if (childRect && !child->Get<IgnoreLayout>()) children.push_back(childRect);
    }
    // The order counts, so a child added, removed, moved in the list or resized makes the result
    // differ. Positions are left out.
    const auto measure = [&] {
        std::vector<Entry> entries{{rect.Id(), rect.Size()}};
        for (const Rect* child : children) entries.push_back({child->Id(), child->Size()});
        return entries;
    };
    if (measure() == m_arranged) return false;
    Arrange(rect, children);
    // Measured again because Arrange may resize the node and its children; the earlier sizes would
    // make the next pass take that for a new change.
    m_arranged = measure();
    return true;
}

Box ListLayout::FitAround(Rect& rect, Vec2 content, int axis) const {
    if (m_fit) {
        Vec2 size = rect.Size();
        size[axis] = content[axis] + m_padding.Total()[axis];
        rect.SetSize(size);
    }
    // Read after SetSize, so that the room already has the fitted size.
    return m_padding.Inside(rect.LocalBox());
}

void LineLayout::Describe(ComponentType<LineLayout>& type) {
    type.Inherit<ListLayout>();
    type.Field("spacing", &LineLayout::m_spacing);
    type.Field("stretch", &LineLayout::m_stretch);
}

void LineLayout::Arrange(Rect& rect, const std::vector<Rect*>& children) {
    const int across = 1 - m_axis;
    // Stays 0 across the line, where each child is aligned on its own. Along it, children of 50
    // and 70 with spacing 10 add up to 130.
    Vec2 content(0);
    for (const Rect* child : children)
        content[m_axis] += child->Size()[m_axis] + (child == children[0] ? 0 : m_spacing);
    const Box room = FitAround(rect, content, m_axis);
    const Box used = Align(content, room, Alignment());

    float travelled = 0;
    for (Rect* child : children) {
        Vec2 size = child->Size();
        if (m_stretch) {
            size[across] = room.Size()[across];
            child->SetSize(size);
        }
        Vec2 corner = room.min + (room.Size() - size) * Alignment();
        // Replaces the aligned value along the line. A column runs down from the top of the block,
        // and the corner is the child's lower one: top 100, 30 travelled and a height of 20 give
        // 50.
        corner[m_axis] = m_axis == 0 ? used.min.x + travelled : used.max.y - travelled - size.y;
        PlaceCorner(*child, corner);
        travelled += size[m_axis] + m_spacing;
    }
}

void RowLayout::Describe(ComponentType<RowLayout>& type) {
    type.Inherit<LineLayout>();
}

void ColumnLayout::Describe(ComponentType<ColumnLayout>& type) {
    type.Inherit<LineLayout>();
}

void GridLayout::Describe(ComponentType<GridLayout>& type) {
    type.Inherit<ListLayout>();
    type.Field("cell", &GridLayout::m_cell);
    type.Field("spacing", &GridLayout::m_spacing);
    type.Field("columns", &GridLayout::m_columns);
    type.Field("rows", &GridLayout::m_rows);
}

glm::ivec2 GridLayout::CountCells(const Rect& rect, int children) const {
    if (m_rows > 0) return {DivideRoundingUp(children, m_rows), m_rows};
    // The last column needs no spacing after it, so one spacing is added before dividing: width
    // 320 without padding, cells of 100 and spacing 10 give 330.01 / 110, thus 3 columns.
    const float width = rect.Width() - Padding().Total().x + m_spacing.x + kSlack;
    const int columns =
        m_columns > 0 ? m_columns : std::max(1, static_cast<int>(width / std::max(m_cell.x + m_spacing.x, 1.f)));
    return {columns, DivideRoundingUp(children, columns)};
}

void GridLayout::Arrange(Rect& rect, const std::vector<Rect*>& children) {
    const int count = static_cast<int>(children.size());
    const bool byColumn = m_rows > 0;
    const glm::ivec2 cells = CountCells(rect, count);
    const Vec2 step = m_cell + m_spacing;
    // Three cells of 100 with spacing 10 take 320. Without children one count is 0, and the
    // maximum keeps the spacing from making that size negative.
    const Vec2 content = glm::max(Vec2(cells) * step - m_spacing, 0.f);
    const Box used = Align(content, FitAround(rect, content, byColumn ? 0 : 1), Alignment());

    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 goes to column 1, row 1; with 3 fixed rows, child 5 goes to
        // column 1, row 2, all counted from 0.
        const Vec2 cell = byColumn ? Vec2(i / cells.y, i % cells.y) : Vec2(i % cells.x, i / cells.x);
        children[i]->SetSize(m_cell);
        PlaceCorner(*children[i], {used.min.x + cell.x * step.x, used.max.y - cell.y * step.y - m_cell.y});
    }
}

void FitText::Describe(ComponentType<FitText>& type) {
    type.Field("width", &FitText::m_width);
    type.Field("height", &FitText::m_height);
    type.Field("padding", &FitText::m_padding);
}

bool FitText::Update(Rect& rect) {
    constexpr float kUnlimited = 1e6f;
    const Text* text = GetNode()->Get<Text>();
    if (!text) return false;
    const Vec2 wanted = glm::ceil(text->PreferredSize(m_width ? kUnlimited : rect.Width()) + m_padding.Total());
    const Vec2 size(m_width ? wanted.x : rect.Width(), m_height ? wanted.y : rect.Height());
    // Without the tolerance, a rounding difference would count as a change and cost another pass.
    if (glm::distance(size, rect.Size()) < kSlack) return false;
    rect.SetSize(size);
    return true;
}

}  // namespace engine
