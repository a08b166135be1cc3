/*
 * Plays the ways in which pieces reach the merge grid: the buy button, a mystery box, the daily
 * part, the ad offer in a free slot and the list of pieces waiting in the save. A test sets money,
 * tickets and completed levels first, launches with a given grid, then presses and drags as a
 * player would and compares Layout(). In that list a number from 1 up is a piece's level, 0 a
 * mystery box and -1 an empty slot ahead of a filled one. Tests that need new offers call
 * RebuildAfter, since the level count changes under a grid that is already built.
 */
#include "framework/saved/saved.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class PieceSupply : public MergeTest {
protected:
    /// Builds the grid as it would be after that many levels, without the popups that those would bring.
    void RebuildAfter(int levels) {
        SkipLevels(levels);
        MergeAreaController::Instance()->Initialize();
        StepSeconds(0.5);
    }
    void AwaitAd() { ASSERT_TRUE(StepUntil(&QorvidAds::IsRewardedReady)); }
    // An offer takes the first slot without being a piece, so the next empty slot is then another
    // one while Layout() stays empty. This tells nothing once a piece lies in the first slot.
    static bool HasOffer() { return MergeAreaController::Instance()->GetNextEmptySlot() != FirstSlot(); }
    static Ref<MergeSlotBehaviour> FirstSlot() { return MergeAreaController::Instance()->Slots().front(); }
};

TEST_F(PieceSupply, BoughtPiecesRiseWithTheLevelsCompleted) {
    // The pairs fit (completed - 1) / 10 + 1 in whole numbers with a cap of 6: 25 gives 2 + 1 = 3,
    // and 500 would give 50 but stays at 6.
    for (const auto& [completed, level] : {std::pair{1, 1}, {10, 1}, {11, 2}, {25, 3}, {51, 6}, {500, 6}}) {
        SkipLevels(completed);
        EXPECT_EQ(MergeAreaController::DefaultItemTypeIndex(), level) << completed;
    }
}

TEST_F(PieceSupply, TheButtonTakesMoneyThenATicketThenAnAd) {
    const int price = Template<EconomyController> {
        "services/economy"
        } -> CalculateMergeItemPrice();
    // Money for exactly one piece and a single ticket make the three presses below fall to money,
    // ticket and ad in turn.
    PlayerData::SetPlayerMoney(price);
    PlayerData::SetSkipAdsCount(1);
    LaunchToMerge({});
    EXPECT_TRUE(Shows("$" + std::to_string(price)));
    Press("BuyPiece");
    EXPECT_EQ(PlayerData::PlayerMoney(), 0);

    StepSeconds(0.2);
    Press("WatchForPiece");
    // A piece for a ticket or an ad is one level above the bought one: 2 beside the 1.
    EXPECT_TRUE(Shows("Lv.2 PIECE"));
    EXPECT_EQ(PlayerData::SkipAdsCount(), 0);
    EXPECT_THAT(Layout(), ElementsAre(1, 2));

    StepSeconds(0.2);
    Press("WatchForPiece");
    StepSeconds(5);
    driver->Tap("Close");
    StepSeconds(1);
    EXPECT_THAT(Layout(), ElementsAre(1, 2, 2));
    // Only the piece paid with money counts as purchased, though three were added.
    EXPECT_EQ(PlayerData::PurchasedMergeItemCount(), 1);
}

TEST_F(PieceSupply, NothingIsSpentOnAFullGrid) {
    PlayerData::SetSkipAdsCount(1);
    LaunchToMerge({});
    AwaitAd();
    StepSeconds(0.2);
    // The grid fills while the finger is already down.
    driver->Press(driver->At(0.35f, 0.83f));
    StepSeconds(0.2);
    RunnerConfig::ActivateFillBoard();
    // The release completes the press, so the state of the grid at this moment decides, and the
    // ticket must stay.
    driver->Release();
    StepSeconds(0.3);
    EXPECT_EQ(Layout(), std::vector(9, 1));
    EXPECT_EQ(PlayerData::SkipAdsCount(), 1);

    PlayerData::SetPlayerMoney(500);
    EXPECT_FALSE(CanPress("BuyPiece"));
    // Merging slot 0 into slot 1 frees a slot, which is all the button was waiting for, as the
    // money was already there.
    DragPiece(0, SlotPoint(1));
    EXPECT_TRUE(CanPress("BuyPiece"));
}

TEST_F(PieceSupply, AMysteryBoxOpensAtATap) {
    LaunchToMerge({-1, 0});
    // The list given at launch reads differently from Layout(): -1, 0 comes back as a single box
    // in slot 0, where the tap goes.
    EXPECT_THAT(Layout(), ElementsAre(0));
    driver->Tap(SlotPoint(0));
    StepSeconds(0.5);
    EXPECT_THAT(Layout(), ElementsAre(AllOf(Ge(4), Le(6))));
}

