/*
 * Sets up a run down the lane and takes it from waiting to its end. `Initialize` waits for a swipe
 * on the first level and for the start button on later ones; either leads to
 * `SceneController::StartGame`. `GameStart` blends to the follow camera, whose callback shows the
 * end prize if it is new and then calls `StartRunning`. `_isUnderWay` is true while the runner is
 * in play. Gameplay asks for the end through `CompleteLevel`, which may turn to the fever offer
 * instead, while `Complete` stops the runner before the base class counts the level.
 */
#include "game/runner/level/runner_level_behaviour.h"

#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "framework/helpers/random_controller.h"
#include "framework/services/audio.h"
#include "framework/ui/ui_system.h"
#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/pets/collectable_pet_behaviour.h"
#include "game/monetisation/offers/buttons/offer_buttons.h"
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/ending/high_score_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_input_behaviour.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/popups/bonus_level_popup_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/game_config.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr float StartSwipeThreshold = 0.07f;
constexpr int BonusLevelInterval = 10;
constexpr float QuickBlendTime = 0.1f;
constexpr float EndPrizeViewTime = 2;
// With 0 or 1 guns unlocked the short set of end blocks is built, from 2 on the full one.
constexpr std::size_t GunsForFullEnding = 2;
constexpr Vec3 EndBlocksOffset{0, 0, -3};
constexpr int DebugMoney = 10000;
constexpr int DebugYearLimit = 100;

void MoveAlongLane(SceneObject& object, float z) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, position.y, z});
}

}  // namespace

void RunnerLevelBehaviour::Describe(Type<RunnerLevelBehaviour>& type) {
    type.Required("player", &RunnerLevelBehaviour::player)
        .Required("endPoint", &RunnerLevelBehaviour::endPoint)
        .Required("endPrizeParent", &RunnerLevelBehaviour::endPrizeParent)
        .Required("abilityCardPrize", &RunnerLevelBehaviour::abilityCardPrize)
        .Required("endRewardPlatformParent", &RunnerLevelBehaviour::endRewardPlatformParent)
        .Field("showHighScore", &RunnerLevelBehaviour::showHighScore)
        .Required("endingArea", &RunnerLevelBehaviour::endingArea);
}

void RunnerLevelBehaviour::Initialize(Action onInitialized) {
    RandomController::Seed();
    RunnerConfig::Clear();
    CameraController::Instance()->Initialize(player->Object());
    UpdateArmoryAndMergeAreaPos();

    // A level sets this flag in `Count`, not when it starts, so a first level that is left before
    // it is counted does not use up the special opening.
    const bool isFirstLevel = !PlayerData::FirstLevelPlayed();
    player->Initialize(isFirstLevel ? AbilityRouletteType::TwoSegment : AbilityRouletteType::ThreeSegment,
                       isFirstLevel);
    Subscribe();
    if (isFirstLevel) {
        AwaitFirstSwipe();
    } else {
        AwaitStartButton();
    }
    SetEndPrize();
    LevelBehaviour::Initialize(std::move(onInitialized));
    CameraController::Instance()->GetVirtualCamera(CameraType::MergeAreaCamera)->follow =
        MergeAreaController::Instance()->Object();
    BuildEnding();
}

void RunnerLevelBehaviour::UpdateArmoryAndMergeAreaPos() {
    MoveAlongLane(MergeAreaController::Instance()->Object(), player->Object().Position().z);
}

void RunnerLevelBehaviour::Subscribe() {
    // `sum` refers to a field of `_money`, so the callback writes straight into the ledger.
    // `Report` resets that ledger in place, which keeps these references good. Each sum stops at
    // the limit of `int` instead of wrapping.
    const auto countInto = [this](int& sum) {
        return Callback<int>{this, [&sum](int amount) { sum = SaturatingAdd(sum, amount); }};
    };
    player->Completed.Subscribe(this, &RunnerLevelBehaviour::OnPlayerFinished);
    player->MoneyDropped.Subscribe(countInto(_money.dropped));
    CollectibleMoneyBehaviour::Collected.Subscribe(countInto(_money.loot));
    RunnerConfig::MoneyGateCollected.Subscribe(countInto(_money.gates));
    RunnerConfig::CoinBulletShot.Subscribe(countInto(_money.coinShots));
    PetOfferButtonElement::OfferButtonPetActivated.Subscribe(this, &RunnerLevelBehaviour::OnOfferButtonPetActivated);
    CollectablePetBehaviour::PetCollected.Subscribe(this, &RunnerLevelBehaviour::AddPet);

    // The first level shows from close by where a pick goes.
    RunnerConfig::AbilitySelectionActivated.Subscribe(this, [this] {
        if (PlayerData::CompletedLevelCount() > 0) return;
        CameraController::Instance()->ChangeCamera(CameraType::RouletteFocusCamera, player->Object(), {});
    });
    PlayerBehaviour::AbilitySelected.Subscribe(this, [] {
        if (PlayerData::CompletedLevelCount() > 0) return;
        CameraController::Instance()->ChangeCamera(CameraType::FollowCamera);
    });
}

