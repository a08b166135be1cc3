/*
 * Checks that a list of 3000 rows makes do with a handful of cells. The fixture is the list's
 * source: the list asks it for the number, size and content of rows, and the fixture takes cells
 * from the list and labels them with their row number. A change of the row count takes effect
 * through ReloadData.
 */
#include "engine/ui/controls/recycling_list.h"

#include "engine/ui/layout/layout.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

/// Ten rows of 50 are in view, at the bottom of the screen.
class RecyclingListTest : public CanvasTest, public IListSource {
protected:
    RecyclingListTest() {
        // The row template has to exist before ReloadData, which asks for the first cells.
        Content::AddFile("row", R"({"extends": "widgets/text", "components": {"CellView": {}}})");
        list =
            Show(
                R"({"components": {"RectTransform": {"anchor": "FillBottom", "size": [0, 500]}, "RecyclingList": {}}})")
                ->Get<RecyclingList>();
        list->SetSource(this);
        list->ReloadData();
    }

    int GetNumberOfCells() const override { return rows; }
    float GetCellViewSize(int) const override { return 50; }
    Ref<CellView> GetCellView(RecyclingList& from, int dataIndex) override {
        const Ref<CellView> cell = from.TakeCell(Template<CellView>{"row"});
        // A cell may have shown another row before, so its text is set on each request.
        cell->Object().Get<Text>()->SetText(std::to_string(dataIndex));
        return cell;
    }

    // Valid just for a row that has a cell at the moment; CellAt gives an empty reference for
    // others.
    Rect RowRect(int dataIndex) const { return RectTransform::WorldRectOf(list->CellAt(dataIndex)->Object()); }

    Ref<RecyclingList> list;
    int rows = 3000;
};

TEST_F(RecyclingListTest, AFewCellsShowWhicheverRowsAreInView) {
    list->JumpToDataIndex(1497);
    EXPECT_THAT(RowRect(1497), Spans(0, 450, 720, 500));

    tween::ScrollOffset(list, list->OffsetOf(1475), 1);
    StepSeconds(1.1);

    EXPECT_THAT(RowRect(1475), Spans(0, 450, 720, 500));
    // Row 1497 is 22 rows below the new top, and ten fit, so its cell must have been given back.
    EXPECT_FALSE(list->CellAt(1497));
    int row = 1475;
    for (const Ref<CellView>& cell : list->ActiveCells()) {
        EXPECT_EQ(cell->Object().Get<Text>()->GetText(), std::to_string(row++));
    }
    EXPECT_LE(list->GetContent()->Object().ChildCount(), 12);

    list->JumpToDataIndex(5000);
    // A jump beyond the end stops with the last row on the lower edge.
    EXPECT_THAT(RowRect(2999), Spans(0, 0, 720, 50));
}

TEST_F(RecyclingListTest, ASpacerPushesTheRowsBelowItDown) {
    list->AddSpacer(2)->SetMinHeight(30);
    Step();
    EXPECT_THAT(RowRect(1), Spans(0, 400, 720, 450));
    // Without the spacer row 2 would span 350 to 400; the 30 push it to 320.
    EXPECT_THAT(RowRect(2), Spans(0, 320, 720, 370));
}

TEST_F(RecyclingListTest, ReloadingFollowsAShorterOrEmptySource) {
    // Leaves the offset far beyond the end of the shorter lists that follow.
    list->JumpToDataIndex(2000);
    for (const int count : {3, 0}) {
        rows = count;
        list->ReloadData();
        Step();
        EXPECT_EQ(std::ssize(list->ActiveCells()), count);
        EXPECT_EQ(std::ssize(canvas->GetAllInChildren<Text>()), count);
    }
}

}  // namespace
}  // namespace engine
