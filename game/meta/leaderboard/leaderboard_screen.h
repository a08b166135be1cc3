#pragma once

#include "game/shell/hud/hud_buttons.h"
#include "game/shell/popups/shrinking_popup.h"

namespace game {

class FakeLeaderboard;
class LeaderboardPopupView;

/// The HUD's way to the leaderboard.
class LeaderboardButtonController : public HudButton {
    void OnClick() override;
};

class LeaderboardPopupController : public UnmountingController<LeaderboardPopupView> {};

/// The frame around the leaderboard. Opening it starts the climb.
class LeaderboardPopupView : public ShrinkingPopupView {
public:
    static void Describe(Type<LeaderboardPopupView>& type);

    void Open() override;

private:
    Ref<FakeLeaderboard> leaderboard;
};

}  // namespace game
