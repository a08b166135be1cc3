/*
 * Plays through the popups that present new abilities, guns, charms and weapon parts, and checks
 * what they grant, what they show and when they hand control back. The object on offer stands on
 * the stage of the RecordingArea and is filmed by a camera there, so many checks read the stage as
 * well as the screen. The helpers bring the game to the prize of the first level or to the charm
 * offer. Other tests open a popup directly through UiController or put an object on the stage
 * themselves.
 */
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/meta/collections/charm_controller.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_charm_popup_controller.h"
#include "game/shell/unlocks/new_part_popup_controller.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "game/shell/unlocks/recording_area.h"
#include "tests/support/game_empty_lane_fixture.h"
#include "tests/support/game_framing.h"

namespace game {
namespace {

using testing::Contains;

class UnlockPopupsTest : public EmptyLaneTest {
protected:
    static SceneObject& Stage() { return RecordingArea::Instance()->Object(); }
    // A camera exists under the stage just while something is being filmed, so its absence shows
    // that a popup has cleaned up.
    static bool IsFilming() { return bool(Stage().GetInChildren<Camera>()); }

    /// Ends the level after which the first charm is offered, and declines to multiply its money.
    void EndLevelBeforeCharmOffer() {
        SkipLevels(2);
        LaunchToLevel();
        Press("Start");
        Press("EndLevel");
        Press("NoThanks");
    }

    void ReachCharmOffer() {
        EndLevelBeforeCharmOffer();
        // Waits for the button as well as the view, as the view may exist before it can be
        // pressed.
        ASSERT_TRUE(StepUntil([] { return CanPress("WatchClaim") && World::Find<NewCharmPopupView>(); }));
    }

    void ReachThePrizeOfTheFirstLevel() {
        LaunchAfter(0);
        StartRun();
        ReachThePrize();
    }

    void AwaitNextLevel() {
        // The reference turns false once the old level has been destroyed, which marks the move to
        // the next one. It is captured by value because LevelRoot would by then name the new
        // level.
        const Ref<SceneObject> finished = SceneController::LevelRoot();
        ASSERT_TRUE(StepUntil([finished] { return !finished; }, 20));
        EXPECT_FALSE(World::Find<NewCharmPopupView>());
        EXPECT_FALSE(IsFilming());
    }
};

TEST_F(UnlockPopupsTest, TheFinishPresentsAnAbilityAndThenAGun) {
    ReachThePrizeOfTheFirstLevel();
    EXPECT_TRUE(Shows("Shotgun"));
    EXPECT_THAT(PlayerData::UnlockedAbilities(), Contains(AbilityType::Shotgun));
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 1) << "the finish counts the level";

    Press("Claim");
    ASSERT_TRUE(StepUntil([] { return CanPress("EQUIP"); }));
    EXPECT_EQ(PlayerData::NewAbilityToHighlight(), AbilityType::Shotgun);
    EXPECT_EQ(Stage().GetInChildren<GunBehaviour>()->Type(), WeaponTypes::SAWEDSHOTGUN);
    EXPECT_TRUE(Shows("+150")) << "the range of the gun before";

    Press("EQUIP");
    // Still 1, so equipping the gun must not count the level a second time.
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 1);
    EXPECT_EQ(PlayerData::EquippedWeaponType(), WeaponTypes::SAWEDSHOTGUN);
    ASSERT_TRUE(StepUntil([] { return !World::Find<NewWeaponPopupView>(); }));
    EXPECT_FALSE(IsFilming());
}

TEST_F(UnlockPopupsTest, EveryNewGunIsFilmedWholeAndFromTheSide) {
    constexpr float MostTurn = 30;  // Degrees from side on.
    LaunchToLevel();
    // Steps through the enum by number, so it covers the guns whose values lie between these two.
    for (int type = int(WeaponTypes::COLTM1911); type <= int(WeaponTypes::MINIGUN); ++type) {
        SCOPED_TRACE(EnumName(WeaponTypes(type)));
        UiController::OpenWeaponUnlockPopup(WeaponTypes(type), {});
        ASSERT_TRUE(StepUntil([] { return CanPress("EQUIP"); }));
        // The camera and the gun belong to this popup, so both are looked up again in each pass.
        const Camera& camera = *Stage().GetInChildren<Camera>();
        const SceneObject& gun = Stage().GetInChildren<GunBehaviour>()->Object();
        float turn = 0;
        bool whole = true;
        bool pointsRight = true;
        // Takes 60 samples, five frames apart. The largest turn is kept, and one bad sample is
        // enough to clear either flag for good.
        for (int frame = 0; frame < 300; frame += 5) {
            Step(5);
            turn = std::max(turn, framing::TurnFromSideOn(gun, camera));
            pointsRight &= framing::PointsRight(gun, camera);
            whole &= framing::Within(framing::PictureRect(gun, camera), framing::WholePicture(camera));
        }
        EXPECT_LT(turn, MostTurn);
        EXPECT_TRUE(pointsRight);
        EXPECT_TRUE(whole);
        Press("EQUIP");
        ASSERT_TRUE(StepUntil([] { return !World::Find<NewWeaponPopupView>(); }));
    }
}

