/*
 * Brings the game to the merge screen and drags pieces between points worked out from where slots
 * and gun stand in the world. The save has to be written before the game starts, which is why the
 * constructor and the `LaunchToMerge` that takes a layout do so first. `SlotPoint` and `GunPoint`
 * need the main camera and the merge area, so they belong after the launch.
 */
#include "tests/support/game_merge_fixture.h"

#include "engine/render/camera.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

namespace {

constexpr double DragTime = 0.2;
constexpr double SettleTime = 0.6;

}  // namespace

MergeTest::MergeTest() {
    SkipLevels(1);
    MergeTutorial::SetMergeTutorialCompleted(true);
}

void MergeTest::LaunchToMerge() {
    StartGame();
    ASSERT_TRUE(StepUntil(
        [] { return MergeAreaController::Instance()->IsInitialized() && !UiController::IsLoadingScreenActive(); }));
    StepSeconds(SettleTime);
}

void MergeTest::LaunchToMerge(const std::vector<int>& layout) {
    MergeSaveController::SetMergeItemLevelList(layout);
    LaunchToMerge();
}

Vec2 MergeTest::SlotPoint(int index) {
    return Camera::Main()->WorldToScreenPoint(MergeAreaController::Instance()->Slots().at(index)->Object().Position());
}

Vec2 MergeTest::GunPoint() {
    return Camera::Main()->WorldToScreenPoint(MergeAreaController::Instance()->Preview()->Object().Position());
}

void MergeTest::DragPiece(int slot, Vec2 to) {
    driver->Drag(SlotPoint(slot), to, DragTime);
    StepSeconds(SettleTime);
}

std::vector<int> MergeTest::Layout() {
    // Only the tail is cut, so indexes still match slots: {2, -1, 0, -1, -1} becomes {2, -1, 0}.
    std::vector<int> layout = MergeSaveController::MergeItemLevelList();
    while (!layout.empty() && layout.back() == MergeSaveController::EmptyEntry) layout.pop_back();
    return layout;
}

}  // namespace game
