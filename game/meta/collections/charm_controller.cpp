/*
 * Answers which charm comes next, which are owned and how far the player is towards one. The
 * unlocked ids and the last offered id live in saved data and are read again on each query, while
 * the catalogue is authored data that is only searched. IsCharmOfferTime moves the last seen id
 * forward, and GetCharmProgressByLevel measures from that charm.
 */
#include "game/meta/collections/charm_controller.h"

#include <algorithm>

#include "framework/saved/saved.h"
#include "game/meta/collections/catalogue.h"
#include "game/meta/collections/charm_types.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr auto UnlockedKey = "UnlockedCharms";
constexpr auto LastSeenKey = "LastSeenCharmID";

}  // namespace

void CharmController::Describe(Type<CharmController>& type) {
    type.Required("charmDataContainer", &CharmController::charmDataContainer);
}

std::vector<int> CharmController::UnlockedCharms() {
    return Saved::Read<std::vector<int>>(UnlockedKey);
}

void CharmController::SetUnlockedCharms(const std::vector<int>& ids) {
    Saved::Write(UnlockedKey, ids);
}

int CharmController::LastSeenCharmID() {
    return Saved::ReadCount(LastSeenKey);
}

void CharmController::SetLastSeenCharmID(int charmId) {
    Saved::Write(LastSeenKey, charmId);
}

Asset<CharmData> CharmController::GetCharmDataById(int charmId) const {
    return FindItem(Charms(), &CharmData::CharmId, charmId);
}

bool CharmController::IsUnlocked(int charmId) const {
    const std::vector<int> ids = UnlockedCharms();
    return std::find(ids.begin(), ids.end(), charmId) != ids.end();
}

void CharmController::UnlockCharm(int charmID) {
    // A second unlock is logged and changes nothing, so the list gains no duplicate and nothing is
    // reported.
    if (IsUnlocked(charmID)) return Log::Error("Trying to unlock already unlocked charm");
    std::vector<int> ids = UnlockedCharms();
    ids.push_back(charmID);
    SetUnlockedCharms(ids);
    AnalController::ReportCharmUnlocked(CharmTypes(charmID));
}

Asset<CharmData> CharmController::GetNextCharmToUnlock() const {
    const int completed = PlayerData::CompletedLevelCount();
    for (const auto& charm : SortedBy(&CharmData::RequredLevelToUnlock)) {
        // With charms at levels 3, 6 and 9 and 3 levels completed, the first is passed over
        // because 3 > 3 fails, and the one at 6 is returned if it is locked.
        if (charm->RequredLevelToUnlock > completed && !IsUnlocked(charm->CharmId)) return charm;
    }
    Log::Info("Cannot find next charm to unlock");
    return {};
}

bool CharmController::IsCharmOfferTime(int& charmId) {
    const Asset<CharmData> next = GetNextCharmToUnlock();
    // The id is written even when the result is false, so the caller learns which charm is next.
    charmId = next ? next->CharmId : -1;
    if (!next || next->RequredLevelToUnlock != PlayerData::CompletedLevelCount() + 1) return false;

    // Saved before the event, so that listeners already read this charm as the last seen.
    SetLastSeenCharmID(charmId);
    CharmOfferTime.Raise();
    return true;
}

float CharmController::GetCharmProgressByLevel(int nextCharmId, int level) const {
    const Asset<CharmData> lastSeen = GetCharmDataById(LastSeenCharmID());
    const int from = lastSeen ? lastSeen->RequredLevelToUnlock : 0;
    // The id must be in the catalogue; the -1 that IsCharmOfferTime gives for no charm must not be
    // passed here.
    const int to = GetCharmDataById(nextCharmId)->RequredLevelToUnlock;
    // From level 3 to level 6, level 5 gives 2 / 3. Right after an offer the last seen charm is
    // the offered one, both ends are equal, and the result is 1 instead of a division by zero.
    return to == from ? 1 : float(level - from) / float(to - from);
}

Asset<CharmData> CharmController::GetPreviousCharmOfCharm(int charmId) const {
    Asset<CharmData> previous;
    for (const auto& charm : SortedBy(&CharmData::CharmId)) {
        // For ids 1, 2 and 4, the charm before 4 is 2. The lowest id gives an empty asset without
        // an error.
        if (charm->CharmId == charmId) return previous;
        previous = charm;
    }
    Log::Error("Cannot find previous charm of: {}. This is not possible.", charmId);
    return {};
}

Asset<CharmData> CharmController::GetLastSeenCharmOfLevel(int level) const {
    for (const auto& charm : SortedBy(&CharmData::RequredLevelToUnlock)) {
        // The first charm is found by level but the one before it by id, so ids must rise with the
        // levels. With ids 1, 2, 3 at levels 3, 6, 9, level 7 stops at 3 and returns 2.
        if (charm->RequredLevelToUnlock > level) return GetPreviousCharmOfCharm(charm->CharmId);
    }
    return {};
}

std::vector<Asset<CharmData>> CharmController::SortedBy(int CharmData::*key) const {
    // Sorts a copy, so the catalogue keeps its panel order; charms with equal keys stay in that
    // order too.
    std::vector<Asset<CharmData>> charms = Charms();
    std::stable_sort(charms.begin(), charms.end(),
                     [key](const auto& a, const auto& b) { return (*a).*key < (*b).*key; });
    return charms;
}

}  // namespace game
