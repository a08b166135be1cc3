/*
 * Registers the level-end component types in one call, among them the panel's controller and view
 * and the multiplier's parts.
 */
#include "game/shell/level_end/types.h"

#include "game/shell/level_end/game_over_panel_controller.h"
#include "game/shell/level_end/multiplier_money_element.h"

namespace game {

void RegisterLevelEndTypes(TypeRegistry& types) {
    types.Add<GameOverPanelController, GameOverPanelView, MultiplierMoneyButton, MultiplierMoneyElement,
              MultiplierMoneyText>();
}

}  // namespace game
