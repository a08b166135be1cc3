/*
 * Drives the shop through its buttons and checks what purchases change in the player's data, on
 * the card labels and among later offers. The fixture's helpers build on each other: OpenShop
 * brings up a tab, Reach scrolls a button into view, Ask presses it and answers the store, and
 * Possessions and Label read the outcome. Two tests skip the screen and grant rewards directly.
 * What was bought outlives Restart, so within a test the order of purchases and restarts matters.
 */
#include "engine/ui/ui.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/monetisation/shop/panel/shop_cards.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_empty_lane_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ShopTest : public EmptyLaneTest {
protected:
    /// All that a pack can change.
    static auto Possessions() {
        // A tuple compares as a whole, so one equality check covers money, tickets, guns and the
        // lasting upgrades. A new kind of reward has to be added here, or a cancelled purchase
        // could grant it unnoticed.
        return std::tuple{PlayerData::PlayerMoney(),        PlayerData::SkipAdsCount(),
                          PlayerData::PurchasedWeapons(),   PlayerData::EquippedWeaponType(),
                          PlayerData::PermanentDoubleGun(), PlayerData::PermanentSkipAdEnabled(),
                          PlayerData::NoAdsForever(),       QorvidAds::NoAdsActive()};
    }

    void OpenShop(std::string_view tab) {
        Press("TabShop");
        Press(tab);
        StepSeconds(0.3);
    }

    /// Scrolls the shop until the button can be pressed; false if it cannot be anywhere.
    bool Reach(const std::string& button) {
        // The scroll view is found through a card, so the shop must be open already.
        const auto shelves = World::Find<ShopCard>()->Object().GetInParents<ScrollView>();
        // Starts at the top and moves down by 400 a step. The Step in the loop header runs before
        // the next CanPress, so the button is judged at its new place. The loop ends at the first
        // hit or within 1 of the bottom.
        for (shelves->SetOffset(0); !CanPress(button) && shelves->Offset() < shelves->MaxOffset() - 1; Step()) {
            shelves->SetOffset(shelves->Offset() + 400);
        }
        Step();
        return CanPress(button);
    }

    /// What the button of the card with that name says.
    static std::string Label(std::string_view card) {
        // Cards are matched by object name, and the button's name is "Purchase" plus that name. An
        // unknown card yields a readable text, so a failed comparison says what went wrong.
        for (const Ref<ShopCard>& shown : World::FindAll<ShopCard>()) {
            if (shown->Object().Name() != card) continue;
            return shown->Object().Find(fmt::format("Purchase{}", card))->GetInChildren<Text>()->GetText();
        }
        return "no such card";
    }

    /// Scrolls the shop to the button, presses it and answers the store.
    void Ask(const std::string& button, std::string_view answer) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Reach(button)) << button;
        Press(button);
        Press(answer);
    }
};

// Repeats show which rewards add up: the money granted twice makes 5000, while the shotgun granted
// twice is listed once.
TEST_F(ShopTest, ItemsGrantWhatTheyAreNamedAfter) {
    using enum IAPItemType;
    for (const IAPItemType item :
         {SoftCurrency2500, SoftCurrency2500, SkipAds60, SawedShotgun, Uzi, SawedShotgun, Level3Part, None}) {
        IAPController::GiveReward(item, true);
    }
    // With false the gun is added to the purchased ones but not equipped, so the Uzi stays in
    // hand. The second shotgun did not displace it either.
    IAPController::GiveReward(Minigun, false);

    EXPECT_EQ(PlayerData::PlayerMoney(), 5000);
    EXPECT_EQ(PlayerData::SkipAdsCount(), 60);
    EXPECT_THAT(PlayerData::PurchasedWeapons(),
                ElementsAre(WeaponTypes::SAWEDSHOTGUN, WeaponTypes::UZI, WeaponTypes::MINIGUN));
    EXPECT_EQ(PlayerData::EquippedWeaponType(), WeaponTypes::UZI);
    // ElementsAre allows no further events, so the guns, the part and None must report nothing
    // here.
    EXPECT_THAT(TakeAnalytics(DataFolder()), ElementsAre("product resource Source Money 2500.0 IAP SoftCurrency2500",
                                                         "product resource Source Money 2500.0 IAP SoftCurrency2500",
                                                         "product resource Source SkipAd 60.0 IAP SkipAds60"));
}

