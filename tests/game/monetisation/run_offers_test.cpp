/*
 * Plays runs on an empty lane and checks the offers made during them: the gun and pet buttons and
 * the fever popup at the blocks. RunAfter launches with a given number of completed levels and
 * sets off, after which the small static helpers read what is on screen and on the player. The
 * fever tests hit the blocks and then follow the run through acceptance, refusal or timeout,
 * checking that the level is counted once and that a continued run keeps its own level.
 */
#include <set>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/ui.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/runner/ending/breakable_behaviour.h"
#include "game/runner/ending/high_score_behaviour.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_empty_lane_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class RunOffersTest : public EmptyLaneTest {
protected:
    void RunAfter(int completedLevels) {
        LaunchAfter(completedLevels);
        SetOff();
    }

    static std::vector<std::string> OfferButtons() {
        std::vector<std::string> shown;
        // The result follows the order of this list, not the layout on screen; a button that shows
        // but cannot be pressed is left out.
        for (const char* name : {"WatchPet", "WatchDoubleGun", "WatchTripleGun"}) {
            if (CanPress(name)) shown.push_back(name);
        }
        return shown;
    }

    static std::vector<PetType> Pets() {
        std::vector<PetType> types;
        for (const auto& pet : Player().Object().GetAllInChildren<PetBehaviour>()) types.push_back(pet->PetType());
        return types;
    }

    static bool IsFeverOffered() { return Shows("FEVER BLAST"); }

    /// What the level indicator says, if it shows.
    static std::string LevelLabel() {
        // With no indicator in the world the text is "hidden", so a comparison fails readably
        // instead of following a null reference.
        const Ref<LevelIndicatorController> indicator = World::Find<LevelIndicatorController>();
        return indicator ? indicator->Object().GetInChildren<Text>()->GetText() : "hidden";
    }

    /// How much the runner loses to each of many knocks, when he has plenty: it follows the coins' value.
    static std::set<int> KnockLosses() {
        PlayerData::SetPlayerMoney(1'000'000);
        std::set<int> losses;
        // The set keeps the distinct amounts, so two calls can be compared although the single
        // knocks vary.
        for (int knock = 0; knock < 40; ++knock) losses.insert(Player().ScatterMoneyForward());
        return losses;
    }
};

TEST_F(RunOffersTest, TheGunButtonsFollowEachOtherForOneTicketEach) {
    RunAfter(3);
    // Three completed levels are too few; after four the first button comes.
    EXPECT_THAT(OfferButtons(), ElementsAre());

    Restart();
    PlayerData::SetSkipAdsCount(5);
    RunAfter(4);
    EXPECT_THAT(OfferButtons(), ElementsAre("WatchDoubleGun"));
    Press("WatchDoubleGun");
    // One clone beside the player's own gun makes two guns, which is what brings up the third
    // gun's button.
    EXPECT_EQ(Player().CloneWeapons().size(), 1u);
    EXPECT_THAT(OfferButtons(), ElementsAre("WatchTripleGun"));
    Press("WatchTripleGun");
    EXPECT_EQ(Player().CloneWeapons().size(), 2u);
    EXPECT_THAT(OfferButtons(), ElementsAre());
    // Two of the five tickets are spent, one for each gun.
    EXPECT_EQ(PlayerData::SkipAdsCount(), 3);
}

TEST_F(RunOffersTest, ASecondGunWonBeforeTheRunBringsTheThirdGunsButtonAtItsStart) {
    LaunchAfter(4);
    RunnerConfig::ActivateDoubleShoot();
    StepSeconds(1);
    // The second gun is already won, but the button for the third waits for the run to begin.
    EXPECT_THAT(OfferButtons(), ElementsAre());
    SetOff();
    EXPECT_EQ(Player().CloneWeapons().size(), 1u);
    EXPECT_THAT(OfferButtons(), ElementsAre("WatchTripleGun"));
}

