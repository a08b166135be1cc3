/*
 * Hides a piece of a screen and reveals it with a tween of either its scale or its alpha. The
 * animation type picks the property, and Initialize, Open and OnDisable must agree on that choice.
 * Open leads to Opened when the tween completes, and disabling stops the tween and hides the piece
 * for its next use.
 */
#include "game/shell/widgets/small_content_element.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"

namespace game {

namespace {

constexpr float RevealTime = 0.25f;

}  // namespace

void SmallContentElement::Describe(Type<SmallContentElement>& type) {
    type.Field("content", &SmallContentElement::content, ".")
        .Field("canvasGroup", &SmallContentElement::canvasGroup)
        .Field("animationType", &SmallContentElement::animationType)
        .Check(&SmallContentElement::CheckTarget);
}

void SmallContentElement::CheckTarget() const {
    // Open fades this group, so a missing one is reported here and not at the first reveal.
    if (animationType == SmallContentAnimationType::Fade && !canvasGroup) {
        throw std::runtime_error("fading needs a canvasGroup");
    }
}

void SmallContentElement::Initialize() {
    if (animationType == SmallContentAnimationType::Scale) {
        if (content) content->SetLocalScale(0);
    } else if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
}

void SmallContentElement::Open(float delay) {
    const Tween reveal = animationType == SmallContentAnimationType::Scale ? tween::Scale(content, 1, RevealTime)
                                                                           : tween::Fade(canvasGroup, 1, RevealTime);
    reveal.Ease(Ease::OutSine).Delay(delay).OnComplete(this, &SmallContentElement::Opened);
}

void SmallContentElement::OnDisable() {
    // The tween has to stop before the piece is hidden, or it would go on revealing it. It is
    // killed on the same target that Open gave it.
    tween::Kill(animationType == SmallContentAnimationType::Scale ? tween::Target{content} : canvasGroup);
    // The qualified name bypasses virtual dispatch, so an override of Initialize does not run on
    // each disable.
    SmallContentElement::Initialize();
}

void VictoryFeedbackElement::Describe(Type<VictoryFeedbackElement>& type) {
    type.Base<SmallContentElement>()
        .Required("feedbackList", &VictoryFeedbackElement::feedbackList)
        .Field("text", &VictoryFeedbackElement::text, ".");
}

void VictoryFeedbackElement::OnEnable() {
    // Picks anew at each enable, so the same phrase can come up twice running.
    text->SetText(Random::Pick(feedbackList));
}

}  // namespace game
