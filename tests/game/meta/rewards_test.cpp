/*
 * Gives rewards through RewardController and checks both the news popup and the stored player
 * state. One table holds rewards that are announced with a header and a closing button, the other
 * those that are refused with a log line and leave the screen and the money alone.
 */
#include "game/meta/rewards/reward_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using RewardsTest = ShellTest;

TEST_F(RewardsTest, AnItemThatIsNotNamedIsTheNextOfItsKindAndItsButtonClosesTheNews) {
    LaunchToLevel();
    // Read before the loop, since the Weapon case takes this gun off the locked list.
    const WeaponTypes nextGun = PlayerData::NextLockedWeapon();
    const std::vector<std::tuple<RewardType, const char*, const char*>> cases{
        {RewardType::Charm, "You've got a new charm!", "Sweet!!"},
        {RewardType::Pet, "You've got a new pet!", "Cool :)"},
        {RewardType::Weapon, "You've got a new weapon!", "WOW!"},
        {RewardType::Skin, "You've got a new skin!", "Nice :)"},
        {RewardType::SkipAds, "You've got 3 skip ticket!", "Gimme!"},
    };
    for (const auto& [type, header, button] : cases) {
        RewardController::GiveReward(type, 3);
        StepSeconds(0.2);
        EXPECT_TRUE(Shows(header));
        Press(button);
        EXPECT_FALSE(Shows(header));
    }
    EXPECT_EQ(PlayerData::EquippedCharmId(), 1);
    EXPECT_EQ(PlayerData::EquippedPetId(), 1);
    EXPECT_EQ(PlayerData::EquippedWeaponType(), nextGun);
    // Weapon comes before Skin in the table, so the new gun is already equipped when the skin is
    // given.
    EXPECT_NE(PlayerData::EquippedSkinIds().at(nextGun), 0);
}

TEST_F(RewardsTest, WhatCannotBeGivenIsLoggedAndNotAnnounced) {
    LaunchToLevel();
    const int money = PlayerData::PlayerMoney();
    const std::vector<std::pair<Reward, const char*>> cases{
        {{RewardType::Money, -10}, "Cannot give negative money."},
        {{RewardType::SkipAds, -1}, "Cannot give negative skip ads."},
        {Reward{99}, "Cannot find charm."},
        {Reward{AbilityType::Default}, "Cannot give default ability."},
        {Reward{AbilityType::Fire}, "Ability already unlocked."},
    };
    for (const auto& [reward, message] : cases) {
        RewardController::GiveReward(reward);
        EXPECT_EQ(Logged(message), 1);
    }
    StepSeconds(0.5);
    // A popup over the screen would keep Settings from being pressed; the half second gives a late
    // one time to open.
    EXPECT_TRUE(CanPress("Settings"));
    EXPECT_EQ(PlayerData::PlayerMoney(), money);
}

}  // namespace
}  // namespace game
