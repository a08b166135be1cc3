#include "game/runner/ending/high_score_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_empty_lane_fixture.h"

namespace game {
namespace {

/// What comes between the end of a run and its end panel.
class FinishTest : public EmptyLaneTest {
protected:
    static constexpr int Played = 2;  ///< From here on, a late block offers the fever blast.

    /// What the level pays a player who has bought no piece.
    static int BaseMoney() { return EconomyController::Instance()->mergeItemBasePrice * (1 + 2 + 3); }

    /// Quits the game, which saves as it goes, or kills it.
    void Leave(bool isQuit) {
        if (!isQuit) return Kill();
        world->SetPaused(true);
        Restart();
    }

public:
    void OnNewAbility() {
        LaunchAfter(Played);
        SetOff();
        ReachThePrize();
    }
    void OnNewGun() {
        OnNewAbility();
        Press("Claim");
        ASSERT_TRUE(StepUntil([] { return CanPress("EQUIP"); }));
    }
    void OnFeverOffer() {
        LaunchAfter(Played);
        SetOff();
        HitBlocksAt(1);
    }
};

struct Popup {
    const char* title;
    void (FinishTest::*reach)();
    int prizes;     ///< Abilities, and as many guns.
    bool isRecord;  ///< The run ends on the blocks, as far as it came, which is a record; else the end prize wipes it.
};

TEST_F(FinishTest, AQuitOrAKillOnAPopupAfterTheRunKeepsTheLevelItsPayItsPrizeAndItsRecord) {
    const Popup popups[] = {{"NEW ABILITY!", &FinishTest::OnNewAbility, 1, false},
                            {"NEW GUN!", &FinishTest::OnNewGun, 1, false},
                            {"FEVER BLAST", &FinishTest::OnFeverOffer, 0, true}};
    for (const Popup& popup : popups) {
        for (const bool isQuit : {true, false}) {
            SCOPED_TRACE(fmt::format("{} on {}", isQuit ? "quit" : "killed", popup.title));
            Restart();
            PlayerData::SetPlayerMoney(0);
            HighScoreBehaviour::SetHighScore(1);
            const std::size_t abilities = PlayerData::UnlockedAbilities().size();
            const std::size_t guns = PlayerData::UnlockedWeapons().size();
            (this->*popup.reach)();
            ASSERT_TRUE(Shows(popup.title));
            Leave(isQuit);
            LaunchAfter(0);
            EXPECT_EQ(PlayerData::CompletedLevelCount(), Played + 1);
            EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney());
            EXPECT_EQ(PlayerData::UnlockedAbilities().size(), abilities + popup.prizes);
            EXPECT_EQ(PlayerData::UnlockedWeapons().size(), guns + popup.prizes);
            if (popup.isRecord) {
                EXPECT_GT(HighScoreBehaviour::HighScore(), 1);
            } else {
                EXPECT_EQ(HighScoreBehaviour::HighScore(), 0);
            }
            StepSeconds(3);
            EXPECT_FALSE(CanPress("NoThanks")) << "the level ends again";
            EXPECT_EQ(PlayerData::PlayerMoney(), BaseMoney());
        }
    }
}

TEST_F(FinishTest, AfterThePrizeTheEndPanelMultipliesThePayOnce) {
    PlayerData::SetPlayerMoney(0);
    PlayerData::SetSkipAdsCount(1);
    OnNewGun();
    EXPECT_EQ(LevelPay::Owed(), BaseMoney());
    Press("EQUIP");
    Press("WatchClaim");
    ASSERT_TRUE(StepUntil([] { return LevelPay::Owed() > BaseMoney(); }));
    const int claimed = LevelPay::Owed();
    EXPECT_EQ(PlayerData::SkipAdsCount(), 0);

    ASSERT_TRUE(StepUntil([] { return PlayerData::PlayerMoney() > 0; }));
    StepSeconds(3);
    EXPECT_EQ(PlayerData::PlayerMoney(), claimed);
    EXPECT_EQ(LevelPay::Owed(), 0);
    EXPECT_EQ(PlayerData::CompletedLevelCount(), Played + 1);
}

TEST_F(FinishTest, TheTutorialCountsAsPlayedFromItsFinish) {
    LaunchAfter(0);
    StartRun();
    ReachThePrize();

    Kill();
    LaunchAfter(3);
    EXPECT_EQ(SceneController::Instance()->CurrentLevelEntry()->id, "level1") << "the tutorial comes round again";
}

}  // namespace
}  // namespace game