TEST_F(ShopTest, ADayWithoutAdsAlwaysAddsAWholeDay) {
    // Grants first and measures afterwards, so each call below adds another day.
    const auto hoursAfterGrant = [] {
        IAPController::GiveReward(IAPItemType::NoAds24Hours, true);
        return (PlayerData::NoAds24HoursEndTime() - Calendar::Now()).TotalHours();
    };
    EXPECT_NEAR(hoursAfterGrant(), 24, 0.01);
    EXPECT_NEAR(hoursAfterGrant(), 48, 0.01);
    // The end lies 48 hours ahead, so a shift of 78 puts it 30 hours in the past. The next day
    // must count from now and give 24; counted from the old end it would give -6.
    Calendar::Shift(TimeSpan::FromHours(78));
    EXPECT_NEAR(hoursAfterGrant(), 24, 0.01);
}

TEST_F(ShopTest, EveryCardCanBeCancelledAndConfirmedAndWhatItGaveStays) {
    LaunchAfter(7);
    int obtained = 0;
    // A cancelled request adds 0 and a granted one 1.
    IAPController::RequestEnded.Subscribe(this, [&](OfferType, bool wasObtained) { obtained += wasObtained; });
    Press("TabShop");
    int cards = 0;
    std::vector<std::string> heldAlready;
    // The guns tab comes before the packs, which is why packs holding nothing but known guns can
    // no longer be bought when their turn comes.
    for (const char* tab : {"ShopMoney", "ShopSkipIt", "ShopGuns", "ShopPacks"}) {
        Press(tab);
        for (const Ref<ShopCard>& card : World::FindAll<ShopCard>()) {
            const std::string button = "Purchase" + card->Object().Name();
            SCOPED_TRACE(button);
            // A card that can't be reached is noted rather than failed; the list is compared, in
            // order, after the loop.
            if (!Reach(button)) {
                heldAlready.push_back(card->Object().Name());
                continue;
            }
            const auto before = Possessions();
            Ask(button, "Cancel");
            ASSERT_EQ(Possessions(), before);
            Ask(button, "Confirm");
            // Both counters must rise together. If Cancel counted as obtained, the first card
            // would already give 2 against 1.
            ASSERT_EQ(obtained, ++cards);
        }
    }
    EXPECT_EQ(cards, 6 + 6 + 12 + 6);
    EXPECT_THAT(heldAlready, ElementsAre("StarterPack", "OneTimeOffer", "HackerPack", "DoubleGunPermanent",
                                         "NoAdsPermanent", "NoAds24", "SkipAdsPermanent"))
        << "their guns came from the gun cards, the rest from other packs";
    EXPECT_EQ(PlayerData::PurchasedWeapons().size(), 13u);
    EXPECT_TRUE(PlayerData::PermanentDoubleGun() && PlayerData::PermanentSkipAdEnabled() && PlayerData::NoAdsForever());
    EXPECT_FALSE(QorvidAds::IsBannerVisible());

    // Taken before the restart and compared before Launch, so the saved data alone must bring
    // everything back.
    const auto bought = Possessions();
    Restart();
    EXPECT_EQ(Possessions(), bought);
    Launch();
    // StarterPack was never bought, but its contents are held, and that makes it owned. GamerPack
    // was bought in the loop and still isn't owned, because it brings money, which can be bought
    // again.
    EXPECT_TRUE(IAPController::IsOwned(OfferType::StarterPack));
    EXPECT_FALSE(IAPController::IsOwned(OfferType::GamerPack));
}

