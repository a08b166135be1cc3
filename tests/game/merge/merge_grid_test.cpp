/*
 * Plays the merge board by dragging pieces between slots and onto the gun, and checks the
 * resulting layout, the gun's parts, the messages and what survives a restart. A layout lists
 * piece levels by slot, with -1 for an empty slot and empty slots at the end left out.
 * LaunchToMerge puts a layout on the board, and Layout reads it back after each move. The drop
 * test runs on several screen shapes, as its moves are made at screen points.
 */
#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using Levels = std::vector<int>;

class MergeGrid : public MergeTest {
protected:
    // Asked for anew on every call, because equipping another weapon changes the gun on preview.
    static GunBehaviour& Gun() { return *MergeAreaController::Instance()->Preview()->PreviewGun(); }
    static void SetPartLevels(int level) {
        // Five parts get the level and the last entry stays 0. The preview has to be updated
        // afterwards to show the change.
        Gun().SetWeaponPartLevels({level, level, level, level, level, 0});
        MergeAreaController::Instance()->Preview()->UpdateCurrentGunPreview();
    }
    static bool PiecesStandOnTheirSlots() {
        for (const auto& slot : MergeAreaController::Instance()->Slots()) {
            // A piece's position is relative to its slot, so anything but zero means that it was
            // left where it was dropped.
            if (slot->IsFilled() && slot->CurrentItem()->Object().LocalPosition() != Vec3{0}) return false;
        }
        return true;
    }
};

class MergeDrops : public MergeGrid, public testing::WithParamInterface<Vec2> {};

