/*
 * Picks the offers for a level that has just been set up and shows their popups one at a time. The
 * list is looked up by the number of completed levels, and a coroutine hands each offer to the
 * method that opens its popup, then waits until that popup reports that it has closed. Each such
 * method answers whether it opened anything, and an offer that did not is passed over. The
 * sequence breaks off once the run has started.
 */
#include "game/monetisation/offers/offer_controller.h"

#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/rating/rate_us_controller.h"
#include "game/monetisation/shop/iap_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

bool Lists(const std::vector<OfferType>& offers, OfferType offer) {
    return std::find(offers.begin(), offers.end(), offer) != offers.end();
}

bool IsPetOfferDue(int playerLevel) {
    if (!GameConfig::PetOfferEnabled) return false;
    const Asset<PetData> pet = PetController::Instance()->GetNextPetToUnlock();
    // Due at exactly one level count: a pet that requires level 4 is offered at 5 completed
    // levels, and no longer at 6.
    return pet && playerLevel == pet->RequiredLevelToUnlock + 1;
}

}  // namespace

void LevelOfferList::Describe(Type<LevelOfferList>& type) {
    type.Required("Offers", &LevelOfferList::Offers);
}

void OfferController::Describe(Type<OfferController>& type) {
    type.Field("Level_Offers", &OfferController::Level_Offers)
        .Field("rewardedOffers", &OfferController::rewardedOffers)
        .Field("iapOffers", &OfferController::iapOffers);
}

void OfferController::OnCreate() {
    SceneController::LevelCompleted.Subscribe(this, [this] { _hasCompletedAtLeastOneLevelThisSession = true; });
    SceneController::LevelInitialized.Subscribe(this, &OfferController::OnLevelInitialized);
    SceneController::GameStarted.Subscribe(this, [this] { _runHasStarted = true; });
}

void OfferController::OnFrame() {
    if (Input::KeyDown(Key::G)) UiController::OpenIAPOfferPopup(OfferType::GamerPack, {});
    if (Input::KeyDown(Key::H)) UiController::OpenIAPOfferPopup(OfferType::NoAds24, {});
}

void OfferController::OnLevelInitialized() {
    if (!_hasCompletedAtLeastOneLevelThisSession) return;
    const auto offers = GetOffersToShow(PlayerData::CompletedLevelCount());
    if (offers && !offers->empty()) ShowPopups(*offers);
}

std::optional<std::vector<OfferType>> OfferController::GetOffersToShow(int playerLevel) const {
    if (Level_Offers.empty()) return std::nullopt;
    const int first = Level_Offers.begin()->first;
    const int last = Level_Offers.rbegin()->first;
    if (playerLevel < first) return std::nullopt;

    // Wraps over the span between the first and last key, not over the number of entries. With
    // keys from 3 to 12 the span is 10, so level 15 uses key 3 + 12 % 10 = 5.
    const auto entry = Level_Offers.find(first + (playerLevel - first) % (last - first + 1));
    std::vector<OfferType> offers;
    // A key that falls into a gap of the table leaves the list empty, and a pet offer can still
    // join it.
    if (entry != Level_Offers.end()) offers = entry->second.Offers;
    // Tested with the real level, not the wrapped one, so the pet offer does not come round again
    // with the table. It goes ahead of the listed offers.
    if (IsPetOfferDue(playerLevel)) offers.insert(offers.begin(), OfferType::Pet);
    return offers;
}

void OfferController::ShowPopups(std::vector<OfferType> offers) {
    _sequence.Stop();
    // Must be cleared before the routine starts, since a flag left over from the last run would
    // end the new sequence at its first offer.
    _runHasStarted = false;
    _sequence = StartRoutine(ShowInTurn(std::move(offers)));
}

Routine OfferController::ShowInTurn(std::vector<OfferType> offers) {
    for (const OfferType offer : offers) {
        // The start button can be reached in the moment between two popups.
        if (_runHasStarted) break;
        // Shared with the popup's action, which may still be called after this routine has been
        // stopped and its locals are gone.
        const auto closed = std::make_shared<bool>(false);
        const bool opened = Offer(offer, {this, [closed] { *closed = true; }});
        // Waits at least one frame for each offer, even for one that opened nothing or whose popup
        // closed at once.
        do {
            co_await NextFrame();
        } while (opened && !*closed);
    }
    // Reached also after an early break, and when no offer opened a popup.
    AllOffersEnded.Raise();
}

