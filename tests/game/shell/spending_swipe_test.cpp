// Players steer and drag all the time, also where a button happens to be. What spends money, a ticket or an ad answers
// only a tap.
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/ui.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

constexpr float SwipeReach = 0.1f;  ///< In screen widths, each way.
constexpr double SwipeTime = 0.3;
constexpr double SettleTime = 0.5;
constexpr int MostPrizes = 3;  ///< Between the end of a run and its panel.

class SpendingSwipeTest;

struct SpendingControl {
    const char* name;  ///< Of the pressable; none for the ad offer, which lies on the grid's first slot.
    int money;
    int tickets;
    void (SpendingSwipeTest::*reach)();
};

class SpendingSwipeTest : public MergeTest {
public:
    /// Gives the player what the control asks for and brings it on the screen; the point at which to press it.
    Vec2 Reach(const SpendingControl& control) {
        MergeTest::SkipLevels(1);
        PlayerData::SetPlayerMoney(control.money);
        PlayerData::SetSkipAdsCount(control.tickets);
        (this->*control.reach)();
        return PointOf(control.name);
    }
    // Each brings a control on the screen, ready to be pressed.
    void OnTheMergeScreen() {
        LaunchToMerge({});
        AwaitAd();
    }
    void WithTheAdOffer() {
        SkipLevels(6);
        MergeAreaController::SetLastRewardedMergeOfferShowLevel(0);
        OnTheMergeScreen();
    }
    void InTheRun(Key key, std::string_view control) {
        SkipLevels(3);
        OnTheMergeScreen();
        Press("Start");
        StepSeconds(1);
        driver->PressKey(key);
        // The end prizes come first.
        const auto shows = [control] { return CanPress(control) || CanPress("Claim"); };
        for (int prize = 0; prize < MostPrizes && StepUntil(shows, 20) && !CanPress(control); ++prize) Press("Claim");
        ASSERT_TRUE(CanPress(control)) << control << " never showed";
    }
    void InTheAbilityChoice() { InTheRun(Key::S, "WatchReroll"); }
    void OnTheEndPanel() { InTheRun(Key::V, "WatchClaim"); }
    void InTheCollectionAt(int item, std::string_view tab) {
        SkipLevels(12);
        OnTheMergeScreen();
        UiController::OpenInventoryPanel();
        Press(tab);
        for (const auto& cell :
             World::Find<InventoryPanelController>()->Object().GetAllInChildren<InventoryCellView>()) {
            if (cell->GetData() && cell->GetData()->id == item)
                driver->Tap(RectTransform::WorldRectOf(cell->Object()).Center());
        }
        StepSeconds(SettleTime);
    }
    void OnACharm() { InTheCollectionAt(1, "CHARMS"); }
    void OnAPet() { InTheCollectionAt(2, "PETS"); }
    void InTheShop() {
        SkipLevels(7);
        OnTheMergeScreen();
        Press("TabShop");
        Press("ShopSkipIt");
        StepSeconds(SettleTime);
    }

    /// Steers across it and back, ending where it began.
    void SwipeAt(Vec2 point) {
        const Vec2 reach{SwipeReach * driver->At(1, 0).x, 0};
        driver->Press(point);
        driver->MoveTo(point - reach, SwipeTime / 3);
        driver->MoveTo(point + reach, SwipeTime / 3);
        driver->MoveTo(point, SwipeTime / 3);
        driver->Release();
        StepSeconds(SettleTime);
    }

    static Vec2 PointOf(std::string_view control) {
        if (control.empty())
            return Camera::Main()->WorldToScreenPoint(MergeAreaController::Instance()->Slots()[0]->Object().Position());
        const ScreenContents screen = ScreenContents::Read();
        const ScreenContents::Pressable* pressable = screen.FindPressable(control);
        return pressable ? pressable->point : Vec2{-1};
    }
    /// In pixels; none for the ad offer.
    static float WidthOf(std::string_view control) {
        const ScreenContents screen = ScreenContents::Read();
        const ScreenContents::Pressable* pressable = control.empty() ? nullptr : screen.FindPressable(control);
        return pressable ? pressable->rect.Size().x : 0;
    }

