/*
 * Looks through the current group of missions for an unfinished one; the range includes both ends
 * and relies on the order of the `MissionType` values.
 */
#include "tools/playtest/bot/quest_needs.h"

#include "game/meta/quests/mission_controller.h"

namespace playtest {

using namespace game;

bool IsQuestOpen(MissionType first, MissionType last) {
    const MissionController& quests = *MissionController::Instance();
    for (const auto& [kind, state] : quests.GetCurrentGroupMissions()) {
        if (kind >= first && kind <= last && !state.IsFinished(*quests.GetMission(kind))) return true;
    }
    return false;
}

}  // namespace playtest
