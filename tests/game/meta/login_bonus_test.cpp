/*
 * Plays the login bonus through repeated launches: what each of 31 days pays, how long the next
 * claim waits and what closing the popup does to a claim. ComeBack restarts, moves the clock and
 * launches, so the popup has its chance to open by itself, while IsOpen tells whether it did. The
 * saved claim date and last claimed day carry the state from one visit to the next.
 */
#include "engine/input/input.h"
#include "framework/saved/saved.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/login/login_bonus_controller.h"
#include "game/meta/login/login_bonus_popup_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class LoginBonusTest : public ShellTest {
protected:
    LoginBonusTest() {
        SkipLevels(3);
        // Without a saved claim date the first visit finds the bonus due.
        Saved::Delete("LastClaimDate");
    }

    void ComeBack(double hoursAfterFirstDay) {
        Restart();
        Calendar::Shift(TimeSpan::FromHours(hoursAfterFirstDay));
        LaunchToLevel();
        StepSeconds(0.2);
    }
    static bool IsOpen() { return bool(World::Find<LoginBonusPopupView>()); }
};

TEST_F(LoginBonusTest, ThirtyOneDaysPayTheTableOnceEachAcrossRestarts) {
    const std::map<int, int> money{{1, 100},    {4, 1500},   {6, 3000},   {9, 5000},   {12, 5000},
                                   {17, 7000},  {18, 8000},  {20, 9000},  {22, 10000}, {24, 15000},
                                   {25, 20000}, {27, 30000}, {29, 40000}, {30, 50000}, {31, 31000}};
    // Not const, because operator[] adds a zero for a day without tickets.
    std::map<int, int> tickets{{8, 2}, {13, 1}, {15, 3}, {21, 1}, {22, 4}, {28, 1}, {30, 5}};
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        // Visits 25 hours apart leave an hour to spare over the daily wait: day 2 is visited at 50
        // hours, day 3 at 75.
        ComeBack(day * 25);
        const int moneyBefore = PlayerData::PlayerMoney(), ticketsBefore = PlayerData::SkipAdsCount();
        EXPECT_TRUE(Shows(fmt::format("DAY {}", day)));
        Press("Claim");
        Press("Claim");
        StepSeconds(2.5);
        ASSERT_EQ(LoginBonusController::LastClaimedDay(), day);
        EXPECT_EQ(PlayerData::PlayerMoney() - moneyBefore, money.contains(day) ? money.at(day) : 0);
        EXPECT_EQ(PlayerData::SkipAdsCount() - ticketsBefore, tickets[day]);
    }
    EXPECT_THAT(CharmController::UnlockedCharms(), testing::ElementsAre(6, 8));
    EXPECT_THAT(PetController::UnlockedPets(), testing::ElementsAre(3, 5, 7));
    EXPECT_EQ(PlayerData::EquippedWeaponType(), WeaponTypes::SCARH);
    EXPECT_EQ(SkinController::Instance()->GetEquippedSkin(WeaponTypes::COLTM1911)->type, SkinType::Nebula);
    EXPECT_THAT(PlayerData::UnlockedAbilities(), testing::Contains(AbilityType::RicochetArrow).Times(1));
    EXPECT_THAT(PlayerData::UnlockedAbilities(), testing::Contains(AbilityType::Water));
}

TEST_F(LoginBonusTest, TheFirstClaimIsTaughtAndTheNextWaitsADayWhereverTheClockGoes) {
    ComeBack(0);
    Press("Close");
    StepSeconds(1);
    Press("Claim");
    Press("Continue");
    EXPECT_TRUE(Shows("23h 59m"));
    Press("Close");
    EXPECT_TRUE(StepUntil([] { return !IsOpen(); }, 1));

    for (const double hours : {-48.0, 0.0, 23.9}) {
        ComeBack(hours);
        EXPECT_FALSE(IsOpen());
        // Called without the popup, the controller itself must refuse, with the clock set back as
        // well as 0.1 hours short of a day.
        LoginBonusController::ClaimReward();
        EXPECT_EQ(LoginBonusController::LastClaimedDay(), 1);
    }
}

TEST_F(LoginBonusTest, APressedClaimIsPaidOnceThoughThePopupCloses) {
    // With the tutorial marked as shown, Close works right after Claim, while the reward is still
    // to be paid.
    Saved::Write("IsTutorialShown", true);
    ComeBack(0);
    const int money = PlayerData::PlayerMoney();
    Press("Claim");
    Press("Close");
    StepSeconds(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(PlayerData::PlayerMoney(), money + 100);
    EXPECT_EQ(Logged("Cannot claim"), 0);
}

TEST_F(LoginBonusTest, OpenedByItsKeysItBecomesDueWhenTheCountdownEnds) {
    SkipLevels(2);
    ComeBack(0);
    EXPECT_FALSE(IsOpen()) << "too early in the game";
    Saved::Write("LastClaimedDay", 7);
    // Leaves a remainder of TimeSpan{3} of the day, short enough for the countdown to end while
    // the test waits.
    Saved::Write("LastClaimDate", Calendar::Now() - TimeSpan::FromHours(24) + TimeSpan{3});
    Input::QueueKey(Key::LeftCtrl, true);
    driver->PressKey(Key::A);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("0h 0m") && Shows("DAY 14"));
    EXPECT_FALSE(CanPress("Claim"));
    EXPECT_TRUE(StepUntil([] { return Shows("NOW!") && CanPress("Claim"); }, 5));
}

}  // namespace
}  // namespace game
