/*
 * Draws the rows of the list and the player's cell above it. Rows are reused, so SetData writes
 * rank, name and colours afresh each time. A row is hidden through its container, which leaves the
 * cell itself in the scroller's hands.
 */
#include "game/meta/leaderboard/leaderboard_cells.h"

#include "engine/tween/tween.h"

namespace game {

namespace {

std::string RankText(int rank) {
    return fmt::format("#{}", rank);
}

}  // namespace

void FakeLBCellView::Describe(Type<FakeLBCellView>& type) {
    type.Required("container", &FakeLBCellView::_container)
        .Required("rank", &FakeLBCellView::_rank)
        .Required("rankBG", &FakeLBCellView::_rankBG)
        .Required("playerName", &FakeLBCellView::_playerName)
        .Required("nameBG", &FakeLBCellView::_nameBG)
        .Required("playerRankBGColor", &FakeLBCellView::_playerRankBGColor)
        .Required("othersRankBGColor", &FakeLBCellView::_othersRankBGColor)
        .Required("playerNameBGColor", &FakeLBCellView::_playerNameBGColor)
        .Required("othersNameBGColor", &FakeLBCellView::_othersNameBGColor);
}

void FakeLBCellView::SetData(const FakeLBData& data) {
    _rank->SetText(RankText(data.Rank));
    _playerName->SetText(data.Name);
    // The player has a separate cell, so a list row gets the colours of the others.
    SetBGColors(false);
}

void FakeLBCellView::SetBGColors(bool isPlayer) {
    _rankBG->color = isPlayer ? _playerRankBGColor : _othersRankBGColor;
    _nameBG->color = isPlayer ? _playerNameBGColor : _othersNameBGColor;
}

void PlayerCellElement::Describe(Type<PlayerCellElement>& type) {
    type.Required("container", &PlayerCellElement::_container).Required("rankText", &PlayerCellElement::_rankText);
}

void PlayerCellElement::ChangeRank(int rank) {
    // Called every late frame, so the text is rebuilt only when the rank differs from the stored
    // one. That starts at 0, which no row has, so the first real rank is written.
    if (std::exchange(_rank, rank) != rank) _rankText->SetText(RankText(rank));
}

// The scale is the size to reach, not a factor on the present one: the climb grows the cell to
// 1.15 by default and brings it back with 1.
void PlayerCellElement::ChangeCellSize(float scale, float duration, Action onComplete) {
    tween::Scale(_container, scale, duration).Ease(Ease::Linear).OnComplete(std::move(onComplete));
}

}  // namespace game
