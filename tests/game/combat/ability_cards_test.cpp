/*
 * Plays through the ability card collection and the badges of the side guns in the running game
 * shell. Tests that open the collection unlock abilities, launch to the level and press buttons by
 * name, then compare stored upgrades and money with what the screen shows. The popup counts as
 * open once its Close button can be pressed. The badge test does without the popup and raises the
 * gun's ability event itself.
 */
#include "engine/ui/ui.h"
#include "framework/ui/ui_system.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/cards/ability_card_collection_element_view.h"
#include "game/combat/cards/ability_card_collection_popup_view_controller.h"
#include "game/combat/cards/active_skill_indicator_view.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using enum AbilityType;
using testing::ElementsAre;

// Builds the card's text from the data, so the test holds when the numbers are tuned. With a first
// multiplier of 1 and an interval of 0.5, two bought upgrades give "2x >> 2.5x".
std::string FireUpgradeText(int bought) {
    const Asset<WeaponAbilityData> fire = AssetController::Instance()->GetWeaponAbilityData(AbilityType::Fire);
    const float now = fire->StatsAt(0).DamageMultiplier + float(bought) * fire->upgradeInterval;
    return fmt::format("{:g}x >> {:g}x", now, now + fire->upgradeInterval);
}

class AbilityCardsTest : public ShellTest {
protected:
    void OpenCollection() {
        // Laser is left out, which gives the locked card test its card.
        PlayerData::SetUnlockedAbilities({Fire, Rocket, Lightning, Ice, Shotgun, Frenzy});
        SkipLevels(1);
        LaunchToLevel();
        Press("Cards");
        ASSERT_TRUE(StepUntil([] { return CanPress("Close"); }));
    }

    // Cards are looked up by the number of the enum value, so their order in the popup has to
    // follow AbilityType. Inactive buttons are included because a card may hide its button.
    static Button& BuyButton(AbilityType type) {
        const auto cards = Popup()->Object().GetAllInChildren<AbilityCardCollectionElementView>();
        return *cards.at(int(type))->Object().GetInChildren<Button>(Inactive::Include);
    }
    static Ref<AbilityCardCollectionPopupView> Popup() { return World::Find<AbilityCardCollectionPopupView>(); }
};

TEST_F(AbilityCardsTest, ACardSellsItsUpgradeWhileTheMoneyLasts) {
    std::vector<bool> changes;
    // Subscribed before the popup opens, so that both the start and the end are recorded.
    AbilityCardCollectionPopupView::AbilityCardCollectionPopupActiveChanged.Subscribe(
        this, [&](bool active) { changes.push_back(active); });
    OpenCollection();
    // The money is exactly the price of one first upgrade. Rocket can be bought now, and no longer
    // once Fire has used the money up.
    PlayerData::SetPlayerMoney(EconomyController::Instance()->GetAbilityUpgradePrice(0));
    EXPECT_TRUE(Shows(FireUpgradeText(0)));
    EXPECT_TRUE(BuyButton(Rocket).IsInteractable());

    // The tap lands 20 units off the button's position on both axes, so the button has to react
    // over its area and not just at one point.
    driver->Tap(Vec2{BuyButton(Fire).Object().Position()} + Vec2{-20, 20});
    EXPECT_EQ(PlayerData::GetAbilityUpgradeLevel(Fire), 1);
    EXPECT_EQ(PlayerData::PlayerMoney(), 0);
    EXPECT_TRUE(Shows(FireUpgradeText(1)));
    EXPECT_FALSE(BuyButton(Rocket).IsInteractable());

    Press("Close");
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(StepUntil([] { return !Popup(); }));
    // The key switches the HUD off, and the second press brings it back.
    driver->PressKey(Key::U);
    EXPECT_FALSE(CanPress("Cards")) << "it goes with the rest of the HUD";
    driver->PressKey(Key::U);
    EXPECT_TRUE(StepUntil([] { return CanPress("Cards"); }));
    Press("Start");
    EXPECT_FALSE(CanPress("Cards"));
}

TEST_F(AbilityCardsTest, ItReportsItsEndAlsoWhenItIsUnmountedWhileOpen) {
    OpenCollection();
    // Subscribed after the popup has opened, so the list holds its end alone. Unmounting skips the
    // Close button but still has to report false, once.
    std::vector<bool> changes;
    AbilityCardCollectionPopupView::AbilityCardCollectionPopupActiveChanged.Subscribe(
        this, [&](bool active) { changes.push_back(active); });
    UISystem::Unmount(Popup()->Controller());
    Step();
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(AbilityCardsTest, ALockedCardSellsNothing) {
    OpenCollection();
    PlayerData::SetPlayerMoney(99999);
    // Raising the event directly bypasses the state of the button, so the refusal has to come from
    // the code that handles the click.
    BuyButton(Laser).Clicked.Raise();
    EXPECT_EQ(PlayerData::GetAbilityUpgradeLevel(Laser), 0);
    EXPECT_EQ(PlayerData::PlayerMoney(), 99999);
}

TEST_F(AbilityCardsTest, TheButtonWaitsForAnAbilityThatWasWon) {
    SkipLevels(1);
    LaunchToLevel();
    // Waiting for Start shows that the buttons of the level are up, so a missing Cards button is
    // not merely late.
    ASSERT_TRUE(StepUntil([] { return CanPress("Start"); }));
    EXPECT_FALSE(CanPress("Cards"));
}

TEST_F(AbilityCardsTest, SideGunsGetBadgesInTheOrderOfTheirFirstAbilityAndShareOneUntilTheLevelEnds) {
    SkipLevels(1);
    LaunchToLevel();
    Press("Start");
    // Makes a new gun for each call, so a badge has to belong to the gun's location and not to one
    // gun object. Auto fire is off, which leaves the raised event as the one under test.
    const auto activate = [](GunLocation location, AbilityType type) {
        const Ref<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(WeaponTypes::UZI).Instantiate();
        gun->Init(Layer::Named("Projectile"), false, AbilityRouletteType::TwoSegment, false, {}, location);
        gun->ToggleAutoFire(false);
        GunBehaviour::AbilityActivated.Raise(*gun, *MakeAbility(type));
    };
    const auto badges = [] {
        std::vector<std::string> titles;
        // Collects every text below the indicator, the count on a shared badge included. A badge
        // for two guns therefore gives two entries, "Bullet" and "x2".
        for (const auto& title : World::Find<ActiveSkillIndicatorView>()->Object().GetAllInChildren<Text>()) {
            titles.push_back(title->GetText());
        }
        return titles;
    };

    // The middle gun never gets a badge here, and a side gun gets none for the default ability
    // while it has no badge yet.
    activate(GunLocation::Middle, Rocket);
    activate(GunLocation::Right, Default);
    EXPECT_THAT(badges(), ElementsAre());
    activate(GunLocation::Left, Fire);
    activate(GunLocation::Right, Ice);
    EXPECT_THAT(badges(), ElementsAre("Fire", "Ice"));
    // Going back to the default ability keeps the badge and its place and changes only the title.
    activate(GunLocation::Left, Default);
    EXPECT_THAT(badges(), ElementsAre("Bullet", "Ice"));
    activate(GunLocation::Right, Default);
    EXPECT_THAT(badges(), ElementsAre("Bullet", "x2")) << "one badge for both";

    Press("EndLevel");
    EXPECT_TRUE(StepUntil([&] { return badges().empty(); }));
}

}  // namespace
}  // namespace game
