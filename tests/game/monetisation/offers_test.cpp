/*
 * Covers the offer popups shown between levels: which ones the level table names, when the queue
 * may start, which offers are skipped and what accepting one grants. Show hands a list to
 * OfferController and watches for AllOffersEnded, while AwaitPopup waits for a popup's text before
 * the test presses its buttons. The last test runs seven boosts through three ways of paying and
 * resets the player's state before each.
 */
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_empty_lane_fixture.h"

namespace game {
namespace {

using enum OfferType;
using Offers = std::vector<OfferType>;

class OffersTest : public EmptyLaneTest {
protected:
    void Show(Offers offers) {
        ended = false;
        // Subscribed before ShowPopups, so that an end raised during that call is not missed.
        OfferController::AllOffersEnded.Once(this, [this] { ended = true; });
        OfferController::Instance()->ShowPopups(std::move(offers));
    }

    void AwaitPopup(std::string_view text) {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([text] { return Shows(text); })) << text;
        // Gives the popup time to settle after its text appears, before a button is pressed.
        StepSeconds(0.6);
    }

    bool ended = false;
};

// The answers fit a cycle of ten levels, from the first entry, 3, to the last, 12: level 13 gives
// what 3 gives, and 25 gives what 5 gives. Before the first entry there is no value, while a level
// between entries gives an empty list.
TEST_F(OffersTest, TheTableRepeatsPastItsLastLevel) {
    const auto table = Spawn<OfferController>(R"({ "components": { "OfferController": { "Level_Offers": {
        "3": { "Offers": ["Pet"] }, "5": { "Offers": ["GamerPack", "RateUs"] }, "12": { "Offers": ["FillBoard"] } } } } })");
    const std::pair<int, std::optional<Offers>> cases[] = {{2, std::nullopt}, {3, Offers{Pet}},
                                                           {4, Offers{}},     {12, Offers{FillBoard}},
                                                           {13, Offers{Pet}}, {25, Offers{GamerPack, RateUs}}};
    for (const auto& [level, offers] : cases) EXPECT_EQ(table->GetOffersToShow(level), offers) << level;

    // This tests whether the optional holds a value; an empty list would count as true and fail.
    EXPECT_FALSE(Spawn<OfferController>(R"({ "components": { "OfferController": {} } })")->GetOffersToShow(5));
}

TEST_F(OffersTest, OffersComeOnlyAfterALevelOfThisSession) {
    // A table with one entry repeats that entry, so the offer is also due after the next level is
    // finished.
    Content::AddFile("offers/schedule", R"({ "1": { "Offers": ["DoubleGun"] } })");
    LaunchAfter(1);
    StepSeconds(1);
    // One level already counts as completed, but it was not finished in this session, so nothing
    // opens at launch.
    EXPECT_FALSE(Shows("DOUBLE GUN"));

    StartRun();
    Press("Card0");
    SceneController::Instance()->CurrentLevel()->CompleteLevel(true, LevelBehaviour::LevelCompletionTypes::Default);
    Press("NoThanks");
    AwaitPopup("DOUBLE GUN");
}

TEST_F(OffersTest, PopupsComeOneAtATimeAndThoseThatDoNotApplyAreSkipped) {
    PlayerData::SetPermanentDoubleGun(true);
    PlayerData::SetPermaDoubleSidedCollectableMagazineEnabled(true);
    PlayerData::SetLootIncomeMultiplier(2);
    LaunchAfter(3);
    // The permanent magazine and the doubled income rule out the first two, and SkipAds5 and Pet
    // leave log lines instead of popups. With the second gun permanent, DoubleGun opens as the
    // triple gun offer.
    Show({DoubleSidedMagazine, LootIncomeIncrease, SkipAds5, Pet, SkillGate, DoubleGun, GamerPack});

    for (const char* popup : {"TRIPLE GUN", "GAMER PACK"}) {
        AwaitPopup(popup);
        // The pack popup must not exist yet while TRIPLE GUN is on screen; this catches two popups
        // open at once.
        EXPECT_EQ(World::FindObject("Main/Interface/Screens/PackPopup") ? "GAMER PACK" : "TRIPLE GUN",
                  std::string{popup});
        EXPECT_FALSE(ended);
        Press("NoThanks");
    }
    EXPECT_TRUE(StepUntil([this] { return ended; }, 1));
    EXPECT_EQ(Logged("Offer type not found in any list: SkipAds5"), 1);
    EXPECT_EQ(Logged("Opened pet offer popup without a pet to unlock"), 1);
}

TEST_F(OffersTest, TheNextOfferWaitsUntilTheRatingPromptHasClosed) {
    LaunchAfter(3);
    Show({RateUs, DoubleGun});
    StepSeconds(2);
    EXPECT_FALSE(Shows("DOUBLE GUN"));
    Press("Close");
    AwaitPopup("DOUBLE GUN");
}

