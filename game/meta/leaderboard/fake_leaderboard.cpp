/*
 * Fills a list with made-up rows, scrolls it beneath the player's cell and plays the climb.
 * Initialize builds the rows before the scroller gets its source, then jumps to the saved rank.
 * StepAside runs in each late frame and derives the shown rank from the scroll offset, so Climb
 * only has to move the list and resize the cell.
 */
#include "game/meta/leaderboard/fake_leaderboard.h"

#include "engine/ui/ui_tweens.h"
#include "framework/helpers/list_extensions.h"
#include "framework/saved/saved.h"
#include "game/meta/leaderboard/leaderboard_cells.h"
#include "game/runner/level/confetti_behaviour.h"

namespace game {

namespace {

constexpr const char* RankKey = "FakeLeaderboardRank";
constexpr int BestStartingRank = 1470;
// The number of ranks to draw from: 1470 to 1529, as the upper bound is left out.
constexpr int StartingRanks = 60;
constexpr int RowsPerName = 20;
// A fixed seed gives the same order for the same names, so a saved rank keeps its neighbours from
// one start to the next.
constexpr int ShuffleSeed = 1901;

}  // namespace

void FakeLeaderboard::Describe(Type<FakeLeaderboard>& type) {
    using Board = FakeLeaderboard;
    type.Required("scroller", &Board::_scroller)
        .Required("playerCellElement", &Board::_playerCellElement)
        .Required("cellViewPrefab", &Board::_cellViewPrefab)
        .Required("explosionConfetti", &Board::_explosionConfetti)
        .Required("rowHeight", &Board::_rowHeight)
        .Field("sizeUpDuration", &Board::_sizeUpDuration)
        .Field("sizeUpMultiplier", &Board::_sizeUpMultiplier)
        .Field("jumpDuration", &Board::_jumpDuration)
        .Field("jumpIndexAmountLowThreshold", &Board::_jumpIndexAmountLowThreshold)
        .Field("jumpIndexAmountHighThreshold", &Board::_jumpIndexAmountHighThreshold)
        .Field("sizeDownDuration", &Board::_sizeDownDuration)
        .Field("cellOffsetCountOfPlayerCell", &Board::_cellOffsetCountOfPlayerCell)
        .Action("TweenTest", &Board::TweenTest);
}

int FakeLeaderboard::CurrentPlayerRank() {
    return Saved::Read(RankKey, 0);
}

void FakeLeaderboard::SetCurrentPlayerRank(int rank) {
    Saved::Write(RankKey, rank);
}

void FakeLeaderboard::Initialize() {
    BuildRows();
    // A rank of 0 means none was drawn yet. One beyond the end of the list is drawn anew as well.
    if (CurrentPlayerRank() < 1 || CurrentPlayerRank() > GetNumberOfCells()) {
        SetCurrentPlayerRank(Random::Range(BestStartingRank, BestStartingRank + StartingRanks));
    }
    _scroller->SetSource(this);
    _scroller->ReloadData();
    // With rank 1500 and the offset of -3, index 1497 is at the top. Rank 1500 has index 1499, so
    // it is the third row in view.
    _scroller->JumpToDataIndex(CurrentPlayerRank() + _cellOffsetCountOfPlayerCell);
    StepAside();
}

Asset<FakeNames> FakeLeaderboard::Names() {
    return LoadAsset<FakeNames>("tables/nicknames");
}

void FakeLeaderboard::BuildRows() {
    const auto nicknames = Names();
    std::vector<FakeLBData> rows;
    for (int pass = 0; pass < RowsPerName; ++pass) {
        for (const auto& [country, names] : nicknames->Pairs) {
            for (const std::string& name : names) rows.push_back({0, country, name});
        }
    }
    _fakeLBData = ListExtensions::ShuffleList(std::move(rows), ShuffleSeed);
    int rank = 0;
    // Numbered after the shuffle, so that the row at index i has rank i + 1. StepAside relies on
    // this.
    for (FakeLBData& row : _fakeLBData) row.Rank = ++rank;
}

int FakeLeaderboard::RowUnderPlayer() const {
    // Half a row is added so that the result is the nearest row and not the one just cut off at
    // the top.
    const int topRow = _scroller->RowAt(_scroller->Offset() + _rowHeight / 2);
    // Undoes the jump in Initialize: top row 1497 gives 1497 + 3 - 1 = 1499, the index of rank
    // 1500.
    return topRow - _cellOffsetCountOfPlayerCell - 1;
}

void FakeLeaderboard::StepAside() {
    _rowUnderPlayer = RowUnderPlayer();
    for (const Ref<CellView>& cell : _scroller->ActiveCells()) {
        // Every active cell is set, not only the hidden one, so that a row shows again once it has
        // moved out from under the player's cell.
        if (cell) cell.As<FakeLBCellView>()->ToggleContainer(cell->DataIndex() != _rowUnderPlayer);
    }
    _playerCellElement->ChangeRank(_rowUnderPlayer + 1);
}

Ref<CellView> FakeLeaderboard::GetCellView(RecyclingList& list, int dataIndex) {
    const Ref<FakeLBCellView> cell = list.TakeCell(_cellViewPrefab);
    cell->SetData(_fakeLBData[dataIndex]);
    return cell;
}

void FakeLeaderboard::TweenTest() {
    // While the handle is set, another call starts nothing, so two climbs do not pull at the same
    // scroller.
    if (!_climb) _climb = StartRoutine(Climb());
}

Routine FakeLeaderboard::Climb() {
    _playerCellElement->ChangeCellSize(_sizeUpMultiplier, _sizeUpDuration);
    co_await Seconds(_sizeUpDuration);

    // Counts from the saved rank, not the one on screen. With the default thresholds, 1500 leads
    // to a rank from 1476 to 1480.
    const int rank = CurrentPlayerRank() - Random::Range(_jumpIndexAmountLowThreshold, _jumpIndexAmountHighThreshold);
    const float offset = _scroller->OffsetOf(rank + _cellOffsetCountOfPlayerCell);
    tween::ScrollOffset(_scroller, offset, _jumpDuration).Ease(Ease::InOutCubic);
    co_await Seconds(_jumpDuration);
    co_await NextFrame();

    // The confetti waits for the end of the shrinking, not for the end of the scroll.
    _playerCellElement->ChangeCellSize(1, _sizeDownDuration, {this, [this] { _explosionConfetti->LaunchConfettis(); }});
    co_await Seconds(_sizeDownDuration);
}

}  // namespace game
