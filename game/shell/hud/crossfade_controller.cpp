/*
 * Fades one image in and out with tweens and keeps its object active only while it is needed. Both
 * fades first complete the tween in progress, so an earlier callback runs before the new fade is
 * set up.
 */
#include "game/shell/hud/crossfade_controller.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void CrossfadeController::Describe(Type<CrossfadeController>& type) {
    type.Field("fadeInDuration", &CrossfadeController::fadeInDuration)
        .Field("fadeOutDuration", &CrossfadeController::fadeOutDuration)
        .Field("fadeInEaseType", &CrossfadeController::fadeInEaseType)
        .Field("fadeOutEaseType", &CrossfadeController::fadeOutEaseType)
        .Field("image", &CrossfadeController::_image, ".");
}

void CrossfadeController::OnCreate() {
    if (!_isFading) Object().SetActive(false);
}

void CrossfadeController::FadeIn(Action completeCallback) {
    tween::Complete(_image);
    // Set before the object is activated, since activation may run `OnCreate`, which would
    // otherwise hide the cover again.
    _isFading = true;
    Object().SetActive(true);
    tween::Fade(_image, 1, fadeInDuration).Ease(fadeInEaseType).RealTime().OnComplete(std::move(completeCallback));
}

void CrossfadeController::FadeOut(Action completeCallback) {
    tween::Complete(_image);
    const auto uncovered = [this, completeCallback] {
        _isFading = false;
        Object().SetActive(false);
        completeCallback();
    };
    // The time shrinks with the opacity: 0.3 seconds from fully covered, and none when the image
    // is already clear.
    tween::Fade(_image, 0, fadeOutDuration * _image->color.a)
        .Ease(fadeOutEaseType)
        .RealTime()
        .OnComplete(this, uncovered);
}

}  // namespace game