TEST_F(UnlockPopupsTest, AGunPopupWithoutAGunLetsItsOpenerGoOn) {
    LaunchToLevel();
    int calls = 0;
    // With no gun to present there is no popup to close, so the callback has to run anyway or the
    // opener would wait for ever.
    UiController::OpenWeaponUnlockPopup(WeaponTypes::None, {this, [&] { ++calls; }});
    StepSeconds(1);
    EXPECT_EQ(Logged("Player unlocked all weapons"), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(World::Find<NewWeaponPopupView>());
}

TEST_F(UnlockPopupsTest, TheFinishNeverPresentsThePlainBulletThatTheTuningLeavesOut) {
    // Written before the launch so that start-up reads it. The list leaves out the default
    // ability, which the finish could otherwise take for one still to be unlocked.
    std::ofstream{DataFolder() + "/remote_config.json"} << R"({ "initial_abilities": "1,2,3,4" })";
    ReachThePrizeOfTheFirstLevel();
    EXPECT_TRUE(Shows("Shotgun"));
    EXPECT_FALSE(Shows("Bullet"));
    EXPECT_THAT(PlayerData::UnlockedAbilities(), testing::Not(Contains(AbilityType::Default)));
}

TEST_F(UnlockPopupsTest, ATicketClaimsAndEquipsTheCharmThatIsDue) {
    // The ticket is in hand before the offer opens, and pressing "WatchClaim" then claims the
    // charm.
    PlayerData::AddSkipAds(1);
    ReachCharmOffer();
    EXPECT_TRUE(Shows("ALIEN"));
    EXPECT_TRUE(Shows("+0"));
    Press("WatchClaim");
    AwaitNextLevel();
    EXPECT_TRUE(CharmController::Instance()->IsUnlocked(1));
    EXPECT_EQ(PlayerData::EquippedCharmId(), 1);
}

TEST_F(UnlockPopupsTest, TheCharmOnOfferShowsItsFaceFirstAndMostOfTheTimeAndStillTurns) {
    // Does not wait for the buttons as ReachCharmOffer does, because the first sight of the charm
    // is what counts here.
    EndLevelBeforeCharmOffer();
    ASSERT_TRUE(StepUntil([] { return bool(Stage().GetInChildren<WeaponCharmBehaviour>()); }));
    const Camera& camera = *Stage().GetInChildren<Camera>();
    const SceneObject& charm = Stage().GetInChildren<WeaponCharmBehaviour>()->Object();
    EXPECT_LT(framing::TurnFromFacing(charm, WeaponCharmBehaviour::Face, camera), 20) << "first seen";

    // Over the first two seconds, and over six, which hold a whole turn.
    constexpr int Early = int(2 / FrameTime), All = int(6 / FrameTime);
    int facingEarly = 0, facing = 0;
    float farthest = 0;
    // The step is in the loop header, so the first sample is taken before the charm has moved any
    // further.
    for (int frame = 0; frame < All; ++frame, Step()) {
        const float turn = framing::TurnFromFacing(charm, WeaponCharmBehaviour::Face, camera);
        // Below 90 degrees the face points towards the camera, and the comparison adds one for
        // each such frame.
        facing += turn < 90;
        if (frame < Early) facingEarly += turn < 90;
        farthest = std::max(farthest, turn);
    }
    // An even spin would show the face for about half of the time. Three quarters early on and two
    // thirds overall therefore need a turn that lingers on the face, while the check for 150
    // degrees makes sure that the back still comes round.
    EXPECT_GE(facingEarly, Early * 3 / 4) << "its back shows for much of the first two seconds";
    EXPECT_GE(facing, All * 2 / 3);
    EXPECT_GT(farthest, 150) << "it no longer turns";
}

TEST_F(UnlockPopupsTest, ADeclinedCharmStaysLocked) {
    ReachCharmOffer();
    Press("NoThanks");
    AwaitNextLevel();
    EXPECT_FALSE(CharmController::Instance()->IsUnlocked(1));
}

TEST_F(UnlockPopupsTest, ThePartPopupCallsBackOnceWhenItHasGone) {
    LaunchToLevel();
    // This gun is never shown; it serves to supply the part that the popup presents.
    const Ref<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(WeaponTypes::UZI).Instantiate();
    int calls = 0;
    // The part and the callback are set before Open, so the popup has both from its first moment.
    const auto open = [&](NewPartPopupController& popup) {
        popup.Model().NewPart = gun->GetWeaponPart(WeaponPartTypes::Scope, 7);
        popup.CallbackAction = {this, [&] { ++calls; }};
        popup.Open();
    };
    UiController::OpenNewPartPopup({this, open});
    ASSERT_TRUE(StepUntil([] { return CanPress("Continue"); }));
    EXPECT_TRUE(Shows("+7"));
    EXPECT_TRUE(IsFilming());

    Press("Continue");
    // The press only starts the closing. The callback follows once the popup has gone, within the
    // second stepped below.
    EXPECT_EQ(calls, 0);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsFilming());
}

TEST_F(UnlockPopupsTest, TheStageCentresTheLatestObjectAndKeepsNoOther) {
    LaunchToLevel();
    // The source is inactive, has a scale of zero and carries its box three units above its
    // origin. The copy must therefore take its size from the argument and be centred by its
    // bounds, not by its origin.
    const Ref<SceneObject> post = Spawn(R"({"scale": 0, "active": false,
        "components": {"MeshRenderer": {"model": {"box": 1, "at": [0, 3, 0]}}}})");
    const Ref<SceneObject> first = RecordingArea::Instance()->Record(*post, 1);
    const Ref<SceneObject> second = RecordingArea::Instance()->Record(*post, 2);
    // The replaced object disappears by the next step, so its reference is checked after this one.
    Step();
    EXPECT_FALSE(first);
    EXPECT_NEAR(second->LocalScale().y, 2, 1e-4);
    EXPECT_NEAR(second->Get<MeshRenderer>()->WorldBounds().Center().y, Stage().Position().y, 1e-2);
}

}  // namespace
}  // namespace game