TEST_F(RunOffersTest, TheButtonsKeepOffTheEndPrizeUntilTheRunnerSetsOff) {
    PlayerData::SetLastShowedRewardAbilityType(AbilityType::Default);  // The end prize is new, so the camera shows it.
    LaunchAfter(4);
    Press("Start");
    const Ref<VirtualCamera> prizeCamera = CameraController::Instance()->GetVirtualCamera(CameraType::EndRewardCamera);
    int tourFrames = 0;
    std::set<std::string> shownOnTour;
    ASSERT_TRUE(StepUntil([&] {
        if (VirtualCamera::Foremost() == prizeCamera) {
            ++tourFrames;
            for (const char* label : {"2 GUNS", "3 GUNS", "PET"}) {
                // Looks for the text rather than a pressable button, so a label that is visible
                // but disabled is caught too.
                if (Shows(label)) shownOnTour.insert(label);
            }
        }
        // The stored ability leaves Default once the prize has been shown, which ends the tour.
        return PlayerData::LastShowedRewardAbilityType() != AbilityType::Default;
    }));
    // Without this the empty set below would also pass if the prize camera had never been in
    // front.
    EXPECT_GT(tourFrames, 60);
    EXPECT_THAT(shownOnTour, testing::IsEmpty());

    Press("Card0");
    StepSeconds(1);
    EXPECT_THAT(OfferButtons(), ElementsAre("WatchDoubleGun"));
}

TEST_F(RunOffersTest, ThePetRidesAndFiresAndIsReplacedByPickupAndByOffer) {
    PetController::SetUnlockedPets({1});
    PlayerData::SetEquippedPetId(1);
    RunAfter(13);
    EXPECT_THAT(Pets(), ElementsAre(PetType::Drone1));

    const auto shotsLater = [this] {
        // Three seconds let shots already in the air disappear, so a projectile found afterwards
        // was fired after the switch.
        StepSeconds(3);
        return StepUntil([] { return bool(World::Find<ProjectileBehaviour>()); }, 2);
    };
    Player().ToggleShooting(false);
    EXPECT_FALSE(shotsLater());
    Player().ToggleShooting(true);
    // The gun's own fire is off here while shooting as a whole is on, so the projectile found next
    // comes from the pet.
    Player().CurrentWeapon()->ToggleAutoFire(false, 0);
    EXPECT_TRUE(shotsLater());

    Spawn(R"({ "extends": "lane/pet_pickup", "with": { "pet": "Tank1" } })", SceneController::LevelRoot())
        ->SetPosition(Player().Object().Position() + Vec3{0, 0, 3});
    StepSeconds(1);
    EXPECT_THAT(Pets(), ElementsAre(PetType::Tank1));

    Press("WatchPet");
    // The ad is closed early: the pet from the pickup stays, and the button can be pressed again.
    Press("Close");
    EXPECT_THAT(Pets(), ElementsAre(PetType::Tank1));
    Press("WatchPet");
    StepSeconds(5);
    EXPECT_THAT(Pets(), ElementsAre(PetType::Drone2));
    EXPECT_FALSE(CanPress("WatchPet"));
}

TEST_F(RunOffersTest, AnEquippedPetThatDoesNotExistGivesARunWithoutOne) {
    PetController::SetUnlockedPets({1});
    // The id 0 is not among the unlocked pets, and the run must start without a pet instead of
    // failing.
    PlayerData::SetEquippedPetId(0);
    RunAfter(6);
    EXPECT_THAT(Pets(), ElementsAre());
}

TEST_F(RunOffersTest, FeverIsOfferedOnlyLateInTheBlocksFromTheThirdLevel) {
    // The first case reaches the last blocks one level too early, the second has the level but
    // hits at 0.6 of the way; the third meets both conditions.
    for (const auto& [completed, share, offered] : {std::tuple{1, 1.f, false}, {2, 0.6f, false}, {2, 1.f, true}}) {
        Restart();
        RunAfter(completed);
        HitBlocksAt(share);
        EXPECT_EQ(IsFeverOffered(), offered) << completed << ", at " << share;
        // The level counts as completed at the contact, even while the fever offer is still open.
        EXPECT_EQ(PlayerData::CompletedLevelCount(), completed + 1) << "the block ends the run, offer or not";
    }
}

