/*
 * Adds the widget components of this folder to the type registry in a single call. The list holds
 * concrete components, while an interface such as INumberDisplay is left out. HappyEmojiElement
 * and RewardElement add nothing to their base but are still listed, as types in their own right.
 */
#include "game/shell/widgets/types.h"

#include "game/shell/widgets/button_element_controller.h"
#include "game/shell/widgets/icon_display.h"
#include "game/shell/widgets/number_display.h"
#include "game/shell/widgets/progress_bar_controller.h"
#include "game/shell/widgets/small_content_element.h"
#include "game/shell/widgets/standalone_elements.h"
#include "game/shell/widgets/text_bubble_indicator_behaviour.h"

namespace game {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<ButtonElementController, ButtonElementStateIndicator, ButtonElementView, CanvasTextNumberDisplay,
              HappyEmojiElement, ImageIconDisplay, LoadingScreenElement, ProgressBarController, RewardElement,
              SmallContentElement, SoftCurrencyIndicatorElement, SpriteIconDisplay, StartGameButtonElement,
              TextBubbleIndicatorBehaviour, TextNumberDisplay, VictoryFeedbackElement>();
}

}  // namespace game
