#pragma once

#include "game/meta/quests/mission_type.h"

namespace playtest {

/// Whether the current chapter has an unfinished quest of a kind from `first` to `last`.
bool IsQuestOpen(game::MissionType first, game::MissionType last);

inline bool IsQuestOpen(game::MissionType kind) {
    return IsQuestOpen(kind, kind);
}

}  // namespace playtest
