/*
 * Names the level on the popup and closes it with a shrinking animation. The closing events and
 * the unmounting wait until the animation has completed.
 */
#include "game/shell/popups/bonus_level_popup_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "framework/ui/ui_system.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float ShrinkTime = 0.5f;

}  // namespace

void BonusLevelPopupController::Describe(Type<BonusLevelPopupController>& type) {
    type.Required("contentRoot", &BonusLevelPopupController::contentRoot)
        .Required("levelNameText", &BonusLevelPopupController::levelNameText)
        .Action("CloseWithAnimationAndUnmount", &BonusLevelPopupController::CloseWithAnimationAndUnmount);
}

void BonusLevelPopupController::Initialize() {
    levelNameText->SetText(fmt::format("Level {0}", PlayerData::CompletedLevelCount()));
}

void BonusLevelPopupController::CloseWithAnimationAndUnmount() {
    // The flag is set by the first call and not reset here, so further presses during the
    // animation start no second closing.
    if (std::exchange(_closing, true)) return;
    tween::Scale(contentRoot, 0, ShrinkTime).Ease(Ease::InBack).OnComplete(this, [this] {
        // Both notifications go out before the unmount, while this controller is still mounted.
        PopupClosed.Raise();
        RaiseClosed();
        UISystem::Unmount(this);
    });
}

}  // namespace game