TEST_F(RunOffersTest, ALevelWithoutTheMarkerMakesNoFeverOffer) {
    // The level count is high enough for the offer, so the missing marker is what turns it down.
    SkipLevels(2);
    const auto level = Spawn<RunnerLevelBehaviour>(
        R"({ "extends": "levels/base", "with": { "showHighScore": false }, "active": false })");
    EXPECT_FALSE(level->ShouldShowFeverPopup());
}

TEST_F(RunOffersTest, FeverAcceptedAtTheLastMomentClearsTheBlocksAndTheRunGoesOnAtItsLevel) {
    RunAfter(2);
    // Label and losses are taken before the contact, because the completed count goes up there. If
    // the run went on with the new count, both would change.
    const std::string label = LevelLabel();
    const std::set<int> losses = KnockLosses();
    ASSERT_THAT(label, testing::StartsWith("Lv."));
    // With only one or two distinct amounts, equal sets would say little about the value of the
    // coins.
    ASSERT_GT(losses.size(), 2) << "too few knocks to tell the coins' worth";
    HitBlocksAt(1);
    ASSERT_TRUE(IsFeverOffered());
    EXPECT_FALSE(IsRunning());
    int broken = 0;
    BreakableBehaviour::Broken.Subscribe(this, [&] { ++broken; });
    // Close to the end of the offer, which is still open after 5 seconds and gone after 6.
    StepSeconds(4.5);
    const float z = Player().Object().Position().z;
    Press("WatchOffer");
    ASSERT_TRUE(StepUntil([&] { return broken > 0; }));
    StepSeconds(0.3);
    EXPECT_GE(broken, 9);
    // Accepting moves the runner back about 15 units from where he stood at the block, and he runs
    // on from there.
    EXPECT_NEAR(Player().Object().Position().z, z - 15, 1);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 3) << "counted at the block";
    EXPECT_EQ(LevelLabel(), label);
    EXPECT_EQ(KnockLosses(), losses) << "coins of the next level";

    bool completed = false;
    LevelBehaviour::Completed.Subscribe(this, [&] { completed = true; });
    // Placed just past the first contact, about 16 units ahead of the runner after he is moved
    // back.
    Spawn(R"({ "extends": "lane/block", "with": { "number": 99999 } })", SceneController::LevelRoot())
        ->SetPosition({1.3f, 0, z + 1});
    ASSERT_TRUE(StepUntil([&] { return completed; })) << "the offer is made only once";
    EXPECT_FALSE(IsFeverOffered());
    // The second contact raises Completed again but must not add a fourth level.
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 3) << "counted once, at the first block";
}

TEST_F(RunOffersTest, FeverStaysOnOfferAfterAnAdClosedEarlyAndTakesOneTicket) {
    RunAfter(2);
    HitBlocksAt(1);
    Press("WatchOffer");
    Press("Close");
    EXPECT_TRUE(IsFeverOffered());
    EXPECT_FALSE(IsRunning());

    // The tickets are given only now, so the press before this had to go through an ad.
    PlayerData::SetSkipAdsCount(2);
    Press("WatchOffer");
    StepSeconds(0.3);
    EXPECT_FALSE(IsFeverOffered());
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(PlayerData::SkipAdsCount(), 1);
}

TEST_F(RunOffersTest, FeverDeclinedOrRunOutEndsTheLevelWithTheRecordAtTheContact) {
    for (const bool declined : {true, false}) {
        Restart();
        // Cleared so that both passes set a new record, whatever the pass before left behind.
        HighScoreBehaviour::SetHighScore(0);
        RunAfter(2);
        HitBlocksAt(1);
        if (declined) {
            Press("NoThanks");
        } else {
            // The offer runs out by itself between the fifth and the sixth second.
            StepSeconds(5);
            EXPECT_TRUE(IsFeverOffered());
            StepSeconds(1);
        }
        EXPECT_FALSE(IsFeverOffered());
        EXPECT_EQ(PlayerData::CompletedLevelCount(), 3);
        // The record lies more than half a point above the score worked out now, so it was taken
        // at the contact and not from where the runner stands once the offer is over.
        EXPECT_GT(HighScoreBehaviour::HighScore(), HighScoreBehaviour::Instance()->CalculateScore() + 0.5f);
    }
}

}  // namespace
}  // namespace game
