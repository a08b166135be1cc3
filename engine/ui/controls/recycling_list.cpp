/*
 * Maps the scroll offset to rows and keeps cell objects just for the rows that overlap the view.
 * `ReloadData` measures each row once into running sums, from which offsets and the content height
 * are computed. After each scroll step `ShowRowsInView` retires the cells that have left the
 * range, asks the source for the missing ones and places them. `_cells` stays sorted by row, and
 * retired cells wait inactive in `_idle` until a template asks for them.
 */
#include "engine/ui/controls/recycling_list.h"

#include <utility>

#include "engine/assets/describe.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Field("interactable", &RecyclingList::interactable)
        .Field("spacing", &RecyclingList::spacing)
        .Field("padding", &RecyclingList::padding);
}

void RecyclingList::ReloadData() {
    if (!content) {
        content = SceneObject::Create("Content", Object())->Add<RectTransform>();
        content->SetAnchor(Anchor::FillTop);
    }
    for (const Spacer& spacer : _spacers) {
        if (spacer.element) spacer.element->Object().Destroy();
    }
    _spacers.clear();
    _rowStarts = {0};
    for (int row = 0, count = _source ? _source->GetNumberOfCells() : 0; row < count; ++row) {
        // Heights 100 and 50 with a spacing of 10 give the starts 0, 110 and 170, so the last
        // entry includes one spacing too many for the content height.
        _rowStarts.push_back(_rowStarts.back() + _source->GetCellViewSize(row) + spacing);
    }
    StopMovement();
    SetOffset(0);
    RefreshCells();
}

void RecyclingList::RefreshCells() {
    // From the bottom up, so that each cell is taken for its old row again.
    for (auto cell = _cells.rbegin(); cell != _cells.rend(); ++cell) Recycle(*cell);
    _cells.clear();
    _shownFor = Vec4{-1};
    ShowRowsInView();
}

Ref<CellView> RecyclingList::CellAt(int dataIndex) const {
    for (const Ref<CellView>& cell : _cells) {
        if (cell && cell->_dataIndex == dataIndex) return cell;
    }
    return {};
}

float RecyclingList::OffsetOf(int dataIndex) const {
    double offset = _rowStarts[std::clamp(dataIndex, 0, RowCount())];
    for (const Spacer& spacer : _spacers) {
        if (spacer.element && spacer.dataIndex <= dataIndex) offset += spacer.element->MinHeight();
    }
    return float(offset);
}

// The offset is clamped, so a row near the end may stay below the top. Rows are placed at once
// rather than in the next late frame.
void RecyclingList::JumpToDataIndex(int dataIndex) {
    StopMovement();
    SetOffset(OffsetOf(dataIndex));
    ShowRowsInView();
}

// Needs the content child, and a reload drops all spacers, so this comes after `ReloadData`.
Ref<LayoutElement> RecyclingList::AddSpacer(int dataIndex) {
    _spacers.push_back({SceneObject::Create("Spacer", content->Object())->Add<LayoutElement>(), dataIndex});
    return _spacers.back().element;
}

void RecyclingList::OnLateFrame() {
    ScrollView::OnLateFrame();
    ShowRowsInView();
}

Ref<CellView> RecyclingList::TakeAnyCell(const TemplateBase& cellTemplate) {
    const auto idle = std::find_if(_idle.rbegin(), _idle.rend(),
                                   [&](const Ref<CellView>& cell) { return cell && cell->_madeFrom == cellTemplate; });
    Ref<CellView> cell;
    if (idle == _idle.rend()) {
        cell = cellTemplate.Object().Clone(content->Object())->Get<CellView>();
        cell->_madeFrom = cellTemplate;
    } else {
        cell = *idle;
        // The `base` of a reverse iterator is one element further on, hence the `next`.
        _idle.erase(std::next(idle).base());
    }
    cell->Object().SetActive(true);
    return cell;
}

int RecyclingList::RowAt(float offset) const {
    int low = 0, high = RowCount() - 1;
    while (low < high) {
        // Rounded up: with `low` 2 and `high` 3, a middle of 2 could leave both as they are and
        // loop for ever.
        const int middle = (low + high + 1) / 2;
        if (OffsetOf(middle) + padding <= offset) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void RecyclingList::ShowRowsInView() {
    if (!content || !_source) return;
    content->SetHeight(OffsetOf(RowCount()) - spacing + 2 * padding);
    const Rect view = RectTransform::Of(Object());
    const Vec4 state{Offset(), content->Height(), view.Size()};
    if (std::exchange(_shownFor, state) == state || RowCount() == 0) return;

    const int first = RowAt(Offset()), last = RowAt(Offset() + view.Height());
    // Runs before the loop so that the cells of departed rows can be reused there. With cells 3 to
    // 6 and rows 2 to 5 in view, 6 is retired and 2 goes in at index 0.
    std::erase_if(_cells, [&](const Ref<CellView>& cell) {
        const bool gone = !cell || cell->_dataIndex < first || cell->_dataIndex > last;
        if (gone) Recycle(cell);
        return gone;
    });
    for (int row = first; row <= last; ++row) {
        Ref<CellView> cell = CellAt(row);
        if (!cell) {
            cell = _source->GetCellView(*this, row);
            cell->_dataIndex = row;
            _cells.insert(_cells.begin() + (row - first), cell);
        }
        // Kept cells are placed again too, since a spacer or the view's width may have changed.
        RectTransform& rect = *cell->Object().Get<RectTransform>();
        const float height = float(_rowStarts[row + 1] - _rowStarts[row]) - spacing;
        rect.SetSize({view.Width(), height});
        rect.SetCorner({-view.Width() / 2, -OffsetOf(row) - padding - height});
    }
}

void RecyclingList::Recycle(const Ref<CellView>& cell) {
    if (!cell) return;
    cell->Object().SetActive(false);
    _idle.push_back(cell);
}

}  // namespace engine
