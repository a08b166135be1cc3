/*
 * Checks the level strip, the mystery box it plays and the charm filling on the end panel.
 * LaunchAt restarts and launches at a given number of completed levels and waits for the strip;
 * Slots turns the ten slots into a string to compare. The count in boxes runs on across all
 * launches of a test, so expected values add up.
 */
#include "engine/ui/ui.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/progress/charm_fill_element.h"
#include "game/meta/progress/level_progress_indicator_view.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

class ProgressTest : public ShellTest {
protected:
    void LaunchAt(int completedLevels) {
        Restart();
        SkipLevels(completedLevels);
        LevelProgressIndicatorView::BoxAnimationEnded.Subscribe(this, [this] { ++boxes; });
        Launch();
        ASSERT_TRUE(StepUntil([] { return Strip().Find("Track")->IsActive(); }));
    }

    static SceneObject& Strip() { return World::Find<LevelProgressIndicatorView>()->Object(); }

    /// '#' for a full slot, '>' for the one in progress and '.' for an empty one.
    static std::string Slots() {
        std::string slots;
        for (int i = 0; i < 10; ++i) {
            const Ref<SceneObject> slot = Strip().Find(fmt::format("Slot{}", i));
            // The arrow is looked at first, so a slot showing both counts as the one in progress.
            slots += slot->Find("Arrow")->IsActive() ? '>' : slot->Find("Fill")->IsActive() ? '#' : '.';
        }
        return slots;
    }

    int boxes = 0;
};

TEST_F(ProgressTest, TheStripCountsInRoundsOfTenAndLeavesForTheRun) {
    LaunchAt(1);
    EXPECT_EQ(Slots(), ">.........");
    // Ten slots make a round: 4 completed levels give three full slots and the arrow, 10 give
    // nine, and 11 begin again.
    for (const auto& [completed, slots] : {std::pair{4, "###>......"}, {10, "#########>"}, {11, ">........."}}) {
        PlayerData::SetCompletedLevelCount(completed);
        EXPECT_EQ(Slots(), slots);
    }
    Press("Start");
    EXPECT_EQ(Slots(), "..........");
}

TEST_F(ProgressTest, TheMysteryBoxComesOnceEvenIfTheGameIsLeftWhileItPlays) {
    LaunchAt(15);
    StepSeconds(1);
    EXPECT_EQ(boxes, 0);

    LaunchAt(16);
    StepSeconds(2);
    EXPECT_FALSE(CanPress("Start"));
    StepSeconds(2);
    EXPECT_EQ(boxes, 1);

    // The first launch at 25 plays the second box; the next launch at the same level must not add
    // a third.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchAt(25);
        StepSeconds(4);
        EXPECT_EQ(boxes, 2);
        EXPECT_TRUE(CanPress("Start"));
    }
}

TEST_F(ProgressTest, TheMysteryBoxWaitsForTheOffersOfItsLevel) {
    LaunchAt(4);
    Press("Start");
    Press("EndLevel");
    Press("NoThanks");
    ASSERT_TRUE(StepUntil([] { return Shows("STARTER PACK"); }));
    StepSeconds(5);
    EXPECT_EQ(boxes, 0);

    Press("NoThanks");
    EXPECT_TRUE(StepUntil([this] { return boxes == 1 && CanPress("Start"); }));
}

TEST_F(ProgressTest, TheEndPanelFillsTheNextCharmByOneLevel) {
    LaunchAt(1);
    Press("Start");
    Press("EndLevel");
    ASSERT_TRUE(StepUntil([] { return CanPress("NoThanks"); }));
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("75%")) << "the first charm needs four levels";
    EXPECT_FLOAT_EQ(World::Find<CharmFillElement>()->Object().Find("Filling")->Get<Image>()->FillAmount(), 0.75f);

    // At the last charm's level none is left to fill, so the element must hide itself when
    // spawned.
    PlayerData::SetCompletedLevelCount(CharmController::Instance()->Charms().back()->RequredLevelToUnlock);
    EXPECT_FALSE(Spawn("UI/parts/charm_progress")->IsActive());
}

}  // namespace
}  // namespace game