TEST_F(ShopTest, WhatThePlayerBoughtShowsAsPurchasedAndWhatItWonAsOwned) {
    PlayerData::SetUnlockedWeapons({WeaponTypes::COLTM1911, WeaponTypes::SAWEDSHOTGUN});
    LaunchAfter(7);
    // Read before the shop opens, since the open shop sets the threshold to 20 and closing it must
    // restore this value.
    const int dragThreshold = EventSystem::DragThreshold();
    OpenShop("ShopPacks");
    EXPECT_EQ(EventSystem::DragThreshold(), 20);
    EXPECT_THAT(TakeAnalytics(DataFolder()), Contains("product design MenuOpen:Shop:Level 7.0"));
    Ask("PurchaseStarterPack", "Confirm");
    EXPECT_EQ(Label("StarterPack"), "PURCHASED");
    EXPECT_FALSE(CanPress("PurchaseStarterPack"));

    Press("ShopGuns");
    EXPECT_EQ(Label("Guns0"), "OWNED") << "won";
    EXPECT_FALSE(CanPress("PurchaseGuns0"));
    EXPECT_TRUE(CanPress("PurchaseGuns1"));
    EXPECT_EQ(Label("Guns2"), "OWNED") << "came with the pack";
    EXPECT_FALSE(CanPress("PurchaseGuns2"));

    Press("Close");
    // Waits until the main screen takes presses again before the threshold is read.
    EXPECT_TRUE(StepUntil([] { return CanPress("Start"); }));
    EXPECT_EQ(EventSystem::DragThreshold(), dragThreshold);
    // Opening the shop anew shows that the label comes from the player's state and not from the
    // purchase just made on this screen.
    OpenShop("ShopPacks");
    EXPECT_EQ(Label("StarterPack"), "PURCHASED");
    EXPECT_FALSE(CanPress("PurchaseStarterPack"));
}