bool OfferController::Offer(OfferType offer, Action onClosed) const {
    // The purchase list is searched first, so an offer that stands in both lists is treated as a
    // purchase.
    if (Lists(iapOffers, offer)) {
        if (IAPController::IsOwned(offer)) return false;
        UiController::OpenIAPOfferPopup(offer, onClosed);
        return true;
    }
    if (Lists(rewardedOffers, offer)) return OfferBoost(offer, onClosed);
    if (offer == OfferType::RateUs) return OfferRateUs(onClosed);
    Log::Error("Offer type not found in any list: {}", EnumName(offer));
    return false;
}

bool OfferController::OfferBoost(OfferType offer, Action onClosed) const {
    switch (offer) {
        case OfferType::DoubleGun: return OfferDoubleShoot(onClosed);
        case OfferType::TripleGun: return OfferTripleShoot(onClosed);
        case OfferType::Pet: return OfferPet(onClosed);
        case OfferType::FillBoard: return OfferFillBoard(onClosed);
        case OfferType::SkillGate: return OfferSkillGate(onClosed);
        case OfferType::DoubleSidedMagazine: return OfferDoubleSidedMagazine(onClosed);
        case OfferType::LootIncomeIncrease: return OfferLootIncomeIncrease(onClosed);
        // An offer listed as rewarded but without a case here, such as `DoubleGunPermanent`, is
        // passed over without a log entry.
        default: return false;
    }
}

bool OfferController::OfferPet(Action onClosed) const {
    // Reports success without a test of its own. The popup's view checks for a pet to unlock and
    // closes at once if there is none.
    UiController::OpenPetOfferPopup(onClosed);
    return true;
}

bool OfferController::OfferDoubleShoot(Action onClosed) const {
    // A player who owns the second gun for good is offered the third in its place.
    if (PlayerData::PermanentDoubleGun()) return OfferTripleShoot(onClosed);
    UiController::OpenMultipleGunPopup(GunOfferTypes::DoubleGun, onClosed);
    return true;
}

bool OfferController::OfferTripleShoot(Action onClosed) const {
    UiController::OpenMultipleGunPopup(GunOfferTypes::TripleGun, onClosed);
    return true;
}

bool OfferController::OfferFillBoard(Action onClosed) const {
    if (!MergeAreaController::Instance()->HasEmptySlot()) return false;
    UiController::OpenFillBoardOfferPopup(MergeAreaController::DefaultItemTypeIndex(), onClosed);
    return true;
}

bool OfferController::OfferSkillGate(Action onClosed) const {
    // Needed although `OnLevelInitialized` tests the same flag, because `ShowPopups` and this
    // method can also be called from outside.
    if (!_hasCompletedAtLeastOneLevelThisSession) return false;
    UiController::OpenSkillGateOfferPopup(onClosed);
    return true;
}

bool OfferController::OfferDoubleSidedMagazine(Action onClosed) const {
    if (PlayerData::PermaDoubleSidedCollectableMagazineEnabled()) return false;
    UiController::OpenDoubleSidedMagazineOfferPopup(onClosed);
    return true;
}

bool OfferController::OfferLootIncomeIncrease(Action onClosed) const {
    // The popup grants the very constant it is passed below, so equality means that the player
    // already has this boost.
    if (PlayerData::LootIncomeMultiplier() == GameConfig::LootIncomeIncreaseMultiplier) return false;
    UiController::OpenLootIncomeIncreaseOfferPopup(GameConfig::LootIncomeIncreaseMultiplier, onClosed);
    return true;
}

bool OfferController::OfferRateUs(Action onClosed) const {
    if (RateUsController::HasRated()) return false;
    // The count is only read here; opening the popup from this method does not raise it.
    if (RateUsController::ShowCount() >= RateUsController::RateUsShowLimit) return false;
    UiController::OpenRateUsPopup(onClosed);
    return true;
}

}  // namespace game