    /// Presses, moves by `move` and lets go there, and answers the store as one who meant to buy.
    void PressAndMove(Vec2 point, Vec2 move) {
        driver->Press(point);
        driver->MoveTo(point + move);
        driver->Release();
        StepSeconds(SettleTime);
        if (CanPress("Confirm")) Press("Confirm");
    }
    /// What a player sees change when something was bought.
    static auto Possessions() { return std::tuple{PlayerData::PlayerMoney(), PlayerData::SkipAdsCount(), Layout()}; }

private:
    void AwaitAd() { ASSERT_TRUE(StepUntil(&QorvidAds::IsRewardedReady)); }
};

TEST_F(SpendingSwipeTest, ASwipeAcrossWhatSpendsSpendsNothingAndATapStillDoes) {
    const SpendingControl controls[] = {
        {"BuyPiece", 100'000, 0, &SpendingSwipeTest::OnTheMergeScreen},
        {"WatchForPiece", 0, 2, &SpendingSwipeTest::OnTheMergeScreen},
        {"UpgradePower", 100'000, 0, &SpendingSwipeTest::OnTheMergeScreen},
        {"", 0, 2, &SpendingSwipeTest::WithTheAdOffer},
        {"WatchReroll", 0, 2, &SpendingSwipeTest::InTheAbilityChoice},
        {"WatchClaim", 0, 2, &SpendingSwipeTest::OnTheEndPanel},
        {"Buy", 100'000, 0, &SpendingSwipeTest::OnACharm},
        {"WatchForItem", 0, 2, &SpendingSwipeTest::OnAPet},
    };
    for (const SpendingControl& control : controls) {
        SCOPED_TRACE(*control.name ? control.name : "the ad offer");
        Restart();
        const Vec2 point = Reach(control);
        ASSERT_NE(point, Vec2{-1}) << "it cannot be pressed";
        const int money = PlayerData::PlayerMoney();
        const int tickets = PlayerData::SkipAdsCount();

        SwipeAt(point);
        EXPECT_EQ(PlayerData::PlayerMoney(), money);
        EXPECT_EQ(PlayerData::SkipAdsCount(), tickets);

        driver->Tap(point);
        StepSeconds(SettleTime);
        EXPECT_LT(PlayerData::PlayerMoney() + PlayerData::SkipAdsCount(), money + tickets);
    }
}

// A finger never holds quite still, on a small screen or on a sharp one; a swipe across what spends still spends
// nothing.
TEST_F(SpendingSwipeTest, AWobbleBuysAndASwipeOfAFewPercentOfTheButtonDoesNotAtEverySize) {
    const Vec2 screens[] = {{400, 1000}, {540, 960}, {1080, 1920}, {1440, 2560}};
    // As far as a finger that means to tap strays: eight points on a phone of 20:9, which is 914 points high, in units
    // of the canvas's 1280.
    constexpr float Wobble = 8 * 1280 / 914.f;
    const SpendingControl controls[] = {
        {"BuyPiece", 100'000, 0, &SpendingSwipeTest::OnTheMergeScreen},
        {"UpgradePower", 100'000, 0, &SpendingSwipeTest::OnTheMergeScreen},
        {"PurchaseTickets0", 0, 0, &SpendingSwipeTest::InTheShop},
        {"", 0, 2, &SpendingSwipeTest::WithTheAdOffer},
    };
    constexpr float SwipeShare = 0.08f;  ///< Of the button's width.
    for (const Vec2& screen : screens) {
        for (const SpendingControl& control : controls) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", *control.name ? control.name : "the ad offer", screen.x, screen.y));
            Restart();
            Screen::SetSize(screen);
            const Vec2 point = Reach(control);
            ASSERT_NE(point, Vec2{-1}) << "it cannot be pressed";
            const auto before = Possessions();

            if (const float width = WidthOf(control.name)) {
                PressAndMove(point, {SwipeShare * width, 0});
                EXPECT_EQ(Possessions(), before) << "a swipe bought";
            }
            const float wobble = Wobble * screen.y / 1280;
            PressAndMove(point, {wobble, 0});
            EXPECT_NE(Possessions(), before) << "a wobble of " << wobble << " pixels bought nothing";
        }
    }
}

}  // namespace
}  // namespace game
