#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// Arranges the active children that have a `RectTransform`, in sibling order.
class LayoutGroup : public Layout {
public:
    static void Describe(Type<LayoutGroup>& type);

protected:
    struct Item {
        RectTransform* rect;
        float flex;
        float minHeight;
    };

    std::vector<Item> Items() const;
    /// Its rectangle without the padding.
    Rect Room() const;
    /// With `fit`, makes `Room` that long along `axis` (0 is x, 1 is y).
    void FitTo(int axis, float length);
    /// Where a block of `blockSize` lies in `room`.
    Rect Aligned(const Rect& room, Vec2 blockSize) const;

    Anchor align = Anchor::Center;  ///< Where the children gather.
    Vec4 padding{0};                ///< Left, top, right, bottom.
    bool fit = false;               ///< A row's width, or a column's or grid's height, follows its children.
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;
    void ShrinkTexts(const std::vector<Item>& items) const;

    float spacing = 0;
    bool stretch = false;  ///< The children fill it across the line.
    bool expand = false;   ///< The children share its length equally.
    bool shrink = false;   ///< In a row that is too short, fitted texts give way.
    int _axis;
};

/// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Rows of equal cells, from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

private:
    void Arrange() override;

    Vec2 cellSize{100};  ///< With `columns`, a width of 0 shares out the grid's.
    Vec2 spacing{0};
    int columns = 0;  ///< 0 is as many as fit.
};

}  // namespace engine
