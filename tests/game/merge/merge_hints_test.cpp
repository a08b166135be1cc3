#include "framework/saved/saved.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/idle_hint_hand.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/monetisation/ads/qorvid_ads.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

using MergeHints = MergeTest;

TEST_F(MergeHints, ANewPlayerWhoFollowsTheHandRunsWithAStrongerGun) {
    MergeTutorial::SetMergeTutorialCompleted(false);
    LaunchToMerge();
    EXPECT_FALSE(QorvidAds::IsBannerVisible());
    EXPECT_TRUE(Shows("BUY A PIECE"));
    Press("BuyPiece");
    StepSeconds(0.4);
    EXPECT_TRUE(Shows("MERGE TWO"));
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
    EXPECT_GT(gun.Damage(), gun.BaseDamage());
}

TEST_F(MergeHints, TheIdleHandPicksTheBestMove) {
    LaunchToMerge();
    MergeAreaController& area = *MergeAreaController::Instance();
    area.Preview()->PreviewGun()->SetWeaponPartLevels({3, 3, 3, 3, 3, 0});
    const auto hintFor = [&](const std::vector<int>& layout) {
        MergeSaveController::SetMergeItemLevelList(layout);
        area.Initialize();
        return World::Find<IdleHintHand>()->GetTutorialHandStartAndEndPosition();
    };

    EXPECT_EQ(hintFor({0, 5, 0}).value().target, SlotPoint(2));
    EXPECT_EQ(hintFor({1, 1, 5}).value().start, SlotPoint(2));
    EXPECT_EQ(hintFor({2, 3, 2, 3}).value().target, SlotPoint(3));
    EXPECT_FALSE(hintFor({2}));
    PlayerData::SetPlayerMoney(50);
    driver->Tap(hintFor({2}).value().start);
    StepSeconds(0.2);
    EXPECT_THAT(Layout(), testing::ElementsAre(2, 1));
}

TEST_F(MergeHints, TheIdleHandWaitsForThreeQuietSeconds) {
    Saved::Write("QuestTutorialCompleted", true);
    LaunchToMerge();
    const auto hand = MergeAreaController::Instance()->Object().Find("IdleHand");
    ASSERT_TRUE(StepUntil([&] { return hand->IsActive(); }));
    driver->Drag(SlotPoint(7), SlotPoint(8), 0.1);
    StepSeconds(2.8);
    EXPECT_FALSE(hand->IsActive());
    StepSeconds(0.4);
    EXPECT_TRUE(hand->IsActive());
}

}  // namespace
}  // namespace game
