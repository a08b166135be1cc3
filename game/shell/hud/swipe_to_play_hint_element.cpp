/*
 * Fades a hint in and out through its canvas group. Initialize leaves it transparent and inactive,
 * Open activates it before fading in, and Close deactivates it only after fading out.
 */
#include "game/shell/hud/swipe_to_play_hint_element.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {

constexpr float FadeTime = 0.15f;

}  // namespace

void SwipeToPlayHintElement::Describe(Type<SwipeToPlayHintElement>& type) {
    type.Field("group", &SwipeToPlayHintElement::group, ".");
}

void SwipeToPlayHintElement::Initialize() {
    group->alpha = 0;
    Object().SetActive(false);
}

void SwipeToPlayHintElement::Open() {
    // A fade-out still running would otherwise finish and deactivate the hint just reopened.
    tween::Kill(group);
    Object().SetActive(true);
    tween::Fade(group, 1, FadeTime).Ease(Ease::OutSine);
}

void SwipeToPlayHintElement::Close() {
    tween::Kill(group);
    tween::Fade(group, 0, FadeTime).Ease(Ease::OutSine).OnComplete(this, [this] { Object().SetActive(false); });
}

}  // namespace game