TEST_F(PieceSupply, TheProgressStripsBoxAndTheDailyPartReachTheGrid) {
    SkipLevels(5);
    LaunchToMerge({2});
    ASSERT_TRUE(StepUntil([] { return CanPress("Start"); }));
    EXPECT_THAT(Layout(), ElementsAre(2, 0));

    Press("TabShop");
    Press("Claim");
    EXPECT_THAT(Layout(), ElementsAre(2, 0, 4));
}

TEST_F(PieceSupply, ABoxAndADailyPartGivenOnAFullGridWaitInTheSaveForTheFirstSlotThatFrees) {
    SkipLevels(5);
    const std::vector<int> full{1, 1, 2, 3, 4, 5, 6, 7, 8};
    LaunchToMerge(full);
    ASSERT_TRUE(StepUntil([] { return Shows("GRID FULL! IT WILL WAIT"); }));
    Press("Continue");
    // The flag is cleared although the box found no slot, because the box has moved to the waiting
    // list; a flag left set would give it a second time.
    EXPECT_FALSE(Saved::Read<bool>("ShouldGiveMysteryItem"));

    const int money = PlayerData::PlayerMoney();
    Press("TabShop");
    Press("Claim");
    EXPECT_TRUE(Shows("GRID FULL! IT WILL WAIT"));
    // The claim pays its money at once; only the part has to wait.
    EXPECT_GT(PlayerData::PlayerMoney(), money);
    Press("Continue");
    Press("TabGame");
    EXPECT_EQ(Layout(), full);

    Restart();
    LaunchToMerge();
    EXPECT_EQ(Layout(), full);
    // The list keeps the order of arrival, box before part, and comes back after the restart.
    EXPECT_THAT(MergeSaveController::WaitingPieces(), ElementsAre(MergeSaveController::MysteryBoxEntry, 4));
    DragPiece(0, SlotPoint(1));
    // The two 1s become a 2 in slot 1, and the box drops into slot 0. The next merge turns the 2s
    // into a 3 in slot 2, and the waiting 4 takes slot 1.
    EXPECT_THAT(Layout(), ElementsAre(0, 2, 2, 3, 4, 5, 6, 7, 8));
    DragPiece(1, SlotPoint(2));
    EXPECT_THAT(Layout(), ElementsAre(0, 4, 3, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(MergeSaveController::WaitingPieces(), IsEmpty());
    EXPECT_FALSE(Shows("WAITS"));
}

TEST_F(PieceSupply, AWaitingListFarLongerThanPlayMakesIsDamageAndTheGridPlaysOn) {
    std::string waiting = "2";
    for (int i = 1; i < 2'000'000; ++i) waiting += ",2";
    Saved::Write("WaitingMergePieces", waiting);
    LaunchToMerge({1, 1});
    EXPECT_EQ(Layout(), (std::vector{1, 1}));
    EXPECT_EQ(Logged("\"WaitingMergePieces\": a list of 2000000 items"), 1);

    DragPiece(0, SlotPoint(1));
    // Slot 0 stays empty after the merge, which shows that the whole list was dropped and not just
    // cut short.
    EXPECT_THAT(Layout(), ElementsAre(-1, 2));
    EXPECT_THAT(MergeSaveController::WaitingPieces(), IsEmpty());
}

TEST_F(PieceSupply, TheAdOfferComesEveryFiveLevelsAndRunsOut) {
    LaunchToMerge({});
    for (const auto& [completed, offered] : {std::pair{5, false}, {6, true}, {10, false}, {11, true}}) {
        RebuildAfter(completed);
        EXPECT_EQ(HasOffer(), offered) << completed;
        EXPECT_THAT(Layout(), IsEmpty());
    }

    Press("Settings");
    // Eleven seconds here would outlast the offer if its clock ran. After closing, it still stands
    // at 7 seconds and is gone at 10.
    StepSeconds(11);
    Press("Close");
    StepSeconds(7);
    EXPECT_TRUE(HasOffer()) << "its time stands still under a popup";
    StepSeconds(3);
    EXPECT_FALSE(HasOffer());
}

TEST_F(PieceSupply, TheAdOfferIsKeptForATicketAndLostWithAnAdClosedEarly) {
    PlayerData::SetSkipAdsCount(1);
    LaunchToMerge({});
    AwaitAd();
    RebuildAfter(6);
    driver->Tap(SlotPoint(0));
    EXPECT_THAT(Layout(), ElementsAre(5));
    EXPECT_EQ(PlayerData::SkipAdsCount(), 0);

    // Slot 0 now holds the 5, so the new offer stands in slot 1. Closing the ad right away gives
    // no piece and leaves that slot plainly empty.
    RebuildAfter(11);
    driver->Tap(SlotPoint(1));
    Press("Close");
    StepSeconds(1);
    EXPECT_THAT(Layout(), ElementsAre(5));
    EXPECT_EQ(MergeAreaController::Instance()->GetNextEmptySlot(), MergeAreaController::Instance()->Slots()[1]);
}

}  // namespace
}  // namespace game
