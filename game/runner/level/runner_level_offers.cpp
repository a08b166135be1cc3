// What a level adds to the plain run: the pet that rides along, and the offer to blast through the blocks.

#include "engine/tween/tween.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"
#include "game/runner/ending/high_score_behaviour.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr int FeverFromCompletedLevels = 2;
constexpr float FeverFromShare = 0.7f;  ///< Of the way through the end blocks.
constexpr float BlastRadius = 16;
constexpr float BlastDamage = 10000;
constexpr float RetreatDistance = 15;
constexpr float RetreatTime = 0.25f;

void Blast(Vec3 center) {
    for (const Ref<IHitReceiver>& receiver : ReceiversAround(center, BlastRadius)) {
        // The empty sender means that no projectile stands behind this hit.
        receiver->ReceiveHit(BlastDamage, {});
        const Ref<ParticleSystem> explosion = Factory::Instance()->GetCartoonExplosionParticle();
        explosion->Object().SetPosition(receiver->ReceiverObject().Position());
        explosion->Play();
    }
}

}  // namespace

void RunnerLevelBehaviour::AddPet(PetType petType) {
    if (_pet) _pet->Object().Destroy();
    _pet = PetController::Instance()->GetPet(petType);
    // Read before the pet is parented and put back afterwards, so that it rides at the offset it
    // came with, whatever the change of parent does to its position.
    const Vec3 offset = _pet->Object().LocalPosition();
    _pet->Object().SetParent(player->Object());
    _pet->Object().SetLocalPosition(offset);
    // The runner may be leaning into a turn.
    _pet->Object().SetLocalRotation(Quat{});
}

void RunnerLevelBehaviour::AddEquippedPet() {
    if (PetController::UnlockedPets().empty()) return;
    // Without data for the equipped id the run simply starts with no pet.
    if (const Asset<PetData> pet = PetController::Instance()->GetPetData(PlayerData::EquippedPetId())) {
        AddPet(pet->PetType);
    }
}

void RunnerLevelBehaviour::OnOfferButtonPetActivated() {
    if (_pet) {
        Log::Info("Pet exists: {}, destroying it", EnumName(_pet->PetType()));
        _pet->Dispose();
    }
    AddPet(PetController::Instance()->LastUnlockedPetType());
}

bool RunnerLevelBehaviour::ShouldShowFeverPopup() const {
    // With 2 levels completed, the third is the first that can bring the offer. The flag is tested
    // before the marker is asked for its share, because `BuildEnding` sets the marker up only when
    // the flag is on.
    if (!showHighScore || PlayerData::CompletedLevelCount() < FeverFromCompletedLevels) return false;
    const float share = HighScoreBehaviour::Instance()->CalculatePercent();
    Log::Info("currentPercentage is: {}", share);
    return share >= FeverFromShare;
}

void RunnerLevelBehaviour::OfferFever() {
    StopRunner();
    // Should the game be left on the offer, the run ended at the block, as far as it had come.
    HighScoreBehaviour::Instance()->UpdateHighsScore(*endPoint, HighScoreBehaviour::Instance()->CalculateScore());
    // Raises the completed-level count now. `Complete` later finds the level counted and does not
    // raise it again, whether the offer is taken or not.
    Count();
    _feverModeRequested = true;
    _isFeverOfferOpen = true;
    UiController::OpenFeverPopup();
    FeverOfferPopupController::FeverOfferCompleted.Once(this, &RunnerLevelBehaviour::OnFeverOfferCompleted);
}

void RunnerLevelBehaviour::OnFeverOfferCompleted(bool accepted) {
    _isFeverOfferOpen = false;
    // Calls the base class directly, past the runner's own money report and fever check. The
    // virtual `Complete` that it reaches is still the runner's, so the run is wound up as usual.
    if (!accepted) return LevelBehaviour::CompleteLevel(false, LevelCompletionTypes::HittingBreakable);
    const Vec3 position = player->Object().Position();
    Blast(position);
    // Measured from where the blast went off: from z 100 the runner slides back to 85 in a quarter
    // of a second.
    tween::MoveZ(player->Object(), position.z - RetreatDistance, RetreatTime);
    _isUnderWay = true;
    player->ToggleMovement(true);
    player->ToggleShooting(true);
}

}  // namespace game
