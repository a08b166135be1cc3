/*
 * Fills the disk under a running game and checks what the player sees and what reaches the save
 * file. While a FullDisk object lives, saving fails: a notice comes up once and a small sign
 * stays. When its scope ends, the game has to save by itself, say so and have lost nothing. The
 * second test measures the notice against the buttons of popups and tab pages at several screen
 * sizes.
 */
#include "game/shell/hud/saving_notice.h"
#include "engine/scene/screen.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/screen_contents.h"
#include "game/shell/state/player_data.h"
#include "game/shell/tabs/tab_panel_element.h"
#include "platform/settings/save_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using SavingNoticeTest = ShellTest;

/// What a press on that text would reach.
Ref<SceneObject> PressOnto(std::string_view text) {
    // Takes the first label with exactly this text and asks what a press at its centre would hit,
    // which is the object behind if the label lets presses through. An empty result can also mean
    // that nothing is there to be hit.
    for (const auto& label : ScreenContents::Read().texts) {
        if (label.text == text) return EventSystem::PressTargetAt(label.rect.Center());
    }
    ADD_FAILURE() << text << " is not shown";
    return {};
}

/// Whether it is in a popup, a screen over a backdrop, or on a tab's page.
bool IsInPopupOrPage(const SceneObject& object) {
    if (object.GetInParents<TabPanelElement>()) return true;
    // Climbs to the ancestor that lies directly under "Screens" and asks whether it has a
    // backdrop. For Screens/Settings/Close that is Settings. An object that is not below "Screens"
    // ends the climb at the root and counts as neither.
    for (Ref<SceneObject> above = object.Parent(); above && above->Parent(); above = above->Parent()) {
        if (above->Parent()->Name() == "Screens") return above->Find("BackgroundBlocker") != nullptr;
    }
    return false;
}

TEST_F(SavingNoticeTest, ThePlayerIsToldOnceWhyAndWhatToDoASignStaysWhileItFailsAndNothingIsLost) {
    const std::string save = DataFolder() + "/save.db";
    LaunchToLevel();
    Press("Settings");
    int notices = 0;  ///< Further ones.
    // Starts as true because the first notice is still up, so that one is not counted as a further
    // one.
    bool showing = true;
    int framesWithoutSign = 0;
    {
        const FullDisk full;
        Press("Sound");
        ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS NOT SAVED"); }, 1));
        EXPECT_TRUE(Shows("The disk is full. Free some space on it."));
        EXPECT_TRUE(Shows("Leave now, and what was not saved is lost."));
        Press("Close");
        // A swipe that starts on it steers.
        StepSeconds(0.5);
        const Ref<SceneObject> through = PressOnto("The disk is full. Free some space on it.");
        EXPECT_EQ(through ? through->Name() : "", "Surface");
        Press("EndLevel");
        // Long enough for the game to try again many times, and for the notice to go.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            Step();
            const bool shows = Shows("PROGRESS NOT SAVED");
            // Adds one only on a frame where the notice appears after being away, however long it
            // then stays.
            notices += shows && !showing;
            showing = shows;
            framesWithoutSign += !Shows("NOT SAVING");
        }
    }
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(showing);
    EXPECT_EQ(framesWithoutSign, 0);
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 1);
    // The level counts in memory but is not in the file, which proves that the disk really refused
    // it.
    EXPECT_EQ(platform::SaveFile::Read(save).count("CompletedLevelCount"), 0u);

    // Nothing is pressed here: the game's own next attempt has to succeed within the time limit.
    ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS SAVED"); }, 3));
    EXPECT_TRUE(Shows("Saving works again."));
    EXPECT_FALSE(Shows("NOT SAVING"));
    const platform::SaveFile::Values saved = platform::SaveFile::Read(save);
    EXPECT_EQ(saved.at("CompletedLevelCount"), platform::SavedSettings::Value(1));
    // The sound was switched off while the disk was full, and a false is stored as the number 0.
    EXPECT_EQ(saved.at("SfxEnabled"), platform::SavedSettings::Value(0));
}

TEST_F(SavingNoticeTest, TheNoticeCoversNoButtonOfAPopupOrATabsPageAtAnySize) {
    SkipLevels(6);
    LaunchToLevel();
    const SceneObject& notice = *World::Find<SavingNotice>()->Object().Find("Notices/Failing");
    for (const char* screen : {"Settings", "Quests", "TabShop"}) {
        Press(screen);
        StepSeconds(1);
        for (const Vec2& size : {Vec2{400, 1000}, Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen, size.x, size.y));
            Screen::SetSize(size);
            {
                const FullDisk full;
                // Gives the game something new to save, since the notice comes from a failed
                // attempt.
                PlayerData::SetPlayerMoney(PlayerData::PlayerMoney() + 1);
                ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS NOT SAVED"); }, 3));
                const Rect covered = RectTransform::WorldRectOf(notice);
                std::vector<std::string> buttons;
                for (const ScreenContents::Pressable& pressable : ScreenContents::Read().pressables) {
                    if (!IsInPopupOrPage(*pressable.object)) continue;
                    buttons.push_back(pressable.name);
                    EXPECT_TRUE(pressable.rect.Intersection(covered).IsEmpty()) << pressable.name;
                }
                // If the filter above let nothing through, no overlap would ever be checked and
                // the test would pass for nothing.
                EXPECT_THAT(buttons, testing::Contains("Close"));
            }
            // So that the next size is told anew.
            ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS SAVED"); }, 3));
        }
        Press("Close");
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace game
