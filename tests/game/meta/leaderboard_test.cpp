/*
 * Opens the leaderboard from the shell and checks the player's rank, the climb shown after opening
 * and the rows drawn meanwhile. The rank comes from FakeLeaderboard and stays the same, while the
 * number on the player's cell improves by 20 to 24 places for show. Rows are judged either through
 * the list's cells or, in RanksInView, from the text on screen.
 */
#include <set>

#include "engine/ui/screen_contents.h"
#include "game/meta/leaderboard/fake_leaderboard.h"
#include "game/meta/leaderboard/leaderboard_cells.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class LeaderboardTest : public ShellTest {
protected:
    void OpenBoard() {
        SkipLevels(2);
        LaunchToLevel();
        Press("Leaderboard");
        StepSeconds(0.3);
    }
    static RecyclingList& List() { return *World::Find<RecyclingList>(); }
    static std::string PlayersRank() {
        return World::Find<PlayerCellElement>()->Object().GetInChildren<Text>()->GetText();
    }
    /// The numbers on the rows that can be read, the player's among them, from the top down.
    static std::vector<int> RanksInView() {
        // Heights are negated so that the ascending sort puts the top row first.
        std::vector<std::pair<float, int>> rows;
        for (const auto& label : ScreenContents::Read().texts) {
            if (label.text.starts_with('#')) rows.emplace_back(-label.rect.Center().y, std::stoi(label.text.substr(1)));
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> ranks;
        for (const auto& row : rows) ranks.push_back(row.second);
        return ranks;
    }
};

TEST_F(LeaderboardTest, TheRankIsDrawnOnceAndTheClimbIsOnlyForShow) {
    OpenBoard();
    const int rank = FakeLeaderboard::CurrentPlayerRank();
    EXPECT_TRUE(rank >= 1470 && rank < 1530) << rank;
    EXPECT_EQ(World::Find<FakeLeaderboard>()->GetNumberOfCells(), 3000);
    EXPECT_EQ(PlayersRank(), fmt::format("#{}", rank));
    EXPECT_FALSE(List().CellAt(rank - 1)->Object().GetInChildren<Text>()) << "the player stands in its place";

    StepSeconds(6.5);
    const int shown = std::stoi(PlayersRank().substr(1));
    EXPECT_TRUE(rank - shown >= 20 && rank - shown <= 24) << shown;
    // Cell indices start at 0, so rank 1480 is cell 1479; the list comes to rest with cell 1477 at
    // its offset, two rows before the player.
    EXPECT_NEAR(List().Offset(), List().OffsetOf(shown - 3), 0.1);
    EXPECT_FALSE(List().CellAt(shown - 1)->Object().GetInChildren<Text>()) << "the player has taken its place";
    // Inactive views count too, so the 3000 cells must be served by a small reused set.
    EXPECT_LT(World::FindAll<FakeLBCellView>(Inactive::Include).size(), 15);

    Restart();
    OpenBoard();
    EXPECT_EQ(PlayersRank(), fmt::format("#{}", rank));
    Press("Close");
    EXPECT_TRUE(StepUntil([] { return !World::Find<FakeLeaderboard>(Inactive::Include); }, 1));
    // The board was closed early in its climb; running on for longer than the climb gives leftover
    // work a chance to fail here.
    StepSeconds(7);
}

TEST_F(LeaderboardTest, EachRankInViewIsHeldOnceAndNoneIsSkippedDuringTheClimbAndAfterIt) {
    SkipLevels(2);
    LaunchToLevel();
    ASSERT_TRUE(StepUntil([] { return CanPress("Leaderboard"); }));
    driver->Tap("Leaderboard");
    ASSERT_TRUE(StepUntil([] { return !RanksInView().empty(); }, 1)) << "the board never opened";
    const int rank = FakeLeaderboard::CurrentPlayerRank();
    std::set<std::string> faults;
    for (int frame = 0; frame < 7 * 60; ++frame, Step()) {
        const std::vector<int> ranks = RanksInView();
        ASSERT_GE(ranks.size(), 8u) << "at frame " << frame;
        for (std::size_t row = 1; row < ranks.size(); ++row) {
            // Both a repeat such as 1480, 1480 and a gap such as 1480, 1482 break the run.
            if (ranks[row] != ranks[row - 1] + 1)
                faults.insert(fmt::format("#{} above #{} at frame {}", ranks[row - 1], ranks[row], frame));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    const int shown = std::stoi(PlayersRank().substr(1));
    EXPECT_TRUE(rank - shown >= 20 && rank - shown <= 24) << shown;
}

}  // namespace
}  // namespace game
