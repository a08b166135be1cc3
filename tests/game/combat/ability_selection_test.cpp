/*
 * Drives the choice of abilities at the start of a run and during it, from the cards on offer to
 * the picks that reach the player. RunnerConfig grants a choice with a number of points, and the
 * run stands still until it has been made. The fixture records each AbilitySelected event, while
 * the tests press cards or raise Selected directly to act as a second, late choice. The ability to
 * highlight is set before the launch, which makes the first card predictable.
 */
#include "engine/core/text.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/ui.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/ability_selection_view_controller.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_empty_lane_fixture.h"

namespace game {
namespace {

using enum AbilityType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class AbilitySelectionTest : public EmptyLaneTest {
protected:
    AbilitySelectionTest() {
        PlayerBehaviour::AbilitySelected.Subscribe(this, [this](AbilityType type, int) { picks.push_back(type); });
    }

    static Ref<AbilitySelectionView> Popup() { return World::Find<AbilitySelectionView>(); }
    static AbilitySelectionViewElement& Card(int index) {
        return *Popup()->Object().GetAllInChildren<AbilitySelectionViewElement>().at(index);
    }

    /// Waits for the cards.
    std::vector<AbilityType> Offered() {
        // Gives an empty list when no card can be pressed in time, which the size checks of the
        // callers then catch. Otherwise it counts up from Card0 and stops at the first name that
        // cannot be pressed.
        std::vector<AbilityType> types;
        if (!StepUntil([] { return CanPress("Card0"); })) return types;
        for (int i = 0; CanPress("Card" + std::to_string(i)); ++i) types.push_back(Card(i).Data()->type);
        return types;
    }

    /// Runs on from the first pick, which is `Fire`.
    void RunWithFire() {
        // The highlighted ability comes first, so pressing Card0 is sure to pick Fire.
        PlayerData::SetNewAbilityToHighlight(Fire);
        LaunchAfter(1);
        StartRun();
        Press("Card0");
        // The old popup has to be gone, or a test could take its cards for those of the next
        // choice.
        ASSERT_TRUE(StepUntil([] { return !Popup(); }));
    }

    /// The number on the points line, or nothing when it is not shown.
    static std::string PointsShown() {
        for (const ScreenContents::Label& label : ScreenContents::Read().texts) {
            // The prefix is 17 characters long, so "REMAINING POINTS: 2" leaves " 2", which is
            // trimmed to "2".
            if (label.text.starts_with("REMAINING POINTS:")) return std::string{Trim(label.text.substr(17))};
        }
        return "";
    }

    // Goes straight to the wheel of the current weapon, so these abilities do not show up in the
    // recorded picks.
    static void AddToWheel(std::initializer_list<AbilityType> types) {
        for (const AbilityType type : types) Player().CurrentWeapon()->AbilityRoulette()->AddAbility(type);
    }

    std::vector<AbilityType> picks;
};

TEST_F(AbilitySelectionTest, ARunStartsWithAPickThatPutsTheNewestAbilityFirst) {
    PlayerData::SetNewAbilityToHighlight(Ice);
    LaunchAfter(1);
    StartRun();
    EXPECT_THAT(Offered(), ElementsAre(Ice, testing::Ne(Ice), testing::Ne(Ice)));
    EXPECT_TRUE(Shows("NEW!"));
    // Showing the ability uses the highlight up, so it is back to the default value before a card
    // is even pressed.
    EXPECT_EQ(PlayerData::NewAbilityToHighlight(), Default);
    EXPECT_FALSE(CanPress("WatchReroll"));
    EXPECT_FALSE(IsRunning());

    Press("Card0");
    EXPECT_THAT(picks, ElementsAre(Ice));
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(StepUntil([] { return !Popup(); }));
}

TEST_F(AbilitySelectionTest, EachDrawGivesOnePick) {
    RunWithFire();
    RunnerConfig::ActivateAbilitySelection(2);
    ASSERT_EQ(Offered().size(), 3u);
    EXPECT_EQ(PointsShown(), "2");
    driver->Tap("Card0");
    // A second choice from the same draw, which must be ignored. The count of 2 is the Fire from
    // the start and the card just tapped.
    AbilitySelectionViewElement::Selected.Raise(Card(1).Data()->type, Card(1));
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(PointsShown(), "1");

    Press("Card1");
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(PointsShown(), "0") << "while the popup shrinks away";
}

TEST_F(AbilitySelectionTest, TwoChoicesGrantedAtOnceComeOneAfterTheOther) {
    RunWithFire();
    // The two grants are not merged into one. The run stays stopped after the first pick and goes
    // on after the second, which makes 3 picks with the Fire from the start.
    RunnerConfig::ActivateAbilitySelection(1);
    RunnerConfig::ActivateAbilitySelection(1);
    Press("Card0");
    EXPECT_FALSE(IsRunning());
    Press("Card0");
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_TRUE(IsRunning());
}

TEST_F(AbilitySelectionTest, AFullWheelOffersOnlyWhatItCanRaiseAndThenNothing) {
    RunWithFire();
    // With the Fire already picked, the wheel now holds Fire twice, Rocket once and Ice three
    // times. Ice is at its highest level and is not offered; Fire can rise once more and Rocket
    // twice.
    AddToWheel({Fire, Rocket, Ice, Ice, Ice});
    RunnerConfig::ActivateAbilitySelection(9);
    EXPECT_THAT(Offered(), UnorderedElementsAre(Fire, Rocket));
    EXPECT_TRUE(Shows("0.6x")) << "the value of the level that the pick would give";
    // Three picks fill the wheel, so the popup closes although nine points were granted.
    for (int i = 0; i < 3; ++i) Press("Card0");
    ASSERT_TRUE(StepUntil([] { return !Popup(); }));
    EXPECT_THAT(picks, UnorderedElementsAre(Fire, Fire, Rocket, Rocket));

    // With nothing left to raise, a new grant neither opens the popup nor stops the run.
    RunnerConfig::ActivateAbilitySelection(1);
    StepSeconds(0.1);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(IsRunning());
}

TEST_F(AbilitySelectionTest, ATicketDealsNewCardsWithoutSpendingThePoint) {
    PlayerData::AddSkipAds(1);
    PlayerData::SetNewAbilityToHighlight(Ice);
    LaunchAfter(3);
    StartRun();
    Press("WatchReroll");
    // The old cards cannot be pressed once the reroll has begun. Offered then waits for the new
    // ones.
    EXPECT_FALSE(CanPress("Card0"));
    EXPECT_EQ(Offered().size(), 3u);
    EXPECT_FALSE(Shows("NEW!"));
    // The draw still has its point, so the reroll has cost only the ticket.
    EXPECT_EQ(Popup()->Model().AbilityPointCount, 1);
}

TEST_F(AbilitySelectionTest, TheTutorialTakesOnePickAndHandsItOverWhenItHasFlown) {
    LaunchAfter(0);
    StartRun();
    // Two points are granted on top of the choice at the start, yet the tutorial must end after
    // one pick.
    RunnerConfig::ActivateAbilitySelection(2);
    const AbilityType picked = Offered().at(1);
    Press("Card1");
    // Raised while the first card is on its way, so it must not add a second pick.
    AbilitySelectionViewElement::Selected.Raise(Card(0).Data()->type, Card(0));
    StepSeconds(0.3);
    EXPECT_EQ(PointsShown(), "") << "while the card flies";
    EXPECT_FALSE(Shows("PICK AN ABILITY"));
    StepSeconds(0.7);
    // One second after the press the pick has still not been reported. It arrives by the time the
    // popup has gone.
    EXPECT_TRUE(picks.empty());

    ASSERT_TRUE(StepUntil([] { return !Popup(); }));
    EXPECT_THAT(picks, ElementsAre(picked));
    EXPECT_TRUE(IsRunning());
}

}  // namespace
}  // namespace game
