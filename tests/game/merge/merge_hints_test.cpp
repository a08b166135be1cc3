/*
 * Follows the help that the merge board gives: the first-time tutorial step by step, and the hand
 * that suggests a move to an idle player. The tutorial tests must act in its order, buy, merge,
 * fit and start, because each action brings up the next caption. The idle hand is tested apart
 * from that, by asking it directly for its move on a given layout and by timing when it appears.
 * The last test repeats the tutorial on several screen shapes to see that no caption covers what
 * the player has to touch.
 */
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/screen_contents.h"
#include "framework/saved/saved.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/idle_hint_hand.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_framing.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

using MergeHints = MergeTest;

TEST_F(MergeHints, ANewPlayerWhoFollowsTheHandRunsWithAStrongerGun) {
    // Set before the launch, so that the board opens with the tutorial and, until that is over,
    // without the banner.
    MergeTutorial::SetMergeTutorialCompleted(false);
    LaunchToMerge();
    EXPECT_FALSE(QorvidAds::IsBannerVisible());
    EXPECT_TRUE(Shows("BUY A PIECE"));
    Press("BuyPiece");
    StepSeconds(0.4);
    EXPECT_TRUE(Shows("MERGE TWO"));
    // After one purchase there are pieces in slots 0 and 1, and the merged one stays in slot 0 for
    // the next drag.
    DragPiece(1, SlotPoint(0));
    EXPECT_TRUE(Shows("ONTO THE GUN"));
    DragPiece(0, GunPoint());
    EXPECT_TRUE(Shows("TRY IT OUT"));
    Press("Start");
    StepSeconds(1);

    EXPECT_FALSE(Shows("TRY IT OUT"));
    EXPECT_TRUE(MergeTutorial::MergeTutorialCompleted());
    EXPECT_TRUE(QorvidAds::IsBannerVisible());
    EXPECT_FALSE(MergeAreaController::Instance()->IsInitialized());
    const GunBehaviour& gun = *World::Find<PlayerBehaviour>()->CurrentWeapon();
    // The piece fitted on the board must have reached the gun that the player runs with, not just
    // the preview.
    EXPECT_GT(gun.Damage(), gun.BaseDamage());
}

TEST_F(MergeHints, TheIdleHandPicksTheBestMove) {
    LaunchToMerge();
    MergeAreaController& area = *MergeAreaController::Instance();
    area.Preview()->PreviewGun()->SetWeaponPartLevels({3, 3, 3, 3, 3, 0});
    const auto hintFor = [&](const std::vector<int>& layout) {
        // The layout is written to the save and the area initialized again, so each call starts
        // from a fresh board. The hand is then asked at once, without waiting for it to appear.
        MergeSaveController::SetMergeItemLevelList(layout);
        area.Initialize();
        return World::Find<IdleHintHand>()->GetTutorialHandStartAndEndPosition();
    };

    // The two 0s are to be merged here, although the 5 would fit the gun, whose parts are at 3.
    EXPECT_EQ(hintFor({0, 5, 0}).value().target, SlotPoint(2));
    // Now the 5 comes before the pair of 1s.
    EXPECT_EQ(hintFor({1, 1, 5}).value().start, SlotPoint(2));
    // Nothing here is above the gun's 3, so it is a merge, and the pair of 3s is preferred to the
    // 2s.
    EXPECT_EQ(hintFor({2, 3, 2, 3}).value().target, SlotPoint(3));
    // A lone 2 can neither merge nor improve the gun, and there is no money for another piece.
    EXPECT_FALSE(hintFor({2}));
    PlayerData::SetPlayerMoney(50);
    // With money the hint starts at the buy button: tapping there adds a level 1 piece.
    driver->Tap(hintFor({2}).value().start);
    StepSeconds(0.2);
    EXPECT_THAT(Layout(), testing::ElementsAre(2, 1));
}

TEST_F(MergeHints, TheIdleHandWaitsForThreeQuietSeconds) {
    Saved::Write("QuestTutorialCompleted", true);
    LaunchToMerge();
    const auto hand = MergeAreaController::Instance()->Object().Find("IdleHand");
    ASSERT_TRUE(StepUntil([&] { return hand->IsActive(); }));
    // A drag has to hide the hand and start its wait again. The checks at 2.8 and 3.2 seconds
    // enclose the three second limit from both sides.
    driver->Drag(SlotPoint(7), SlotPoint(8), 0.1);
    StepSeconds(2.8);
    EXPECT_FALSE(hand->IsActive());
    StepSeconds(0.4);
    EXPECT_TRUE(hand->IsActive());
}

/// From 9:21 to 3:4, and a little narrower.
class MergeHintsOnScreen : public MergeTest, public testing::WithParamInterface<Vec2> {
protected:
    // The size is set before anything is launched, so the board is laid out for it from the start.
    void SetUp() override { Screen::SetSize(GetParam()); }

    /// The caption of the hint on show, or none.
    static Ref<SceneObject> ShownCaption() {
        const SceneObject& tutorial = World::Find<MergeTutorial>()->Object();
        // Each child of the tutorial is one hint, and the first active one is taken as the one on
        // show.
        for (int hint = 0; hint < tutorial.ChildCount(); ++hint) {
            if (tutorial.Child(hint).IsActive()) return tutorial.Child(hint).Find("Caption");
        }
        return {};
    }

    /// That the caption on show hides no slot of the board and no button.
    void ExpectCaptionClear(std::string_view step) {
        const Ref<SceneObject> caption = ShownCaption();
        // An assertion ends only this helper and not the test calling it, so the later steps still
        // run; the step's name tells which one failed.
        ASSERT_TRUE(caption) << step;
        // Slots stand in the world and are projected through the main camera, so that they can be
        // compared with the caption's rectangle on the screen.
        const Rect seen = RectTransform::WorldRectOf(*caption);
        const auto& slots = MergeAreaController::Instance()->Slots();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            EXPECT_FALSE(framing::Overlap(seen, framing::PictureRect(slots[slot]->Object(), *Camera::Main())))
                << step << ": the caption covers slot " << slot;
        }
        for (const auto& pressable : ScreenContents::Read().pressables) {
            if (pressable.name == "Surface") continue;  // The steering surface covers the screen.
            EXPECT_FALSE(framing::Overlap(seen, pressable.rect)) << step << ": the caption covers " << pressable.name;
        }
    }
};

TEST_P(MergeHintsOnScreen, EveryCaptionStandsClearOfTheBoardAndTheButtons) {
    MergeTutorial::SetMergeTutorialCompleted(false);
    LaunchToMerge();
    ExpectCaptionClear("buy");
    Press("BuyPiece");
    StepSeconds(0.4);
    ExpectCaptionClear("merge");
    DragPiece(1, SlotPoint(0));
    ExpectCaptionClear("fit");
    DragPiece(0, GunPoint());
    ExpectCaptionClear("start");
}

// 400 by 1000 is the narrower one: 0.40 wide for each unit of height, against 0.43 for 9:21.
INSTANTIATE_TEST_SUITE_P(Screens, MergeHintsOnScreen,
                         testing::Values(Vec2{540, 1260}, Vec2{400, 1000}, Vec2{540, 960}, Vec2{768, 1024}));

}  // namespace
}  // namespace game