void RunnerLevelBehaviour::Dispose() {
    // Static events outlive the level, so a subscription left behind would call into a level that
    // is gone. `Move` and `FeverOfferCompleted` may still be held here when the swipe or the
    // answer to the offer never came.
    player->Completed.Unsubscribe(this);
    player->MoneyDropped.Unsubscribe(this);
    CollectibleMoneyBehaviour::Collected.Unsubscribe(this);
    RunnerConfig::MoneyGateCollected.Unsubscribe(this);
    RunnerConfig::CoinBulletShot.Unsubscribe(this);
    RunnerConfig::AbilitySelectionActivated.Unsubscribe(this);
    PlayerBehaviour::AbilitySelected.Unsubscribe(this);
    RunnerInputBehaviour::Move.Unsubscribe(this);
    PetOfferButtonElement::OfferButtonPetActivated.Unsubscribe(this);
    CollectablePetBehaviour::PetCollected.Unsubscribe(this);
    FeverOfferPopupController::FeverOfferCompleted.Unsubscribe(this);
    HighScoreBehaviour::Instance()->Dispose();
    MergeAreaController::Instance()->Dispose();
    player->Dispose();
    LevelBehaviour::Dispose();
}

void RunnerLevelBehaviour::BuildEnding() {
    const AssetController& assets = *AssetController::Instance();
    const bool isShort = PlayerData::UnlockedWeapons().size() < GunsForFullEnding;
    const Ref<EndBlocksBehaviour> blocks =
        (isShort ? assets.ShortEndingBlocks : assets.EndingBlocks)
            .Instantiate(endingArea->Position() + EndBlocksOffset, Quat{}, endingArea);
    // Where the blocks end depends on the set chosen above, so the platform can be placed only
    // after they are instantiated.
    MoveAlongLane(*endRewardPlatformParent, blocks->EndBlocksEndPoint()->Position().z);
    if (showHighScore) HighScoreBehaviour::Instance()->Init(endPoint, player->Object(), blocks->LastEndBlock());
}

void RunnerLevelBehaviour::AwaitFirstSwipe() {
    RunnerInputBehaviour::Move.Subscribe(this, [this](float delta) {
        // Either direction counts: -0.08 starts the game, while exactly 0.07 is still ignored.
        if (std::abs(delta) <= StartSwipeThreshold) return;
        RunnerInputBehaviour::Move.Unsubscribe(this);
        SceneController::Instance()->StartGame();
    });
    CameraController::Instance()->ChangeCamera(CameraType::FollowCamera);
    player->RegisterGun();
}

void RunnerLevelBehaviour::AwaitStartButton() {
    MergeAreaController::Instance()->Initialize();
    CameraController::Instance()->ChangeCamera(CameraType::MergeAreaCamera, QuickBlendTime, {});
    StartButtonController::Clicked.Once(this, &RunnerLevelBehaviour::OnStartClicked);
}

void RunnerLevelBehaviour::OnStartClicked() {
    const int completed = PlayerData::CompletedLevelCount();
    // Counts of 10, 20 and 30 bring the bonus popup, so it comes before the 11th, 21st and 31st
    // level. 0 is also divisible by 10 and is ruled out by its own test.
    if (completed == 0 || completed % BonusLevelInterval != 0) return StartFromMergeArea();
    const auto announce = [this](BonusLevelPopupController& popup) {
        popup.Initialize();
        popup.Open();
        popup.OnClosed({this, &RunnerLevelBehaviour::StartFromMergeArea});
    };
    UISystem::Mount<BonusLevelPopupController>({this, announce});
}

void RunnerLevelBehaviour::StartFromMergeArea() {
    SceneController::Instance()->StartGame();
    player->RegisterGun();
    if (PlayerData::PermanentDoubleGun()) RunnerConfig::ActivateDoubleShoot();
}