TEST_F(ShopTest, APackWhoseGunCameOtherwiseIsOwnedNotPurchased) {
    using enum WeaponTypes;
    struct Case {
        const char* name;
        std::vector<WeaponTypes> won;
        const char* bought;             ///< The card bought in the guns tab, if any.
        std::vector<const char*> guns;  ///< The labels of the guns tab's cards.
    };
    // Restart keeps purchases, so the case that buys a gun comes last. Run first, it would turn
    // the third label of the other case into PURCHASED.
    const Case cases[] = {
        {"all guns won", {COLTM1911, SAWEDSHOTGUN, UZI, KRISSVECTOR}, nullptr, {"OWNED", "OWNED", "OWNED"}},
        {"the Vector bought alone", {COLTM1911, SAWEDSHOTGUN, UZI}, "Guns2", {"OWNED", "OWNED", "PURCHASED"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        Restart();
        PlayerData::SetUnlockedWeapons(given.won);
        LaunchAfter(7);
        OpenShop("ShopGuns");
        if (given.bought) Ask(fmt::format("Purchase{}", given.bought), "Confirm");
        for (int card = 0; card < 3; ++card) EXPECT_EQ(Label(fmt::format("Guns{}", card)), given.guns[card]) << card;
        Press("ShopPacks");
        // The pack reads OWNED even where its gun was paid for singly; PURCHASED is kept for a
        // pack that was itself bought.
        EXPECT_EQ(Label("StarterPack"), "OWNED");
        EXPECT_FALSE(CanPress("PurchaseStarterPack"));
    }
}

TEST_F(ShopTest, AfterTheGameChangerWhatItHeldIsNeitherSoldNorOfferedButPacksWithMoreAre) {
    LaunchAfter(7);
    OpenShop("ShopPacks");
    Ask("PurchaseGameChanger", "Confirm");
    for (const char* pack :
         {"GameChanger", "DoubleGunPermanent", "NoAdsPermanent", "SkipAdsPermanent", "AdsFreePack"}) {
        // Reach returns false only after scrolling to the end of the tab, so this covers cards
        // that are locked as well as cards that are gone.
        EXPECT_FALSE(Reach(fmt::format("Purchase{}", pack))) << pack;
    }
    EXPECT_FALSE(Reach("PurchaseNoAds24")) << "its day without ads and its tickets are needless now";
    EXPECT_TRUE(Reach("PurchaseProPack")) << "its gun is new";
    EXPECT_TRUE(Reach("PurchaseGamerPack")) << "money is always new";
    Press("ShopSkipIt");
    EXPECT_FALSE(Reach("PurchaseTickets0"));
    Press("ShopMoney");
    EXPECT_TRUE(Reach("PurchaseMoney0"));
    Press("Close");

    bool ended = false;
    // Subscribed before the popups are requested, so that the end can't be missed.
    OfferController::AllOffersEnded.Once(this, [&] { ended = true; });
    using enum OfferType;
    // Four of the five offers hold nothing new after the purchase and must be skipped, which
    // leaves the Pro Pack. One NoThanks then has to end the whole series.
    OfferController::Instance()->ShowPopups(
        {DoubleGunPermanent, NoAdsPermanent, SkipAdsPermanent, AdsFreePack, ProPack});
    ASSERT_TRUE(StepUntil([] { return Shows("PRO PACK"); }));
    EXPECT_FALSE(Shows("DOUBLE GUN") || Shows("NO ADS FOREVER") || Shows("ENDLESS TICKETS") || Shows("ADS-FREE PACK"));
    StepSeconds(0.6);
    Press("NoThanks");
    EXPECT_TRUE(StepUntil([&] { return ended; }, 1));

    Restart();
    LaunchAfter(7);
    OpenShop("ShopPacks");
    EXPECT_FALSE(Reach("PurchaseNoAdsPermanent")) << "after a restart too";
}

TEST_F(ShopTest, ThePackPopupShowsItsItemsAndGoesAfterAnyAnswer) {
    LaunchAfter(7);
    int closings = 0;
    // Confirm comes last because its money stays: after it, the check that the player has less
    // than 250000 could no longer hold for the other answers.
    for (const std::string answer : {"NoThanks", "Cancel", "Confirm"}) {
        UiController::OpenIAPOfferPopup(OfferType::GameChanger, {this, [&] { ++closings; }});
        Step(5);
        EXPECT_TRUE(Shows("GAME CHANGER") && Shows("Minigun") && Shows("250,000"));
        // NoThanks is on the popup itself, while Cancel and Confirm answer the store, which
        // Purchase has to open first.
        if (answer != "NoThanks") Press("Purchase");
        Press(answer);
        StepSeconds(0.4);
        EXPECT_FALSE(Shows("GAME CHANGER"));
        EXPECT_EQ(PlayerData::PlayerMoney() >= 250000, answer == "Confirm");
    }
    EXPECT_EQ(closings, 3);
}

TEST_F(ShopTest, TheNoAdsButtonStandsOnTheMergeScreenFromTheSixthLevelUntilItIsBought) {
    // Five completed levels are one too few and six are enough, so both sides of the limit are
    // tested.
    LaunchAfter(5);
    EXPECT_FALSE(CanPress("PurchaseNoAds"));

    Restart();
    LaunchAfter(6);
    EXPECT_TRUE(StepUntil([] { return CanPress("PurchaseNoAds"); }));
    Press("TabArmory");
    StepSeconds(1);
    EXPECT_FALSE(CanPress("PurchaseNoAds"));
    Press("TabGame");
    EXPECT_TRUE(StepUntil([] { return CanPress("PurchaseNoAds"); }));
    StartRun();
    Press("Card0");
    StepSeconds(2);
    EXPECT_FALSE(CanPress("PurchaseNoAds"));

    // A new start brings the button back after the run above, so that it can be bought.
    Restart();
    LaunchAfter(6);
    Press("PurchaseNoAds");
    Press("Confirm");
    EXPECT_FALSE(CanPress("PurchaseNoAds"));
    EXPECT_FALSE(QorvidAds::IsBannerVisible());
}

}  // namespace
}  // namespace game
