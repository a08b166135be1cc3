/*
 * Adds the year bar, its view and the year text to a type registry.
 */
#include "game/runner/years/types.h"

#include "game/runner/years/year_bar_controller.h"
#include "game/runner/years/year_bar_view.h"
#include "game/runner/years/year_indicator_behaviour.h"

namespace game {

void RegisterYearTypes(TypeRegistry& types) {
    types.Add<YearBarController, YearBarView, YearIndicatorBehaviour>();
}

}  // namespace game
