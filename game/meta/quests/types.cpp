/*
 * Registers the quest components, controllers and views with the type registry in a single call.
 */
#include "game/meta/quests/types.h"

#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/mission_tracker.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/meta/quests/screens/daily_quests_button_controller.h"
#include "game/meta/quests/screens/mission_notification_element.h"
#include "game/meta/quests/screens/quest_element.h"
#include "game/meta/quests/screens/quest_hint_element.h"

namespace game {

void RegisterQuestTypes(TypeRegistry& types) {
    // A new quest type has to join this list as well as get its include above. Types that have a
    // Describe bind their fields and actions there.
    types.Add<MissionController, MissionTracker, DailyQuestPopupController, DailyQuestPopupView,
              DailyQuestsButtonController, MissionNotificationElement, QuestElement, QuestHintElement>();
}

}  // namespace game