TEST_F(OffersTest, AThirdGunTakenBeforeTheRunIsNotUndoneByThePermanentSecond) {
    PlayerData::SetPermanentDoubleGun(true);
    // The ticket pays for the offer, so no ad has to be played.
    PlayerData::SetSkipAdsCount(1);
    LaunchAfter(4);
    Show({DoubleGun});
    AwaitPopup("TRIPLE GUN");
    Press("WatchOffer");
    StartRun();
    Press("Card0");
    StepSeconds(2);
    // Clones do not include the player's own gun, so 2 means three guns. The permanent second gun,
    // applied as the run starts, must not bring this down to 1.
    EXPECT_EQ(Player().CloneWeapons().size(), 2u);
    EXPECT_FALSE(CanPress("WatchDoubleGun") || CanPress("WatchTripleGun"));
}

TEST_F(OffersTest, EachBoostIsGrantedByAnAdOrOneTicketButNotByAnAdClosedEarly) {
    enum class Payment { ClosedAd, Ad, Ticket };
    struct Boost {
        OfferType offer;
        const char* text;
        const char* source;
        // Null where the grant raises no signal; the pet and the income boost are read from the
        // player's state instead.
        const StaticEvent<>* signal;
    };
    const Boost boosts[] = {
        {DoubleGun, "DOUBLE TROUBLE!", "DoubleGunOfferPopup", &RunnerConfig::DoubleShootActivated},
        {TripleGun, "TRIPLE TROUBLE!", "TripleGunOfferPopup", &RunnerConfig::TripleShootActivated},
        {Pet, "NEW PET!", "PetOfferPopup", nullptr},
        {FillBoard, "START HIGHER!", "FillBoardOfferPopup", &RunnerConfig::FillBoardActivated},
        {SkillGate, "SKILL UP!", "SkillGateOfferPopup", &RunnerConfig::SkillGateUpgradeActivated},
        {DoubleSidedMagazine, "LOAD UP!", "DoubleSidedMagazineOfferPopup", &RunnerConfig::DoubleSidedMagazineActivated},
        {LootIncomeIncrease, "+100%", "LootIncomeIncreaseOfferPopup", nullptr},
    };
    LaunchAfter(7);
    SceneController::LevelCompleted.Raise();
    int signals = 0;
    for (const Boost& boost : boosts) {
        // Earlier subscriptions stay in place, so a boost that also set off another boost's signal
        // would count as two grants.
        if (boost.signal) boost.signal->Subscribe(this, [&] { ++signals; });
        for (const Payment payment : {Payment::ClosedAd, Payment::Ad, Payment::Ticket}) {
            SCOPED_TRACE(fmt::format("{}, payment {}", EnumName(boost.offer), int(payment)));
            signals = 0;
            // Undoes what the payment before granted. An offer that is already owned or does not
            // apply would be skipped, and AwaitPopup would fail.
            for (const auto& slot : MergeAreaController::Instance()->Slots()) slot->Dispose();
            PetController::SetUnlockedPets({});
            PlayerData::SetLootIncomeMultiplier(1);
            PlayerData::SetPermaDoubleSidedCollectableMagazineEnabled(false);
            PlayerData::SetSkipAdsCount(payment == Payment::Ticket ? 2 : 0);

            Show({boost.offer});
            AwaitPopup(boost.text);
            Press("WatchOffer");
            // A second tap straight after the first must not take another ticket. The result is
            // ignored, because the button may already be gone.
            if (payment == Payment::Ticket) driver->Tap("WatchOffer");
            if (payment == Payment::ClosedAd) Press("Close");
            // This popup stays open after an ad closed early and has to be declined before the
            // queue can end.
            if (payment == Payment::ClosedAd && boost.offer == DoubleSidedMagazine) {
                StepSeconds(1);
                Press("NoThanks");
            }
            ASSERT_TRUE(StepUntil([this] { return ended; }));

            // Adds up the three kinds of grant, so that exactly 1 shows both that the boost came
            // and that it came once.
            const int grants =
                signals + int(PetController::UnlockedPets().size()) + (PlayerData::LootIncomeMultiplier() == 2);
            EXPECT_EQ(grants, payment == Payment::ClosedAd ? 0 : 1);
            EXPECT_EQ(PlayerData::SkipAdsCount(), payment == Payment::Ticket ? 1 : 0);
        }
        // Read once for the three payments; the ticket is the one that writes this line.
        EXPECT_THAT(TakeAnalytics(DataFolder()),
                    testing::Contains(fmt::format("product resource Sink SkipAd 1.0 Core {}", boost.source)));
    }
}

}  // namespace
}  // namespace game
