#pragma once

#include <vector>

#include "engine/assets/content.h"
#include "engine/ui/controls/scroll_view.h"

namespace engine {

class LayoutElement;
class RecyclingList;

/// Base of the component on the root of a list's row template. That root has a `RectTransform`, which the list places.
class CellView : public Component {
public:
    /// The row that it shows now.
    int DataIndex() const { return _dataIndex; }

private:
    friend class RecyclingList;

    int _dataIndex = -1;
    TemplateBase _madeFrom;
};

/// What a `RecyclingList` shows.
class IListSource {
public:
    virtual int GetNumberOfCells() const = 0;
    /// The row's height.
    virtual float GetCellViewSize(int dataIndex) const = 0;
    /// A cell from `list.TakeCell`, filled with that row.
    virtual Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~IListSource() = default;
};

/// A vertical list of any length that has objects only for the rows in view. It makes its own content child.
class RecyclingList : public ScrollView {
public:
    static void Describe(Type<RecyclingList>& type);

    /// Takes effect at the next `ReloadData`.
    void SetSource(Ref<IListSource> source) { _source = source; }
    /// Asks the source for everything again, drops the spacers and goes to the top.
    void ReloadData();
    /// Has the rows in view filled again.
    void RefreshCells();

    /// An active cell of that template: an idle one if there is one.
    template <class Cell>
    Ref<Cell> TakeCell(const Template<Cell>& cellTemplate) {
        return TakeAnyCell(cellTemplate).template As<Cell>();
    }
    /// Empty for a row that is out of view.
    Ref<CellView> CellAt(int dataIndex) const;
    /// From the top down.
    const std::vector<Ref<CellView>>& ActiveCells() const { return _cells; }

    /// The offset at which that row is at the top; tween to it with `tween::ScrollOffset`.
    float OffsetOf(int dataIndex) const;
    void JumpToDataIndex(int dataIndex);
    /// The row that lies at that offset from the top of the content, or the nearest.
    int RowAt(float offset) const;
    /// Opens a gap above that row, as high as the returned element's `MinHeight`. Its object is called "Spacer".
    Ref<LayoutElement> AddSpacer(int dataIndex);

private:
    struct Spacer {
        Ref<LayoutElement> element;
        int dataIndex;
    };

    void OnLateFrame() override;
    Ref<CellView> TakeAnyCell(const TemplateBase& cellTemplate);
    int RowCount() const { return int(_rowStarts.size()) - 1; }
    void ShowRowsInView();
    void Recycle(const Ref<CellView>& cell);

    float spacing = 0;
    float padding = 0;  ///< Above the first row and below the last.

    Ref<IListSource> _source;
    std::vector<double> _rowStarts{0};  ///< One more than there are rows, without padding and spacers.
    std::vector<Ref<CellView>> _cells;
    std::vector<Ref<CellView>> _idle;
    std::vector<Spacer> _spacers;
    Vec4 _shownFor{-1};  ///< The offset, content height and view size for which the cells were placed.
};

}  // namespace engine
