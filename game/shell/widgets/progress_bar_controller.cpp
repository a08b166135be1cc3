/*
 * Moves the bar's fill towards the last progress set, one part of the gap at each physics step.
 * Setting the progress only stores a target, and a closed bar leaves its fill where it was.
 */
#include "game/shell/widgets/progress_bar_controller.h"

#include "engine/ui/graphics/image.h"

namespace game {

namespace {

constexpr float FillSpeed = 20;  ///< Shares of the remaining gap a second.

}  // namespace

void ProgressBarController::Describe(Type<ProgressBarController>& type) {
    type.Field("content", &ProgressBarController::content, "Content")
        .Field("fillImage", &ProgressBarController::fillImage, "Fill");
}

void ProgressBarController::Open() {
    content->SetActive(true);
    _isActivate = true;
}

void ProgressBarController::Close() {
    content->SetActive(false);
    _isActivate = false;
}

void ProgressBarController::UpdateColor(Color color) {
    fillImage->color = color;
}

void ProgressBarController::OnPhysicsStep() {
    if (_isActivate) Fill(_progress);
}

void ProgressBarController::Fill(float progress) {
    // The step depends on the gap, so the fill slows as it nears the target. With a step of 0.02 s
    // the share is 0.02 * 20 = 0.4, and a fill going from 0 to 1 reads 0.4, then 0.64.
    fillImage->SetFillAmount(Lerp(fillImage->FillAmount(), progress, Time::Step * FillSpeed));
}

}  // namespace game
