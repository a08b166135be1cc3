/*
 * Adds the HUD's component classes to the given type registry in one call. HudButton is not among
 * them: it is abstract, and the subclass that describes fields of its own refers to it as its
 * base.
 */
#include "game/shell/hud/types.h"

#include "game/shell/hud/crossfade_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/hud/loading_screen_controller.h"
#include "game/shell/hud/saving_notice.h"
#include "game/shell/hud/swipe_to_play_hint_element.h"
#include "game/shell/hud/ui_controller.h"

namespace game {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<CrossfadeController, LevelIndicatorController, LoadingScreenController, MoneyIndicatorController,
              SampleEndGameElementController, SavingNotice, SettingsButtonController, SkipAdsIndicatorController,
              StartButtonController, SwipeToPlayHintElement, UiController>();
}

}  // namespace game
