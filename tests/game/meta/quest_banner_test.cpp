/*
 * Checks that the banner for a finished quest does not lie over a readable title. FinishQuest
 * raises the merge event that completes the quest, and WatchFor tests the overlap after each
 * frame, while the tests open and close panels around it. A banner held back or interrupted is
 * expected again once the title has gone.
 */
#include "engine/scene/screen.h"
#include "engine/ui/screen_contents.h"
#include "engine/ui/ui.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/quests/screens/mission_notification_element.h"
#include "game/shell/hud/ui_controller.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

constexpr std::string_view Quest = "Merge two pieces";

class QuestBannerTest : public ShellTest {
protected:
    QuestBannerTest() { SkipLevels(2); }

    static void FinishQuest() { MergeAreaController::ItemsMerged.Raise(2); }

    /// Whether the banner lies over a title that can be read.
    static bool CoversATitle() {
        const SceneObject& banner = *World::Find<MissionNotificationElement>()->Object().Find("Banner");
        if (!banner.IsActive()) return false;
        // Cut to the screen, so a banner that has slid outside it covers nothing.
        const Rect area = RectTransform::WorldRectOf(banner).Intersection({{0, 0}, Screen::Size()});
        for (const ScreenContents::Label& label : ScreenContents::Read().texts) {
            if (label.object->Name() == "Title" && !label.rect.Intersection(area).IsEmpty()) {
                return true;
            }
        }
        return false;
    }

    /// Steps for that long, failing at the first frame in which the banner covers a title.
    void WatchFor(double seconds) {
        for (double left = seconds; left > 0; left -= FrameTime) {
            Step();
            // ASSERT leaves only WatchFor; the calling test goes on.
            ASSERT_FALSE(CoversATitle()) << "at " << Time::Now();
        }
    }
};

TEST_F(QuestBannerTest, AQuestFinishedUnderTheEndPanelsTitleIsAnnouncedAfterIt) {
    LaunchToLevel();
    Press("Start");
    Press("EndLevel");
    ASSERT_TRUE(StepUntil([] { return Shows("LEVEL COMPLETE"); }));
    FinishQuest();
    WatchFor(4);
    EXPECT_FALSE(Shows(Quest));

    Press("NoThanks");
    ASSERT_TRUE(StepUntil([] { return Shows(Quest); }));
    // The banner must also be gone after these 3 seconds, without having met a title.
    WatchFor(3);
    EXPECT_FALSE(Shows(Quest));
}

TEST_F(QuestBannerTest, ItMakesWayForATitleAndComesBackForItsFullTime) {
    LaunchToLevel();
    FinishQuest();
    ASSERT_TRUE(StepUntil([] { return Shows(Quest); }));
    StepSeconds(0.5);

    UiController::OpenInventoryPanel();
    ASSERT_TRUE(StepUntil([] { return Shows("COLLECTION"); }));
    StepSeconds(0.25);
    EXPECT_FALSE(Shows(Quest));
    WatchFor(3);

    UiController::CloseInventoryPanel();
    ASSERT_TRUE(StepUntil([] { return Shows(Quest); }));
    // Half a second was used up before the interruption, yet the banner is still due 1.5 seconds
    // after its return and must leave within 1.5 more.
    StepSeconds(1.5);
    EXPECT_TRUE(Shows(Quest));
    EXPECT_TRUE(StepUntil([] { return !Shows(Quest); }, 1.5));
}

}  // namespace
}  // namespace game
