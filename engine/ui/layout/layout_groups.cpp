/*
 * Places child rectangles in a line or a grid inside their parent's padded room. Both Arrange
 * methods collect the children that take part, measure the block these need and let FitTo resize
 * the parent, before the block is aligned in the resulting room. Each child gets its size before
 * its corner.
 */
#include "engine/ui/layout/layout_groups.h"

#include "engine/assets/describe.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("align", &LayoutGroup::align).Field("padding", &LayoutGroup::padding).Field("fit", &LayoutGroup::fit);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Ref<RectTransform> rect = child.Get<RectTransform>();
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!rect || !child.IsActiveSelf() || (element && element->ignore)) continue;
        items.push_back({rect.Get(), element ? element->flex : 0, element ? element->MinHeight() : 0});
    }
    return items;
}

Rect LayoutGroup::Room() const {
    return RectTransform::Of(Object()).Inset(padding);
}

void LayoutGroup::FitTo(int axis, float length) {
    const Ref<RectTransform> own = Object().Get<RectTransform>();
    if (!fit || !own) return;
    Vec2 size = own->Size();
    // Padding holds the two horizontal sides at 0 and 2 and the vertical ones at 1 and 3.
    size[axis] = length + padding[axis] + padding[axis + 2];
    own->SetSize(size);
}

Rect LayoutGroup::Aligned(const Rect& room, Vec2 blockSize) const {
    const Vec2 corner = room.min + (room.Size() - blockSize) * AnchorShares(align).Center();
    return {corner, corner + blockSize};
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayout::spacing)
        .Field("stretch", &LineLayout::stretch)
        .Field("expand", &LineLayout::expand)
        .Field("shrink", &LineLayout::shrink);
}

void LineLayout::Arrange() {
    const std::vector<Item> items = Items();
    if (shrink) ShrinkTexts(items);
    const int across = 1 - _axis;
    // With expand on, an item without a flex of its own counts as 1; a result of 0 means that it
    // keeps its length.
    const auto flexOf = [&](const Item& item) { return item.flex > 0 ? item.flex : float(expand); };
    const auto lengthOf = [&](const Item& item) {
        return std::max(item.rect->Size()[_axis], _axis == 1 ? item.minHeight : 0);
    };

    // There is one gap fewer than items; the max keeps an empty line from getting a negative
    // length.
    float fixedLength = spacing * std::max(float(items.size()) - 1, 0.f);
    float flexSum = 0;
    for (const Item& item : items) {
        flexSum += flexOf(item);
        if (flexOf(item) == 0) fixedLength += lengthOf(item);
    }
    FitTo(_axis, fixedLength);

    const Rect room = Room();
    // In a room of 330 with a fixed length of 130, the spare 200 is split 50 and 150 between
    // flexes of 1 and 3. With no flexible item it is 0, and align places the line.
    const float spare = flexSum > 0 ? std::max(room.Size()[_axis] - fixedLength, 0.f) : 0;
    const Rect line = Aligned(room, Vec2{fixedLength + spare});
    float used = 0;
    for (const Item& item : items) {
        Vec2 size = item.rect->Size();
        if (flexOf(item) > 0) size[_axis] = spare * flexOf(item) / flexSum;
        if (stretch) size[across] = room.Size()[across];
        item.rect->SetSize(size);

        Vec2 corner = Aligned(room, item.rect->Size()).min;
        // Columns fill from the top down, and the corner is the lower one, hence the item's own
        // height is taken off too.
        corner[_axis] = _axis == 0 ? line.min.x + used : line.max.y - used - item.rect->Height();
        item.rect->SetCorner(corner);
        // Measured after SetSize, so a flexible item advances by its new length.
        used += lengthOf(item) + spacing;
    }
}

void LineLayout::ShrinkTexts(const std::vector<Item>& items) const {
    // The added spacing offsets the one that each item takes off below. With a width of 320,
    // spacing 10, a 40 wide icon and two texts, 330 - 30 - 40 leaves 260, or 130 for each text.
    float room = Room().Width() + spacing;
    std::vector<Ref<FitText>> texts;
    for (const Item& item : items) {
        const Ref<FitText> text = item.rect->Object().Get<FitText>();
        if (text) texts.push_back(text);
        room -= spacing + (text ? 0 : item.rect->Width());
    }
    for (const Ref<FitText>& text : texts) text->LimitWidth(room / float(texts.size()));
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange() {
    const std::vector<Item> items = Items();
    const float width = Room().Width() + spacing.x;
    // As width includes one extra gap, whole steps can be counted: a room of 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(FloorToInt(width / std::max(cellSize.x + spacing.x, 1.f)), 1);
    // Rounds up: 7 items at 3 to a row need 3 rows.
    const int rows = (int(items.size()) + perRow - 1) / perRow;
    // Without a set cell width the columns share the room: 330 / 3 - 10 = 100.
    const Vec2 cell{cellSize.x > 0 ? cellSize.x : width / float(perRow) - spacing.x, cellSize.y};
    const Vec2 step = cell + spacing;
    const Vec2 blockSize = glm::max(step * Vec2{std::min(perRow, int(items.size())), rows} - spacing, Vec2{0});
    FitTo(1, blockSize.y);

    const Rect block = Aligned(Room(), blockSize);
    for (int i = 0; i < int(items.size()); ++i) {
        const Vec2 offset = step * Vec2{i % perRow, i / perRow};
        items[i].rect->SetSize(cell);
        items[i].rect->SetCorner({block.min.x + offset.x, block.max.y - offset.y - cell.y});
    }
}

}  // namespace engine
