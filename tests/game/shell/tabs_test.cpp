/*
 * Drives the tab bar as a player would, by pressing its buttons and reading the current tab, the
 * visible page and the dots. Each test launches after a number of skipped levels, because the bar
 * appears only from a certain level on. Where no button leads to a state, the test raises the
 * game's own events or changes the player data, and then steps long enough for the bar to follow.
 */
#include "engine/ui/layout/rect_transform.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/tabs/tabs_view_element.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class TabsTest : public ShellTest {
protected:
    void LaunchAfter(int levels) {
        // The levels must be skipped before the launch, as the bar is judged in the level that
        // then loads.
        SkipLevels(levels);
        LaunchToLevel();
    }

    static TabsViewElement& Bar() { return *TabsViewElement::Instance(); }
    static bool HasDot(TabsViewTabType type) {
        for (const auto& tab : Bar().Object().GetAllInChildren<TabElement>()) {
            if (tab->TabType == type) return tab->Object().Find("Dot")->IsActive();
        }
        // A tab that is missing also reads as having no dot, so a false result alone does not
        // prove that the tab exists.
        return false;
    }
};

TEST_F(TabsTest, TheBarShowsBetweenRunsFromItsLevelOnButNotInTheMergeTutorial) {
    // Four completed levels are one too few and five are enough.
    LaunchAfter(4);
    EXPECT_FALSE(CanPress("TabGame"));

    Restart();
    LaunchAfter(5);
    EXPECT_TRUE(CanPress("TabArmory"));
    // The tutorial event comes first, and the level event after it makes the bar decide again
    // whether to show. After a run has started, the same level event brings the bar back.
    MergeAreaController::MergeTutorialStarted.Raise();
    SceneController::LevelInitialized.Raise();
    EXPECT_FALSE(CanPress("TabGame"));

    Press("Start");
    SceneController::LevelInitialized.Raise();
    EXPECT_TRUE(CanPress("TabArmory"));
}

TEST_F(TabsTest, ThePageOfTheTabThatWasLeftDoesNotCloseTheNextOne) {
    LaunchAfter(5);
    using enum TabsViewTabType;
    // Armory returns between the others, so each page is left and entered in turn while the one
    // before is still closing. The half second after a press gives a late close time to do its
    // harm.
    for (const TabsViewTabType tab : {Armory, Cards, Armory, Skins, Armory, Shop, Armory, Shop, Game}) {
        Press("Tab" + EnumName(tab));
        StepSeconds(0.5);
        EXPECT_EQ(Bar().CurrentTab(), tab);
        EXPECT_EQ(Shows("ARMORY"), tab == Armory);
        EXPECT_EQ(CanPress("ShopPacks"), tab == Shop);
        EXPECT_EQ(CanPress("Start"), tab == Game);
    }
}

TEST_F(TabsTest, EveryPageClosesBackToTheGameTab) {
    LaunchAfter(5);
    for (const char* tab : {"TabArmory", "TabSkins", "TabCards", "TabShop"}) {
        SCOPED_TRACE(tab);
        Press(tab);
        Press("Close");
        StepSeconds(0.5);
        EXPECT_EQ(Bar().CurrentTab(), TabsViewTabType::Game);
        EXPECT_TRUE(CanPress("Start"));
    }
}

TEST_F(TabsTest, DotsStayUntilWhatTheyAnnounceHasBeenSeen) {
    LaunchAfter(5);
    NewWeaponPopupController::NewWeaponPopupWeaponUnlocked.Raise();
    EXPECT_TRUE(HasDot(TabsViewTabType::Armory));
    Press("TabArmory");
    EXPECT_FALSE(HasDot(TabsViewTabType::Armory));

    // A claim exactly 24 hours old is due, while one of 23.9 hours is still six minutes short. The
    // due case runs first, so the second pass also checks that the dot goes away again.
    for (const double hours : {24.0, 23.9}) {
        PlayerData::SetDailyLastClaimedTime(Calendar::Now() - TimeSpan::FromHours(hours));
        StepSeconds(1.1);
        EXPECT_EQ(HasDot(TabsViewTabType::Shop), hours == 24);
    }
}

TEST_F(TabsTest, TheBarSitsOnTheBannerAndDropsWhenThatGoes) {
    LaunchAfter(5);
    const auto rect = Bar().Object().Get<RectTransform>();
    // The bar starts at the bottom and rises once the banner is there, so the height is compared
    // only after it has moved.
    ASSERT_TRUE(StepUntil([rect] { return rect->AnchoredPosition().y > 0; }));
    EXPECT_NEAR(rect->AnchoredPosition().y, QorvidAds::GetBannerHeight(), 0.01);
    QorvidAds::ToggleBannerVisibility(false);
    StepSeconds(1.1);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 0.01);
}

}  // namespace
}  // namespace game
