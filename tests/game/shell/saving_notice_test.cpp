#include "engine/ui/controls/event_system.h"
#include "engine/ui/screen_contents.h"
#include "game/shell/state/player_data.h"
#include "platform/settings/save_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using SavingNoticeTest = ShellTest;

/// What a press on that text would reach.
Ref<SceneObject> PressOnto(std::string_view text) {
    for (const auto& label : ScreenContents::Read().texts) {
        if (label.text == text) return EventSystem::PressTargetAt(label.rect.Center());
    }
    ADD_FAILURE() << text << " is not shown";
    return {};
}

TEST_F(SavingNoticeTest, ThePlayerIsToldOnceWhenSavingStopsAndWhenItWorksAgainAndNothingIsLost) {
    const std::string save = DataFolder() + "/save.db";
    LaunchToLevel();
    Press("Settings");
    int notices = 0;  ///< Further ones.
    bool showing = true;
    {
        const FullDisk full;
        Press("Sound");
        ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS NOT SAVED"); }, 1));
        EXPECT_TRUE(Shows("The disk is full."));
        Press("Close");
        // A swipe that starts on it steers.
        StepSeconds(0.5);
        const Ref<SceneObject> through = PressOnto("The disk is full.");
        EXPECT_EQ(through ? through->Name() : "", "Surface");
        Press("EndLevel");
        // Long enough for the game to try again many times.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            Step();
            const bool shows = Shows("PROGRESS NOT SAVED");
            notices += shows && !showing;
            showing = shows;
        }
    }
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(showing);
    EXPECT_EQ(PlayerData::CompletedLevelCount(), 1);
    EXPECT_EQ(platform::SaveFile::Read(save).count("CompletedLevelCount"), 0u);

    ASSERT_TRUE(StepUntil([] { return Shows("PROGRESS SAVED"); }, 3));
    EXPECT_TRUE(Shows("Saving works again."));
    const platform::SaveFile::Values saved = platform::SaveFile::Read(save);
    EXPECT_EQ(saved.at("CompletedLevelCount"), platform::SavedSettings::Value(1));
    EXPECT_EQ(saved.at("SfxEnabled"), platform::SavedSettings::Value(0));
}

}  // namespace
}  // namespace game
