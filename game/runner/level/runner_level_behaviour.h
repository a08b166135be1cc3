#pragma once

#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_types.h"
#include "game/meta/collections/pet_type.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/level/money_ledger.h"

namespace game {

class AbilitySelectionViewElement;
class PetBehaviour;
class PlayerBehaviour;
struct WeaponAbilityData;

/// A lane to run down. It sets up the runner, the cameras and the end blocks, starts the run, and ends it either at a
/// block or at the finish, where the end prize waits.
class RunnerLevelBehaviour : public LevelBehaviour {
public:
    /// The runner sets off down the lane: after `Started`, and after the tour of the end prize when there is one.
    static inline StaticEvent<> SetOff;

    static void Describe(Type<RunnerLevelBehaviour>& type);

    void Initialize(Action onInitialized) override;
    void GameStart() override;
    void Dispose() override;
    void CompleteLevel(bool isSuccess, LevelCompletionTypes type, Action callback = {}) override;

    Ref<PlayerBehaviour> Player() const { return player; }
    /// True when the player has not been shown this level's end prize before.
    bool IsShowingRewardFirstTime() const { return _isShowingRewardFirstTime; }

    /// Puts the first of `AbilitiesLeftToWin` on show.
    void SetEndPrize();
    /// Stops the runner, hands over the end prize if there is one, and completes the level once it has been presented.
    void OnPlayerFinished(bool success);

    /// Puts a pet on the runner, in place of the one that rides there.
    void AddPet(PetType petType);
    /// Whether the runner has got far enough through the end blocks to be offered a blast. Never without the marker.
    bool ShouldShowFeverPopup() const;

private:
    void Complete(bool isSuccess, LevelCompletionTypes type, Action callback, float delayTime) override;
    void OnLateFrame() override;

    void UpdateArmoryAndMergeAreaPos();
    void Subscribe();
    void AwaitStartButton();
    void AwaitFirstSwipe();
    void BuildEnding();
    void OnStartClicked();
    void StartFromMergeArea();
    void OnFollowCameraReached();
    Routine LingerOnEndPrize();
    void StartRunning();
    void StopRunner();
    /// Stops the runner for good, and ends what the run's abilities have given.
    void EndRun();

    /// Unlocks the ability on show and the next gun, which comes with it. Gives the gun, `None` when none is left.
    WeaponTypes GrantPrize();
    void PresentAbility(WeaponTypes gun);
    void OnAbilityUnlockConfirmed(WeaponTypes gun);
    void PresentGun(WeaponTypes gun);

    void AddEquippedPet();
    void OnOfferButtonPetActivated();
    void OfferFever();
    void OnFeverOfferCompleted(bool accepted);

    Ref<PlayerBehaviour> player;
    Ref<SceneObject> endPoint;  ///< Where the record is measured from.
    Ref<SceneObject> endPrizeParent;
    Ref<AbilitySelectionViewElement> abilityCardPrize;
    Ref<SceneObject> endRewardPlatformParent;
    bool showHighScore = false;
    Ref<SceneObject> endingArea;

    MoneyLedger _money;
    Asset<WeaponAbilityData> _reward;  ///< Empty when no ability is left to win.
    bool _isShowingRewardFirstTime = false;
    bool _isUnderWay = false;  ///< From the runner's first step to the finish, the completion or the fever offer.
    Ref<PetBehaviour> _pet;
    bool _feverModeRequested = false;  ///< The offer is made once in a level.
    bool _isFeverOfferOpen = false;
};

}  // namespace game