TEST_P(MergeDrops, EachDoesWhatItShould) {
    Screen::SetSize(GetParam());
    LaunchToMerge({1, 1, 3, 12, 12});
    SetPartLevels(2);

    struct Drop {
        const char* what;
        int from;
        Vec2 to;
        Levels after;
    };
    // Each row starts from the layout that the row before it left. The 1 moves to slot 5, slots 1
    // and 2 swap, and the two 1s merge into a 2. Then come drops that must change nothing, among
    // them that 2 on a gun whose parts are already at 2. Last, the 3 goes into the gun and leaves
    // slot 1 empty.
    const Drop drops[] = {
        {"move", 0, SlotPoint(5), {-1, 1, 3, 12, 12, 1}},
        {"swap", 1, SlotPoint(2), {-1, 3, 1, 12, 12, 1}},
        {"merge", 5, SlotPoint(2), {-1, 3, 2, 12, 12}},
        {"highest level", 3, SlotPoint(4), {-1, 3, 2, 12, 12}},
        {"own slot", 1, SlotPoint(1) + Vec2{9}, {-1, 3, 2, 12, 12}},
        {"locked", 1, SlotPoint(9), {-1, 3, 2, 12, 12}},
        {"over a button", 1, driver->At(0.6f, 0.83f), {-1, 3, 2, 12, 12}},
        {"above the gun", 1, driver->At(0.5f, 0.05f), {-1, 3, 2, 12, 12}},
        {"refused", 2, GunPoint(), {-1, 3, 2, 12, 12}},
        {"gun", 1, GunPoint(), {-1, -1, 2, 12, 12}},
    };
    for (const Drop& drop : drops) {
        DragPiece(drop.from, drop.to);
        EXPECT_EQ(Layout(), drop.after) << drop.what;
        EXPECT_TRUE(PiecesStandOnTheirSlots()) << drop.what;
    }
    EXPECT_TRUE(Shows("NEED HIGHER LEVEL PIECE!"));
    // Only the first part has risen, from 2 to 3, which shows that the refused 2 was not fitted
    // anywhere.
    EXPECT_THAT(Gun().WeaponPartLevels(), ElementsAre(3, 2, 2, 2, 2, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, MergeDrops, testing::Values(Vec2{540, 1260}, Vec2{540, 960}, Vec2{768, 1024}));

TEST_F(MergeGrid, AFullGunRefusesEveryPieceAndDoesNotStayRed) {
    LaunchToMerge({12, 12});
    SetPartLevels(12);
    // The drags are so quick that the second refusal comes while the first may still be showing.
    // The gun's flash must nevertheless have faded half a second later.
    for (const int slot : {0, 1}) driver->Drag(SlotPoint(slot), GunPoint(), 0.03);
    StepSeconds(0.5);

    EXPECT_TRUE(Shows("GUN IS ALREADY MAX LEVEL!"));
    EXPECT_THAT(Layout(), ElementsAre(12, 12));
    EXPECT_TRUE(PiecesStandOnTheirSlots());
    for (const auto& renderer : Gun().Object().GetAllInChildren<MeshRenderer>()) EXPECT_EQ(renderer->flash.a, 0);
}

TEST_F(MergeGrid, ADraggedPieceShowsItsPartAndOneFittedJustBeforeTheStartIsAnnounced) {
    LaunchToMerge({4});
    int announced = 0;
    GunPreviewBehaviour::WeaponPartUpgraded.Subscribe(this, [&] { ++announced; });
    driver->Press(SlotPoint(0));
    driver->MoveTo(GunPoint(), 0.2);
    EXPECT_TRUE(Shows("Drop Here"));
    driver->Release();
    EXPECT_FALSE(Shows("Drop Here"));
    // The part is fitted on release but announced only later. The area is disposed of in between,
    // and the announcement must still come, exactly once.
    EXPECT_EQ(announced, 0);

    MergeAreaController::Instance()->Dispose();
    StepSeconds(1);
    EXPECT_EQ(announced, 1);
}

TEST_F(MergeGrid, KeepsAllThatFitsOfAnOddLayout) {
    LaunchToMerge({99, -1, -7, 4, -1, -1, -1, -1, -1, 5, -1, -1, -1, -1, -1, 6, 0});
    // 99 is lowered to 12, -7 counts as empty, and the 4 keeps slot 3. The pieces from slots 9, 15
    // and 16, which are not unlocked, move in order to the first free slots: 5 to 1, 6 to 2 and 0
    // to 4.
    EXPECT_THAT(Layout(), ElementsAre(12, 5, 6, 4, 0));
}

TEST_F(MergeGrid, IsTheSameAfterARestart) {
    // The tenth slot is needed for the drag to slot 9 below.
    MergeSaveController::SetUnlockedSlotCount(10);
    PlayerData::SetPlayerMoney(120);
    LaunchToMerge({2, 3});
    DragPiece(0, GunPoint());
    DragPiece(1, SlotPoint(9));
    // Read before buying, so that it is the price of this very purchase.
    const int price = EconomyController::Instance()->CalculateMergeItemPrice();
    Press("BuyPiece");

    Restart();
    LaunchToMerge();
    // The bought level 1 piece took slot 0, which had become free when the 2 went into the gun.
    EXPECT_THAT(Layout(), ElementsAre(1, -1, -1, -1, -1, -1, -1, -1, -1, 3));
    EXPECT_EQ(PlayerData::PlayerMoney(), 120 - price);
    EXPECT_GT(Gun().BonusFireRate(), 0);
}

TEST_F(MergeGrid, ANewGunIsPresentedOnceAndFollowsWhatIsEquipped) {
    LaunchToMerge();
    PlayerData::SetNewGunToHighlight(WeaponTypes::M4);
    PlayerData::SetEquippedWeaponType(WeaponTypes::M4);
    EXPECT_TRUE(StepUntil([] { return Shows("NEW GUN!"); }));
    EXPECT_EQ(Gun().Type(), WeaponTypes::M4);
    // The highlight is cleared once shown, which keeps the gun from being presented again.
    EXPECT_EQ(PlayerData::NewGunToHighlight(), WeaponTypes::None);

    const auto preview = MergeAreaController::Instance()->Preview();
    MergeAreaController::Instance()->Dispose();
    // There is nothing to expect afterwards; the animation only has to run through on a preview
    // whose area is already disposed of.
    preview->PlayGunUpgradeAnim();
    StepSeconds(1);
}

TEST_F(MergeGrid, ANewGunWaitsForOffersEvenIfTheyComeOnlyAfterTheNextLevel) {
    SkipLevels(4);
    PlayerData::SetEquippedWeaponType(WeaponTypes::M4);
    PlayerData::SetNewGunToHighlight(WeaponTypes::M4);
    LaunchToMerge();
    StepSeconds(1);
    EXPECT_FALSE(Shows("NEW GUN!"));

    // Initializing again stands for coming back to the board after the next level, with the gun
    // still waiting.
    MergeAreaController::Instance()->Initialize();
    for (const bool isPresented : {true, false}) {
        OfferController::AllOffersEnded.Raise();
        StepSeconds(1);
        EXPECT_EQ(Shows("NEW GUN!"), isPresented);
        // Gives the first presentation time to go away, so that the second pass sees only whether
        // a new one starts.
        StepSeconds(4);
    }
}

TEST_F(MergeGrid, TheStatsShowOnlyWhenSwitchedOn) {
    LaunchToMerge();
    EXPECT_FALSE(Shows("1st"));

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the restart that has to pick it up.
    std::ofstream{DataFolder() + "/remote_config.json"} << R"({ "gun_stat_indicator_enabled": true })";
    Restart();
    LaunchToMerge();
    EXPECT_TRUE(Shows("1st"));
    Press("Start");
    EXPECT_FALSE(Shows("1st"));
}

}  // namespace
}  // namespace game
