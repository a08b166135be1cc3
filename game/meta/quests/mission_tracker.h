#pragma once

#include <set>

#include "game/combat/abilities/ability_type.h"
#include "game/meta/quests/mission_type.h"
#include "game/prelude.h"

namespace game {

/// Turns what happens in the game into quest progress.
class MissionTracker : public Component {
public:
    /// With the amount. The kind is `Default` for all but the level of a merged piece.
    Event<MissionCategory, MissionType, float> MissionProgressed;

    /// Starts listening, and counts one login.
    void Initialize();
    void UnregisterEvents();
    void Dispose() { UnregisterEvents(); }
    void OnPlayerLogin() { Report(MissionCategory::Login); }

private:
    void RegisterEvents();
    /// Calls `visit(event, handler)` for all that is listened to.
    void ForEachSource(auto visit);
    void Report(MissionCategory category, float amount = 1);
    void OnMoneyChanged();
    void OnItemsMerged(int level);
    void OnAbilityActivated(AbilityType type);

    std::set<AbilityType> _activatedAbilities;
    int _lastSeenMoney = 0;
};

}  // namespace game
