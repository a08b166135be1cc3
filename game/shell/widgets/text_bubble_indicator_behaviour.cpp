/*
 * Sets the text of a bubble and, on request, shakes the bubble's scale to draw the eye. The text
 * changes at once in both cases, and the wobble acts on the container alone.
 */
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"

namespace game {

namespace {

constexpr float WobbleTime = 0.2f;
constexpr int WobbleVibrato = 1;
constexpr float WobbleRandomness = 45;
const Vec3 WobbleStrength{0.1f, 0.25f, 0};

}  // namespace

void TextBubbleIndicatorBehaviour::Describe(Type<TextBubbleIndicatorBehaviour>& type) {
    type.Field("container", &TextBubbleIndicatorBehaviour::container, "Container")
        .Field("text", &TextBubbleIndicatorBehaviour::text, "Label");
}

void TextBubbleIndicatorBehaviour::UpdateText(std::string txt, bool animate) {
    text->SetText(std::move(txt));
    if (!animate) return;
    // Ends a wobble that is still running before the scale is reset. Updates that come faster than
    // 0.2 s apart thus each start from a scale of 1, and the distortion does not add up.
    tween::Complete(container);
    container->SetLocalScale(1);
    tween::ShakeScale(container, WobbleStrength, WobbleTime, WobbleVibrato, WobbleRandomness);
}

}  // namespace game
