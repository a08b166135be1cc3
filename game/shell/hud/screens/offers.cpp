// The hub's operations for offers.

#include "game/monetisation/offers/popups/boost_offers.h"
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"
#include "game/monetisation/packs/iap_offer_popup_controller.h"
#include "game/shell/hud/screens/mounting.h"

namespace game {

namespace {

constexpr int FeverOfferSeconds = 5;

/// Prepares a screen by giving it its whole model.
template <class TModel>
auto With(TModel model) {
    // The model is captured by value, so the returned function does not depend on the caller's
    // variables. It fits any screen whose Model() can be assigned to, and Present runs it before
    // Initialize, which therefore finds the model filled in.
    return [model](auto& screen) { screen.Model() = model; };
}

}  // namespace

void UiController::OpenIAPOfferPopup(OfferType iapOffer, Action onClosed) {
    const IAPBundleContent* bundle = IAPContainer::Instance()->GetIAPBundleData(iapOffer);
    // With no bundle for this offer there is nothing to show, and onClosed runs at once so that a
    // caller waiting for the popup to close can go on. Past this test the pointer can be
    // dereferenced.
    if (!bundle) return onClosed();
    Present<IAPOfferPopupController>({.prepare = With(IAPOfferPopupModel{iapOffer, *bundle}), .onClosed = onClosed});
}

void UiController::OpenMultipleGunPopup(GunOfferTypes type, Action onClosed) {
    Present<MultipleGunOfferPopupController>({.prepare = With(MultipleGunOfferPopupModel{type}), .onClosed = onClosed});
}

void UiController::OpenPetOfferPopup(Action onClosed) {
    // Present calls Initialize only after a prepare step. None is given here, so it just hooks up
    // onClosed and opens the popup.
    Present<PetOfferPopupController>({.onClosed = onClosed});
}

void UiController::OpenFillBoardOfferPopup(int gearLevel, Action onClosed) {
    Present<FillBoardOfferPopupController>(
        {.prepare = With(FillBoardOfferPopupModel{gearLevel}), .onClosed = onClosed});
}

void UiController::OpenSkillGateOfferPopup(Action onClosed) {
    Present<SkillGateOfferPopupController>({.onClosed = onClosed});
}

void UiController::OpenDoubleSidedMagazineOfferPopup(Action onClosed) {
    Present<DoubleSidedMagazineOfferPopupController>({.onClosed = onClosed});
}

void UiController::OpenLootIncomeIncreaseOfferPopup(float incomeMultiplier, Action onClosed) {
    Present<LootIncomeIncreaseOfferPopupController>(
        {.prepare = With(LootIncomeIncreaseOfferPopupModel{incomeMultiplier}), .onClosed = onClosed});
}

void UiController::OpenFeverPopup() {
    // This operation takes no onClosed, so its caller is not told when the popup closes.
    Present<FeverOfferPopupController>({.prepare = With(FeverOfferPopupModel{FeverOfferSeconds})});
}

}  // namespace game
