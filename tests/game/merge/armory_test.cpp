/*
 * Opens the armory tab from a launched game and checks browsing, equipping, locked guns, framing
 * and stats as a player would see them. OpenWith prepares the saved state before the launch and
 * then presses the tab, so anything else the screen should reflect has to be set before it is
 * called. The tests then press buttons or keys and look at the guns on the stage, the camera in
 * use and the texts shown.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/armory/armory_behaviour.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/tabs/tabs_view_element.h"
#include "tests/support/game_framing.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using enum WeaponTypes;

class ArmoryTest : public ShellTest {
protected:
    void OpenWith(const std::vector<WeaponTypes>& owned) {
        SkipLevels(5);
        PlayerData::SetUnlockedWeapons(owned);
        // The first gun in the list is equipped and is the one the armory opens on, so the list
        // must not be empty.
        PlayerData::SetEquippedWeaponType(owned.front());
        LaunchToLevel();
        Press("TabArmory");
    }

    static std::vector<Ref<GunBehaviour>> GunsOnStage() {
        return World::Find<ArmoryBehaviour>()->Object().GetAllInChildren<GunBehaviour>();
    }
    static bool IsFilmedBy(CameraType type) {
        return VirtualCamera::Foremost() == CameraController::Instance()->GetVirtualCamera(type);
    }
};

TEST_F(ArmoryTest, EquippingDuringASlideGivesTheNamedGunAndLeavesNothingBehind) {
    OpenWith({COLTM1911, SAWEDSHOTGUN});
    EXPECT_TRUE(IsFilmedBy(CameraType::ArmoryCamera));
    EXPECT_FALSE(CanPress("Settings"));

    Press("Next");
    // During a slide the outgoing and the incoming gun are both on the stage.
    ASSERT_EQ(GunsOnStage().size(), 2u);
    EXPECT_TRUE(Shows("SAWEDSHOTGUN"));
    // Pressed before the slide has ended, so what counts is the gun named on the panel, not the
    // one that was there before.
    Press("Equip");
    StepSeconds(1);

    EXPECT_EQ(PlayerData::EquippedWeaponType(), SAWEDSHOTGUN);
    EXPECT_TRUE(GunsOnStage().empty());
    // Inactive objects are included, so a panel that is merely hidden also fails.
    EXPECT_FALSE(World::Find<WeaponInventoryPanelController>(Inactive::Include));
    EXPECT_EQ(TabsViewElement::Instance()->CurrentTab(), TabsViewTabType::Game);
    EXPECT_TRUE(IsFilmedBy(CameraType::MergeAreaCamera));
    EXPECT_TRUE(CanPress("Settings"));
}

TEST_F(ArmoryTest, ALockedGunIsASilhouetteThatCannotBeEquipped) {
    OpenWith({COLTM1911});
    Press("Next");
    StepSeconds(1);

    ASSERT_EQ(GunsOnStage().size(), 1u);
    EXPECT_TRUE(GunsOnStage().front()->Object().GetInChildren<MeshRenderer>()->CurrentMaterial().solid);
    EXPECT_TRUE(Shows("LOCKED"));
    EXPECT_TRUE(Shows("REACH THE FINISH TO UNLOCK"));
    EXPECT_FALSE(CanPress("Equip"));
    // Raises the request directly, past the button that cannot be pressed: the request itself must
    // be refused for a locked gun.
    WeaponInventoryPanelView::WeaponEquipRequested.Raise();
    EXPECT_EQ(PlayerData::EquippedWeaponType(), COLTM1911);

    Press("Previous");
    // The first press goes back to the owned gun; this one finds nothing before it, logs that once
    // and leaves the gun on show.
    Press("Previous");
    EXPECT_EQ(Logged("No previous weapon"), 1);
    EXPECT_TRUE(CanPress("Equip"));
}

TEST_F(ArmoryTest, TheKeysBrowseOnlyWhileThePanelIsOpenAndNoGunSlides) {
    OpenWith({MINIGUN});
    // MINIGUN is the last gun, so P only logs that there is no next one. The first O slides to
    // M249, and the second comes during that slide and must be ignored, or yet another gun would
    // be shown.
    for (const Key key : {Key::P, Key::O, Key::O}) driver->PressKey(key);
    StepSeconds(1);
    EXPECT_EQ(Logged("No next weapon"), 1);
    EXPECT_TRUE(Shows("M249"));
    EXPECT_EQ(GunsOnStage().size(), 1u);

    Press("Close");
    Step(2);
    driver->PressKey(Key::O);
    EXPECT_TRUE(GunsOnStage().empty());
}

TEST_F(ArmoryTest, EveryGunStandsWholeAndSideOnInThePicture) {
    constexpr float MostTurn = 30;  // Degrees from side on.
    OpenWith({COLTM1911});
    const Camera& camera = *Camera::Main();
    // This needs the guns to be numbered without gaps, in the order in which Next goes through
    // them.
    for (int type = int(COLTM1911); type <= int(MINIGUN); ++type) {
        SCOPED_TRACE(EnumName(WeaponTypes(type)));
        if (type != int(COLTM1911)) Press("Next");
        // Lets the slide end, so that a single gun is left to measure.
        StepSeconds(0.6);
        ASSERT_EQ(GunsOnStage().size(), 1u);
        const SceneObject& gun = GunsOnStage().front()->Object();
        EXPECT_LT(framing::TurnFromSideOn(gun, camera), MostTurn);
        EXPECT_TRUE(framing::PointsRight(gun, camera));
        EXPECT_TRUE(framing::Within(framing::PictureRect(gun, camera), framing::WholePicture(camera)));
    }
}

TEST_F(ArmoryTest, AStatShowsHowFarUpgradesHaveRaisedIt) {
    RunnerConfig::SetUpgradedFireRateBonus(1.5f);
    RunnerConfig::SetUpgradedFireRangeBonus(2);
    OpenWith({COLTM1911});
    // A rise is written with a plus sign and without needless decimals: 2 becomes "+2" and 1.5
    // becomes "+1.5".
    for (const char* text : {"26.5", "+1.5", "17", "+2"}) EXPECT_TRUE(Shows(text)) << text;
}

}  // namespace
}  // namespace game
