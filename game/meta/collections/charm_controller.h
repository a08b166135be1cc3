#pragma once

#include <vector>

#include "framework/services/singleton.h"
#include "game/meta/collections/charm_data.h"

namespace game {

/// The charm catalogue, which charms the player owns, and when the next one is offered. Equipping is the caller's job.
/// A search that finds nothing gives an empty asset.
class CharmController : public Singleton<CharmController> {
public:
    static void Describe(Type<CharmController>& type);

    /// Ids, in the order they were unlocked.
    static std::vector<int> UnlockedCharms();
    static void SetUnlockedCharms(const std::vector<int>& ids);
    /// The charm last offered; 0 before the first.
    static int LastSeenCharmID();
    static void SetLastSeenCharmID(int charmId);

    const std::vector<Asset<CharmData>>& Charms() const { return charmDataContainer->AllCharmData; }
    Asset<CharmData> GetCharmDataById(int charmId) const;
    bool IsUnlocked(int charmId) const;
    void UnlockCharm(int charmID);

    /// The locked charm whose level comes next. One whose level has passed is left to the collection panel.
    Asset<CharmData> GetNextCharmToUnlock() const;
    /// True, and remembered as seen, when the next charm is one level away. `charmId` becomes its id, or -1.
    bool IsCharmOfferTime(int& charmId);
    /// From 0 at the level of the charm last seen to 1 at that of the given one, and not clamped. It is 1 when the two
    /// levels are the same.
    float GetCharmProgressByLevel(int nextCharmId, int level) const;
    /// The one with the next lower id.
    Asset<CharmData> GetPreviousCharmOfCharm(int charmId) const;
    /// The one before the first that needs more than `level`.
    Asset<CharmData> GetLastSeenCharmOfLevel(int level) const;

    Event<> CharmOfferTime;

private:
    std::vector<Asset<CharmData>> SortedBy(int CharmData::*key) const;

    Asset<CharmDataContainer> charmDataContainer;
};

}  // namespace game
