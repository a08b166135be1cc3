/*
 * Drives the runner through a level: set-up, start, contacts, hits and the money lost on the way.
 * Initialize subscribes to the static events and holds the runner still, StartPlaying sets it
 * going and lets it take hits, and Dispose ends the subscriptions. Hits and kick-backs both lead
 * to ScatterMoneyForward, which takes money from the player and hands the same amount to ThrowCoin
 * in coins that can be picked up again.
 */
#include "game/runner/player/player_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/services/floating_text.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/obstacles/conveyor_behaviour.h"
#include "game/runner/player/collectable.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/factory.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"

namespace game {

namespace {

constexpr int MaxCoinValueFactor = 4;
constexpr int MaxScatteredCoins = 7;
constexpr int CoinSpread = 2;  ///< World units to the side.
constexpr float NearestCoin = 5;
constexpr float FurthestCoin = 7.5f;
constexpr float CoinGrowTime = 0.25f;
constexpr float CoinJumpHeight = 1;
constexpr float CoinJumpTime = 0.5f;
constexpr Color LossColor{1, 0, 0, 1};

}  // namespace

void PlayerBehaviour::Describe(Type<PlayerBehaviour>& type) {
    type.Field("trigger", &PlayerBehaviour::trigger, ".")
        .Field("movement", &PlayerBehaviour::movement, ".")
        .Field("upgradeVfx", &PlayerBehaviour::upgradeVfx)
        .Field("initialAbilities", &PlayerBehaviour::initialAbilities)
        .Required("weaponParent", &PlayerBehaviour::weaponParent);
}

void PlayerBehaviour::Initialize(AbilityRouletteType rouletteType, bool isPlayingTutorial) {
    _abilityRouletteType = rouletteType;
    _isPlayingTutorial = isPlayingTutorial;
    ToggleMovement(false);
    movement->SetForwardSpeed(RunnerConfig::DefaultForwardSpeed);
    movement->SetSidewaysSpeed(RunnerConfig::DefaultSidewaysSpeed);

    // The gun itself is one of the shooters, so a double shot asks for 1 clone and a triple shot
    // for 2.
    RunnerConfig::DoubleShootActivated.Subscribe(this, [this] { RequestClones(1); });
    RunnerConfig::TripleShootActivated.Subscribe(this, [this] { RequestClones(2); });
    RunnerConfig::AbilitySelectionActivated.Subscribe(this, &PlayerBehaviour::OnAbilitySelectionActivated);
    RunnerConfig::SpinAnimationActivated.Subscribe(this, &PlayerBehaviour::Celebrate);
    PetBehaviour::MiniHelperSpawned.Subscribe(this, [this](Ref<PetBehaviour> pet) { _pet = pet; });
    ConveyorBehaviour::Enter.Subscribe(this, &PlayerBehaviour::AddConveyorPush);
    // Leaving a belt adds the opposite of what entering it added, which cancels its push.
    ConveyorBehaviour::Exit.Subscribe(this, [this](int direction) { AddConveyorPush(-direction); });
}

void PlayerBehaviour::StartPlaying() {
    // Makes the clones granted earlier, before the shooting is switched on.
    AddClone(_waitingMultipleGunCount);
    ToggleShooting(true);
    ToggleMovement(true);
    movement->SetForwardSpeed(RunnerConfig::DefaultForwardSpeed);
    // Until this is set, CanReceiveHit is false and hits cost nothing.
    _isRunning = true;
}

void PlayerBehaviour::Dispose() {
    // These events are static and outlive the runner, so each subscription made for it has to be
    // ended by hand.
    RunnerConfig::DoubleShootActivated.Unsubscribe(this);
    RunnerConfig::TripleShootActivated.Unsubscribe(this);
    RunnerConfig::AbilitySelectionActivated.Unsubscribe(this);
    RunnerConfig::SpinAnimationActivated.Unsubscribe(this);
    ConveyorBehaviour::Enter.Unsubscribe(this);
    ConveyorBehaviour::Exit.Unsubscribe(this);
    PetBehaviour::MiniHelperSpawned.Unsubscribe(this);
    YearItemData::CurrentYearItem().Unsubscribe(this);
    for (const Ref<GunBehaviour>& gun : AllGuns()) gun->Dispose();
    // Grants still waiting must not carry over to a later start.
    _waitingMultipleGunCount = 0;
}

RunnerMovementBehaviour& PlayerBehaviour::Movement() const {
    return *movement;
}

void PlayerBehaviour::ToggleMovement(bool toggle) {
    movement->SetEnabled(toggle);
}

void PlayerBehaviour::OnTriggerEnter(Collider& other) {
    // The search goes up through the parents because the collider may sit below the object that
    // holds the collectable.
    if (const Ref<ICollectable> collectable = other.Object().GetInParents<ICollectable>()) collectable->GetCollected();

    const Layer layer = other.Object().GetLayer();
    if (layer == Layer::Named("EndingAreaStartTrigger")) ReachedToEndingArea.Raise();
    if (layer == Layer::Named("FinishTrigger")) {
        // Switched off before the event goes out, so that this trigger cannot report the finish
        // again.
        other.SetEnabled(false);
        Completed.Raise(true);
    }
}

void PlayerBehaviour::AddConveyorPush(int direction) {
    _conveyorSpeedMod += direction;
    // Starts from the default speed each time, so nothing builds up over many belts. On belts of
    // +1 and -1 together the sum is 0 and the runner keeps its default speed.
    movement->SetForwardSpeed(RunnerConfig::DefaultForwardSpeed +
                              RunnerConfig::ConveyorSpeedModifier * float(_conveyorSpeedMod));
}

void PlayerBehaviour::KickBack(float distance, bool shouldDropMoney) {
    movement->Kickback(distance);
    if (shouldDropMoney) ScatterMoneyForward();
}

void PlayerBehaviour::ReceiveHit(float value, Ref<ProjectileBehaviour> /*sender*/) {
    if (!CanReceiveHit()) return;
    // Truncation drops the fraction: a hit of 2.7 costs 2 years, and one of 0.9 costs none but
    // still scatters money. The sum stops at the limits of int instead of wrapping round.
    YearItemData::SetBonusYears(SaturatingAdd(YearItemData::BonusYears(), TruncateToInt(-value)));
    HitReceived.Raise(value);
    ScatterMoneyForward();
}

int PlayerBehaviour::ScatterMoneyForward() {
    const int factor = Random::Range(1, MaxCoinValueFactor + 1);
    // The value grows slowly with the level: at level 5 with factor 3, log(7) * 3 is 5.84, so a
    // coin is worth 6. Adding 2 keeps the logarithm above 0 at level 0, so the division below has
    // no zero divisor.
    const int coinValue = CeilToInt(std::log(LevelBehaviour::LevelInPlay() + 2.0) * factor);
    // The integer division keeps the loss within what the player owns. With coins of 6, 20 money
    // gives 3 coins and takes 18, while 100 would give 16 but is capped at 7 and takes 42.
    const int coins = std::min(PlayerData::PlayerMoney() / coinValue, MaxScatteredCoins);
    // A player who cannot pay for one coin loses nothing, and no event is raised.
    if (coins < 1) return 0;

    const int taken = coins * coinValue;
    PlayerData::AddMoney(-taken);
    MoneyDropped.Raise(taken);
    FloatingTextController::Instance()->PlayAnimation(std::to_string(-taken), Object().Position(), LossColor,
                                                      AssetController::Instance()->MoneyIcon);
    for (int i = 0; i < coins; ++i) ThrowCoin(coinValue);
    return taken;
}

void PlayerBehaviour::ThrowCoin(int value) {
    const Vec3 from = Object().Position();
    const Ref<CollectibleMoneyBehaviour> coin =
        Factory::Instance()->moneyPrefab.Instantiate(from, Quat{}, SceneController::LevelRoot());
    coin->Initialize(value);
    coin->ScaleUp(CoinGrowTime);

    const float range = movement->MoveRange();
    // Keeps the coin within the runner's reach: with a range of 2.5, a landing point of 3 becomes
    // 2.5.
    const float x = std::clamp(from.x + float(Random::Range(-CoinSpread, CoinSpread)), -range, range);
    const float z = from.z + Random::Range(NearestCoin, FurthestCoin);
    // Activate waits for the end of the jump, when the coin has landed ahead of where the runner
    // stood.
    tween::Jump(coin->Object(), {x, 0, z}, CoinJumpHeight, 1, CoinJumpTime)
        .OnComplete(coin.Get(), &CollectibleMoneyBehaviour::Activate);
}

}  // namespace game
