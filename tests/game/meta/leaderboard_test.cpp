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
    EXPECT_NEAR(List().Offset(), List().OffsetOf(shown - 3), 0.1);
    EXPECT_GT(List().OffsetOf(shown - 1) - List().OffsetOf(shown - 2), 110) << "a gap has opened";
    EXPECT_LT(World::FindAll<FakeLBCellView>(Inactive::Include).size(), 15);

    Restart();
    OpenBoard();
    EXPECT_EQ(PlayersRank(), fmt::format("#{}", rank));
    Press("Close");
    EXPECT_TRUE(StepUntil([] { return !World::Find<FakeLeaderboard>(Inactive::Include); }, 1));
    StepSeconds(7);
}

}  // namespace
}  // namespace game
