#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

/// Sizes its node or places its children, at the end of each frame in which they changed.
class Layout : public Component {
public:
    /// Settles every shown layout.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// True if anything may have moved.
    virtual bool Update(Rect& rect) = 0;
};

/// Places the shown children that have a Rect. One that is moved by hand stays there until the list or a size changes.
class ListLayout : public Layout {
public:
    static void Describe(ComponentType<ListLayout>& type);

protected:
    /// Sizes the node round `content` along the axis given, if it is to fit, and gives the room inside the padding.
    Box FitAround(Rect& rect, Vec2 content, int axis) const;
    Vec2 Alignment() const { return m_alignment; }
    const Insets& Padding() const { return m_padding; }

private:
    struct Entry {
        ObjectId id = 0;
        Vec2 size{0};
        bool operator==(const Entry&) const = default;
    };

    bool Update(Rect& rect) final;
    virtual void Arrange(Rect& rect, const std::vector<Rect*>& children) = 0;

    Insets m_padding;
    Vec2 m_alignment{0, 1};
    bool m_fit = false;
    std::vector<Entry> m_arranged;  ///< The node itself, then its children.
};

/// A row (axis 0), left to right, or a column (axis 1), top to bottom.
class LineLayout : public ListLayout {
public:
    static void Describe(ComponentType<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    void Arrange(Rect& rect, const std::vector<Rect*>& children) override;

    int m_axis;
    float m_spacing = 0;
    bool m_stretch = false;
};

class RowLayout : public LineLayout {
public:
    static void Describe(ComponentType<RowLayout>& type);
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    static void Describe(ComponentType<ColumnLayout>& type);
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, filled row by row; column by column when the number of rows is fixed.
class GridLayout : public ListLayout {
public:
    static void Describe(ComponentType<GridLayout>& type);

private:
    void Arrange(Rect& rect, const std::vector<Rect*>& children) override;
    glm::ivec2 CountCells(const Rect& rect, int children) const;

    Vec2 m_cell{100};
    Vec2 m_spacing{0};
    int m_columns = 0;
    int m_rows = 0;
};

/// Sizes the node to its Text.
class FitText : public Layout {
public:
    static void Describe(ComponentType<FitText>& type);

private:
    bool Update(Rect& rect) override;

    bool m_width = true;
    bool m_height = false;
    Insets m_padding;
};

/// Keeps the parent's layout from placing this node.
class IgnoreLayout : public Component {};

}  // namespace engine
