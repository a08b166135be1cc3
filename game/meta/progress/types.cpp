/*
 * Adds the five progress components to the type registry. The plain slot is listed ahead of the
 * reward slot, which names it as its base.
 */
#include "game/meta/progress/types.h"

#include "game/meta/progress/charm_fill_element.h"
#include "game/meta/progress/daily_reward_element.h"
#include "game/meta/progress/level_progress_indicator_view.h"
#include "game/meta/progress/level_progress_slot_element.h"

namespace game {

void RegisterProgressTypes(TypeRegistry& types) {
    types.Add<LevelProgressSlotElement, LevelProgressRewardSlotElement, LevelProgressIndicatorView>();
    types.Add<DailyRewardElement, CharmFillElement>();
}

}  // namespace game
