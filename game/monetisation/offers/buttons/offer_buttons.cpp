/*
 * Decides when each in-level offer applies and what its ad grants. The two gun buttons share a
 * level threshold and listen to the activation events of `RunnerConfig`, so a gun gained by other
 * means affects them just as their own ad does. Their flags last for one level and are cleared on
 * completion. The pet button keeps no flag and asks `PetController` each time.
 */
#include "game/monetisation/offers/buttons/offer_buttons.h"

#include "engine/ui/ui.h"
#include "framework/services/coroutine_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"

namespace game {

namespace {

bool AreGunsOffered() {
    return PlayerData::CompletedLevelCount() >= GameConfig::DoubleShootOfferLevel;
}

}  // namespace

void DoubleGunButtonElement::OnCreate() {
    InLevelOfferButtonElement::OnCreate();
    RunnerConfig::DoubleShootActivated.Subscribe(this, &DoubleGunButtonElement::OnSecondGunGained);
    // A third gun makes the offer of a second pointless, so either event closes the button.
    RunnerConfig::TripleShootActivated.Subscribe(this, &DoubleGunButtonElement::OnSecondGunGained);
}

bool DoubleGunButtonElement::Applies() const {
    return AreGunsOffered() && !_doubleShootActivated;
}

void DoubleGunButtonElement::OnSecondGunGained() {
    _doubleShootActivated = true;
    Close();
}

void DoubleGunButtonElement::OnLevelCompleted(bool, LevelBehaviour::LevelCompletionTypes) {
    _doubleShootActivated = false;
    Close();
}

void DoubleGunButtonElement::OnRewardedResolved(bool isSuccess) {
    // Closing is left to the handler of the activation event.
    if (isSuccess) RunnerConfig::ActivateDoubleShoot();
}

void TripleGunButtonElement::OnCreate() {
    InLevelOfferButtonElement::OnCreate();
    RunnerConfig::DoubleShootActivated.Subscribe(this, [this] {
        // The second gun can come before the level starts, for instance from a popup shown while
        // the level is being set up, so `Open` depends on `_levelStarted`.
        CoroutineController::DoIf([this] { return _levelStarted; }, {this, &TripleGunButtonElement::Open});
    });
    RunnerConfig::TripleShootActivated.Subscribe(this, [this] {
        _tripleGunActivated = true;
        Close();
    });
}

bool TripleGunButtonElement::Applies() const {
    // Having a second gun is not tested here. It follows from this class calling `Open` only in
    // its `DoubleShootActivated` handler.
    return AreGunsOffered() && !_tripleGunActivated;
}

void TripleGunButtonElement::OnLevelCompleted(bool, LevelBehaviour::LevelCompletionTypes) {
    _levelStarted = false;
    _tripleGunActivated = false;
    Close();
}

void TripleGunButtonElement::OnRewardedResolved(bool isSuccess) {
    if (isSuccess) RunnerConfig::ActivateTripleShoot();
}

void PetOfferButtonElement::Describe(Type<PetOfferButtonElement>& type) {
    type.Base<InLevelOfferButtonElement>().Required("icon", &PetOfferButtonElement::icon);
}

bool PetOfferButtonElement::Applies() const {
    const PetController& pets = *PetController::Instance();
    const Asset<PetData> pet = pets.GetNextPetToUnlock();
    // The next pet can be missing or already owned, so both are tested.
    return pet && !pets.IsUnlocked(pet->PetType);
}

void PetOfferButtonElement::Open() {
    // Guarded because there may be no pet to take an icon from. The base then tests `Applies`
    // again and closes if it fails.
    if (Applies()) icon->SetSprite(PetController::Instance()->GetNextPetToUnlock()->PetIcon);
    InLevelOfferButtonElement::Open();
}

void PetOfferButtonElement::OnRewardedResolved(bool isSuccess) {
    if (!isSuccess) return Log::Info("Pet offer button: Reward failed");
    PetController::Instance()->UnlockNextPet();
    Close();
    OfferButtonPetActivated.Raise();
}

}  // namespace game
