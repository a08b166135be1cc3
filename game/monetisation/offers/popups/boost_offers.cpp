/*
 * Supplies what each boost popup grants and what its view shows, on top of the shared opening and
 * closing. When an ad resolves, the base controller calls `Grant` on success and then has the view
 * close itself. Guns, board, magazine and skill gate are granted through `RunnerConfig`, the loot
 * income through `PlayerData` and the pet through `PetController`.
 */
#include "game/monetisation/offers/popups/boost_offers.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"

namespace game {

void FillBoardOfferPopupController::Grant() {
    RunnerConfig::ActivateFillBoard();
}

void FillBoardOfferPopupView::Describe(Type<FillBoardOfferPopupView>& type) {
    type.Base<LinkedView>()
        .Required("headerTitle", &FillBoardOfferPopupView::headerTitle)
        .Required("headerText", &FillBoardOfferPopupView::headerText)
        .Required("offerImage", &FillBoardOfferPopupView::offerImage)
        .Required("offerIcons", &FillBoardOfferPopupView::offerIcons);
}

void FillBoardOfferPopupView::Bind() {
    const int level = Model().GearLevel;
    headerTitle->SetText("START HIGHER!");
    headerText->SetText(fmt::format("Fill the Board with\nLvl {0} Pieces", level));
    // Clamps the level to the icons there are: with 5 icons, levels 0 and 1 use index 0 and level
    // 8 uses index 4. At least one icon is required, or the index would wrap below zero.
    offerImage->SetSprite(offerIcons.at(std::min(std::size_t(std::max(level, 1)), offerIcons.size()) - 1));
}

void DoubleSidedMagazineOfferPopupController::OnAdResolved(bool isAdSuccess) {
    // The base would close the popup after a failed ad too. Here it stays open, still subscribed,
    // so the player can try again.
    if (isAdSuccess) BoostOfferController::OnAdResolved(true);
}

void DoubleSidedMagazineOfferPopupController::Grant() {
    RunnerConfig::ActivateDoubleSidedMagazine();
}

void LootIncomeIncreaseOfferPopupController::Grant() {
    // Replaces the multiplier, so repeated grants do not add up.
    PlayerData::SetLootIncomeMultiplier(Model().IncomeMultiplier);
}

void LootIncomeIncreaseOfferPopupView::Describe(Type<LootIncomeIncreaseOfferPopupView>& type) {
    type.Base<LinkedView>().Required("incomeBonusText", &LootIncomeIncreaseOfferPopupView::incomeBonusText);
}

void LootIncomeIncreaseOfferPopupView::Bind() {
    // A multiplier of 1.5 reads "+50%".
    incomeBonusText->SetText(fmt::format("+{0:g}%", (Model().IncomeMultiplier - 1) * 100));
}

void SkillGateOfferPopupController::Grant() {
    RunnerConfig::ActivateSkillGateUpgrade();
}

void MultipleGunOfferPopupController::Open() {
    BoostOfferController::Open();
    // Set at each opening, because one popup serves both gun offers and the source must match the
    // gun on show.
    rewardedButton->SetRewardSource(IsTriple() ? "TripleGunOfferPopup" : "DoubleGunOfferPopup");
}

void MultipleGunOfferPopupController::Grant() {
    if (IsTriple()) {
        RunnerConfig::ActivateTripleShoot();
    } else {
        RunnerConfig::ActivateDoubleShoot();
    }
}

void MultipleGunOfferPopupView::Describe(Type<MultipleGunOfferPopupView>& type) {
    type.Base<LinkedView>()
        .Required("headerTitle", &MultipleGunOfferPopupView::headerTitle)
        .Required("headerText", &MultipleGunOfferPopupView::headerText)
        .Required("offerImage", &MultipleGunOfferPopupView::offerImage);
}

void MultipleGunOfferPopupView::Bind() {
    // Asks the controller, so that the texts and picture follow the same test as the grant.
    const bool isTriple = Controller().IsTriple();
    const AssetController& assets = *AssetController::Instance();
    headerTitle->SetText(isTriple ? "TRIPLE TROUBLE!" : "DOUBLE TROUBLE!");
    headerText->SetText(isTriple ? "TRIPLE GUN" : "DOUBLE GUN");
    offerImage->SetSprite(isTriple ? assets.TripleGunOfferSprite : assets.DoubleGunOfferSprite);
}

void PetOfferPopupController::Grant() {
    // Raised before the unlock, unlike the event of the in-level pet button, so a listener cannot
    // count on the pet being owned yet.
    PetActivated.Raise();
    PetController::Instance()->UnlockNextPet();
}

void PetOfferPopupView::Describe(Type<PetOfferPopupView>& type) {
    type.Base<BoostOfferView>().Required("icon", &PetOfferPopupView::icon);
}

void PetOfferPopupView::Open() {
    const PetController& pets = *PetController::Instance();
    const Asset<PetData> pet = pets.GetNextPetToUnlock();
    if (pet && !pets.IsUnlocked(pet->PetType)) {
        icon->SetSprite(pet->PetIcon);
        return BoostOfferView::Open();
    }
    Log::Info("Opened pet offer popup {}", pet ? "with an already unlocked pet" : "without a pet to unlock");
    // Unseen and unheard, but it must have been open for its opener to learn that it has closed.
    SetOpened(true);
    Object().SetActive(false);
    // Skips the closing animation, as there is nothing on screen to shrink.
    CloseAndUnmount();
}

}  // namespace game
