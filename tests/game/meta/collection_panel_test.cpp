/*
 * Drives the collection panel through its tabs, cells and buttons in a launched game. OpenAt
 * prepares the level count and opens the panel, TapItem selects an item by its id, and the results
 * are read from three places: the mark on the cells, the model on the recording stage, and the
 * saved player data. The tests cover the ways to get an item, by money, ticket or ad, and what
 * happens to a selection that is not paid for. What is owned and equipped is set before the panel
 * opens.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/collections/panel/inventory_panel_controller.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/recording_area.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_framing.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class CollectionPanelTest : public ShellTest {
protected:
    void OpenAt(int completedLevels) {
        SkipLevels(completedLevels);
        LaunchToLevel();
        UiController::OpenInventoryPanel();
        // A failed ASSERT leaves only this helper and not the test that called it, so the steps
        // after it still run.
        ASSERT_TRUE(StepUntil([] { return CanPress("PETS"); }));
    }

    static Ref<InventoryPanelController> Panel() { return World::Find<InventoryPanelController>(); }

    void TapItem(int id) {
        for (const auto& cell : Panel()->Object().GetAllInChildren<InventoryCellView>()) {
            // A cell can be without data, so that is checked before its id is read.
            if (cell->GetData() && cell->GetData()->id == id) {
                driver->Tap(RectTransform::WorldRectOf(cell->Object()).Center());
                return Step(2);
            }
        }
        FAIL() << "no cell shows item " << id;
    }

    /// The ids of the cells on show that carry the mark of the equipped item.
    static std::vector<int> Marked() {
        std::vector<int> ids;
        for (const auto& cell : Panel()->Object().GetAllInChildren<InventoryCellView>()) {
            // The data is read without a check here, which relies on a marked cell having an item.
            if (cell->Object().Find("Equipped")->IsActive()) ids.push_back(cell->GetData()->id);
        }
        return ids;
    }

    template <class T>
    static Ref<T> OnStage() {
        return RecordingArea::Instance()->Object().GetInChildren<T>();
    }
};

TEST_F(CollectionPanelTest, ACharmIsSoldForItsPriceAndOwnedOnesAreEquippedByATap) {
    CharmController::SetUnlockedCharms({2});
    PlayerData::SetEquippedCharmId(2);
    OpenAt(6);
    const int price = CharmController::Instance()->GetCharmDataById(1)->Price;
    // One coin short: the button can still be pressed, but the purchase is refused with a log line
    // and the old charm stays equipped.
    PlayerData::SetPlayerMoney(price - 1);
    TapItem(1);
    EXPECT_TRUE(Shows("+5"));
    Press("Buy");
    EXPECT_EQ(Logged("Insufficient funds."), 1);
    EXPECT_THAT(Marked(), ElementsAre(2));

    PlayerData::SetPlayerMoney(price);
    Press("Buy");
    EXPECT_EQ(PlayerData::PlayerMoney(), 0);
    EXPECT_EQ(PlayerData::EquippedCharmId(), 1);
    // The bought charm goes to the end of the list and is equipped at once, without another tap.
    EXPECT_THAT(CharmController::UnlockedCharms(), ElementsAre(2, 1));
    EXPECT_THAT(Marked(), ElementsAre(1));
    EXPECT_FALSE(CanPress("Buy"));
    EXPECT_THAT(TakeAnalytics(DataFolder()), Contains(HasSubstr(fmt::format("Sink Money {}.0 Core Charm", price))));

    TapItem(2);
    EXPECT_EQ(PlayerData::EquippedCharmId(), 2);
    Press("PETS");
    // The mark belongs to the tab on show, and no pet is equipped yet.
    EXPECT_THAT(Marked(), IsEmpty());
    Press("CHARMS");
    EXPECT_THAT(Marked(), ElementsAre(2));
}

TEST_F(CollectionPanelTest, EachCharmIsFirstSeenFromTheFront) {
    CharmController::SetUnlockedCharms({1, 2});
    OpenAt(6);
    const Camera& camera = *RecordingArea::Instance()->Object().GetInChildren<Camera>();
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        // Time passes before each tap, so a charm has to face the camera when it appears, however
        // long the stage has been running.
        StepSeconds(1);
        TapItem(id);
        const SceneObject& charm = OnStage<WeaponCharmBehaviour>()->Object();
        EXPECT_LT(framing::TurnFromFacing(charm, WeaponCharmBehaviour::Face, camera), 10);
    }
}

TEST_F(CollectionPanelTest, APetForAnAdWaitsForItsLevelAndATicketPaysForIt) {
    OpenAt(12);
    PlayerData::SetSkipAdsCount(1);
    Press("PETS");
    EXPECT_TRUE(OnStage<PetBehaviour>());
    EXPECT_TRUE(Shows("REACH LV. 26"));
    // With 12 levels completed, a pet that needs level 12 is open and no longer shows its
    // condition.
    EXPECT_FALSE(Shows("REACH LV. 12"));
    TapItem(4);
    EXPECT_FALSE(CanPress("WatchForItem") || CanPress("Buy"));
    TapItem(5);
    EXPECT_TRUE(CanPress("Buy")) << "money does not wait for a level";

    TapItem(2);
    // The ticket takes the place of the ad, so the pet is owned and equipped without any waiting.
    Press("WatchForItem");
    EXPECT_EQ(PlayerData::SkipAdsCount(), 0);
    EXPECT_EQ(PlayerData::EquippedPetId(), 2);
    EXPECT_THAT(PetController::UnlockedPets(), ElementsAre(2));
}

TEST_F(CollectionPanelTest, ASkinIsTriedOnAndKeptOnlyOnceItsAdIsWatchedOut) {
    OpenAt(6);
    // Without a ticket the skin can only be had by watching the ad.
    PlayerData::SetSkipAdsCount(0);
    const WeaponTypes gun = PlayerData::EquippedWeaponType();
    Press("SKINS");
    TapItem(3);
    EXPECT_EQ(OnStage<GunBehaviour>()->AppliedSkinData()->skinId, 3);
    // Changing the tab drops the skin that was tried on: the button is gone, and on return the gun
    // wears its default skin. That is why item 3 is tapped again below.
    Press("PETS");
    EXPECT_FALSE(CanPress("WatchForItem"));
    Press("SKINS");
    EXPECT_EQ(OnStage<GunBehaviour>()->AppliedSkinData()->skinId, SkinController::DefaultSkinId);

    TapItem(3);
    Press("WatchForItem");
    // Pressing the button unlocks nothing yet; the skin comes after the ad has run and been
    // closed, and it is then equipped too.
    EXPECT_FALSE(SkinController::Instance()->IsUnlocked(gun, 3));
    StepSeconds(8);
    Press("Close");
    ASSERT_TRUE(StepUntil([gun] { return SkinController::Instance()->GetEquippedSkin(gun)->skinId == 3; }));
    EXPECT_THAT(Marked(), ElementsAre(3));
    EXPECT_THAT(TakeAnalytics(DataFolder()), Not(Contains(HasSubstr("Sink Money"))));
}

TEST_F(CollectionPanelTest, ItsTabOpensItAndClosingLeavesNothingBehind) {
    SkipLevels(6);
    LaunchToLevel();
    // A value other than the panel's own 10 shows that closing restores what was set before and
    // not a fixed number.
    EventSystem::SetDragThreshold(3);
    Press("TabSkins");
    Press("SKINS");
    EXPECT_EQ(EventSystem::DragThreshold(), 10);

    Press("Close");
    StepSeconds(0.2);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(OnStage<GunBehaviour>());
    EXPECT_EQ(EventSystem::DragThreshold(), 3);
}

}  // namespace
}  // namespace game