void RunnerLevelBehaviour::GameStart() {
    // The runner does not move yet: `OnFollowCameraReached` carries on once the blend of 0.1
    // seconds is over.
    CameraController::Instance()->ChangeCamera(CameraType::FollowCamera, QuickBlendTime,
                                               {this, &RunnerLevelBehaviour::OnFollowCameraReached});
    AddEquippedPet();
    LevelBehaviour::GameStart();
}

void RunnerLevelBehaviour::OnFollowCameraReached() {
    MergeAreaController::Instance()->Dispose();
    // The tour needs a prize that is new to the player, and is left out on the first level, which
    // goes straight to the run.
    if (!_isShowingRewardFirstTime || !PlayerData::FirstLevelPlayed()) return StartRunning();
    CameraController::Instance()->ChangeCamera(CameraType::EndRewardCamera, endRewardPlatformParent,
                                               {this, [this] { StartRoutine(LingerOnEndPrize()); }});
}

Routine RunnerLevelBehaviour::LingerOnEndPrize() {
    co_await Seconds(EndPrizeViewTime);
    const auto onReturned = [this] {
        // Recorded only when the camera is back, so a tour that is cut short does not mark the
        // prize as shown.
        PlayerData::SetLastShowedRewardAbilityType(_reward->type);
        StartRunning();
    };
    CameraController::Instance()->ChangeCamera(CameraType::FollowCamera, {this, onReturned});
}

void RunnerLevelBehaviour::StartRunning() {
    // The camera blends and the tour end some time after the start, when the level may already be
    // completed. Without this check a finished level would start running again.
    if (IsCompleted()) return;
    _isUnderWay = true;
    player->StartPlaying();
    SetOff.Raise();
    if (PlayerData::CompletedLevelCount() >= GameConfig::SkillSelectionAtStartActivationLevel()) {
        RunnerConfig::ActivateAbilitySelection(1);
    }
}

// Shared by `EndRun` and by the fever offer, after which the run may go on. It therefore leaves
// the fire rate multiplier alone, which a resumed run still uses.
void RunnerLevelBehaviour::StopRunner() {
    _isUnderWay = false;
    player->ToggleMovement(false);
    player->ToggleShooting(false);
}

void RunnerLevelBehaviour::EndRun() {
    StopRunner();
    // A frenzy lasts as long as its run: the popups, the armory and the next run show the guns' own rates.
    RunnerConfig::FireRateMultiplier() = 1;
}

void RunnerLevelBehaviour::CompleteLevel(bool isSuccess, LevelCompletionTypes type, Action callback) {
    if (IsCompleted() || _isFeverOfferOpen) return;
    // Comes before the fever check, so the sums are sent even if the game is left on the offer. If
    // the run resumes, the next call reports only the money moved since.
    _money.Report();
    // Only a hit on a block can bring the offer, and only once: after a blast
    // `_feverModeRequested` is set, so the next hit completes the level.
    if (type == LevelCompletionTypes::HittingBreakable && !_feverModeRequested && ShouldShowFeverPopup())
        return OfferFever();
    LevelBehaviour::CompleteLevel(isSuccess, type, std::move(callback));
}

void RunnerLevelBehaviour::Complete(bool isSuccess, LevelCompletionTypes type, Action callback, float delayTime) {
    // The base class makes the same check, but only after the steps below. Without this one a
    // second request would drop the weapons and play the sound again.
    if (IsCompleted()) return;
    EndRun();
    if (!isSuccess) {
        player->DropWeapons();
        CameraController::Instance()->ChangeCamera(CameraType::FailCamera, player->Object(), {});
    }
    Audio::Instance()->Play(AssetController::Instance()->LevelEndSuccessAudioClip);
    LevelBehaviour::Complete(isSuccess, type, std::move(callback), delayTime);
}

void RunnerLevelBehaviour::OnLateFrame() {
    // Keyboard shortcuts, at most one per frame, with Y checked first. S and V act only during a
    // run: S opens an ability selection, V finishes the run as a success.
    if (Input::KeyDown(Key::Y)) {
        const int years = RandomController::Range(0, DebugYearLimit);
        Log::Info("Random year: {}", years);
        YearItemData::SetBonusYears(SaturatingAdd(YearItemData::BonusYears(), years));
    } else if (Input::KeyDown(Key::M)) {
        PlayerData::AddMoney(DebugMoney);
    } else if (Input::KeyDown(Key::S) && _isUnderWay) {
        RunnerConfig::ActivateAbilitySelection(1);
    } else if (Input::KeyDown(Key::V) && _isUnderWay) {
        OnPlayerFinished(true);
    }
}

}  // namespace game
