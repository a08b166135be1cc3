#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "game/meta/leaderboard/fake_names.h"

namespace game {

class ConfettiBehaviour;
class FakeLBCellView;
class PlayerCellElement;

/// A long list of made-up players, the same at every start, and a climb through it that is only for show. The player's
/// cell stays where it is over the list: the made-up row that passes under it steps aside, and the cell takes its
/// number, so that every rank in view is held once, during the climb and after it.
class FakeLeaderboard : public Component, public IListSource {
public:
    static void Describe(Type<FakeLeaderboard>& type);
    /// The names that the other rows are made of, read on first use.
    static Asset<FakeNames> Names();

    /// Drawn when the list is first shown, and 0 until then. A climb does not change it.
    static int CurrentPlayerRank();
    static void SetCurrentPlayerRank(int rank);

    void Initialize();
    /// Starts the climb.
    void TweenTest();

    int GetNumberOfCells() const override { return int(_fakeLBData.size()); }
    float GetCellViewSize(int /*dataIndex*/) const override { return _rowHeight; }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnStart() override { Initialize(); }
    void OnLateFrame() override { StepAside(); }
    void BuildRows();
    /// The data index of the row nearest the player's cell.
    int RowUnderPlayer() const;
    void StepAside();
    Routine Climb();

    Ref<RecyclingList> _scroller;
    Ref<PlayerCellElement> _playerCellElement;
    Template<FakeLBCellView> _cellViewPrefab;
    Ref<ConfettiBehaviour> _explosionConfetti;
    float _rowHeight = 0;
    float _sizeUpDuration = 1;
    float _sizeUpMultiplier = 1.15f;
    float _jumpDuration = 4;
    int _jumpIndexAmountLowThreshold = 20;
    int _jumpIndexAmountHighThreshold = 25;  ///< Exclusive.
    float _sizeDownDuration = 1;
    int _cellOffsetCountOfPlayerCell = -3;  ///< From the player's rank to the index of the top row in view.

    std::vector<FakeLBData> _fakeLBData;
    int _rowUnderPlayer = -1;  ///< Its content is hidden.
    RoutineHandle _climb;
};

}  // namespace game
