/*
 * Chooses where across the lane the runner should be. `LuresAhead` turns the colliders around and
 * ahead of the runner into stretches of the lane with a positive or negative worth, which the
 * `Worth` overloads judge by kind, state and distance. `BestPlace` then adds up the stretches
 * covering each candidate place and takes the highest sum, less a little for the way there.
 * Nothing is remembered between calls, so a choice can change as things come closer. Near the end
 * blocks this weighing is skipped for a fixed column.
 */
#include "tools/playtest/bot/lane_choice.h"

#include "engine/physics/physics.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/projectiles/firing.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/runner/ending/breakable_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/obstacles/kick_back_obstacle_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/runner_config.h"
#include "game/shell/state/year_item_data.h"

namespace playtest {

using namespace game;

namespace {

// In world units.
constexpr float Sight = 20;
constexpr float DodgeDistance = 3.5f;  // What is still in the way this close is avoided rather than shot at.
constexpr float HalfWorthDistance = 6;
constexpr float Clearance = 0.7f;  // From the runner's middle, to pass something untouched.
constexpr float AimMargin = 0.2f;
constexpr float PlaceStep = 0.2f;
constexpr float EndingSight = 10;
constexpr float OuterColumn = 2.65f;  // Of the end blocks. It has only one neighbour to brush against.

// What things are worth, in hundredths of the runner's firepower.
constexpr float Danger = -200;
constexpr float ExtraGunWorth = 40;
constexpr float PickWorth = 20;
constexpr float NextGunWorth = 12;
constexpr float PieceWorth = 10;  // Of the money for a merge piece.
constexpr float RangeUnitWorth = 4;
constexpr float SurpriseWorth = 12;
constexpr float TargetWorth = 10;
constexpr float CoinWorth = 2;
constexpr float BlockWorth = 30;
// Small enough to settle ties rather than outweigh a near lure: crossing 4 units costs 0.2, while
// a coin close by is worth 2.
constexpr float EffortPerUnit = 0.05f;

/// A stretch across the lane that attracts or repels.
struct Lure {
    float left, right;
    float worth;
};

/// The value of a gate on arrival, if it is shot at from now on.
float ExpectedValue(const GateBehaviour& gate, const PlayerBehaviour& runner, float distance) {
    const GunBehaviour& gun = *runner.CurrentWeapon();
    // Hits count just from where the gate comes within range. At distance 20, range 10 and speed 5
    // there are 2 seconds of fire; with a shot each 0.5 seconds and 1 gained per hit, a gate at -3
    // is expected to reach 1.
    const float seconds = std::min(distance, gun.Range()) / RunnerConfig::DefaultForwardSpeed;
    return gate.no + gate.ValueChangePerHit() * seconds / FiringInterval(gun.FireRate());
}

float Worth(GateType type, float value, const PlayerBehaviour& runner) {
    const GunBehaviour& gun = *runner.CurrentWeapon();
    // Guns that the runner already has are not paid for again. A triple gate is worth 80 without
    // clones, 40 with one and 0 with two.
    const auto extraGuns = [&](int clones) { return float(std::max(clones - int(runner.CloneWeapons().size()), 0)); };
    switch (type) {
        case GateType::DoubleShoot: return ExtraGunWorth * extraGuns(1);
        case GateType::TripleShoot: return ExtraGunWorth * extraGuns(2);
        case GateType::AbilitySelection: return PickWorth * value;
        case GateType::Power:
            // The gain as a percentage of the present damage, so the same gate matters less to a
            // stronger gun. A negative value gives a negative worth, and the gate is then avoided.
            return 100 * value * gun.AbilityRoulette()->ActiveAbility()->DamageMultiplier() / gun.Damage();
        case GateType::FireRate:
            return 100 * value * RunnerConfig::BonusPerFireRateGate * RunnerConfig::FireRateMultiplier() /
                   gun.FireRate();
        case GateType::Range: return RangeUnitWorth * value * RunnerConfig::BonusPerRangeGate;
        case GateType::Year: return NextGunWorth * value / float(YearItemData::YearItems[1].YearBonus);
        case GateType::Money:
            return PieceWorth * value / float(EconomyController::Instance()->CalculateMergeItemPrice());
    }
    return 0;
}

float Worth(const GateBehaviour& gate, const PlayerBehaviour& runner, float distance) {
    // The order of the tests matters: a barricade close by is a danger even if the gate takes no
    // hits, and a hidden gate gets a flat worth before its value is read.
    const bool isClose = distance < DodgeDistance;
    if (isClose && gate.IsBarricaded()) return Danger;
    if (!gate.CanReceiveHit() || (isClose && gate.IsBlocked())) return 0;
    if (gate.IsHidden()) return SurpriseWorth;
    const float worth = Worth(gate.type, ExpectedValue(gate, runner, distance), runner);
    // Shots help a locked gate open, but the magazines before it help more.
    return gate.IsBlocked() ? std::min(worth, TargetWorth / 2) : worth;
}

/// Blocks side by side all end the run, so the weakest is the least bad.
float Worth(const BreakableBehaviour& block, float distance) {
    if (!block.CanReceiveHit()) return 0;
    // The logarithm keeps large numbers comparable, and the clamp keeps its argument valid. A
    // block at 0 is worth 30 from afar and -200 close by; one at 100 is worth about 5 and -1123.
    // Either way the weaker block wins.
    const float strength = std::log1p(float(std::max(block.Number(), 0)));
    return distance < DodgeDistance ? Danger * (1 + strength) : BlockWorth / (1 + strength);
}

// The first kind that matches decides, so gates and blocks must come before the general test for
// something to shoot at. An obstacle that is no danger yet falls through to that test and may
// still be a target.
float Worth(const SceneObject& object, const PlayerBehaviour& runner, float distance) {
    if (const auto money = object.GetInParents<CollectibleMoneyBehaviour>()) return money->CanCollect() ? CoinWorth : 0;
    if (const auto gate = object.GetInParents<GateBehaviour>()) return Worth(*gate, runner, distance);
    if (const auto block = object.GetInParents<BreakableBehaviour>()) return Worth(*block, distance);
    if (const auto obstacle = object.GetInParents<KickBackObstacleBehaviour>()) {
        if (obstacle->CanPush() && distance < DodgeDistance) return Danger;
    }
    if (const auto target = FindReceiver(object))
        return target->CanReceiveHit() && !target->IsPlayer() ? TargetWorth : 0;
    return object.GetInParents<ICollectable>() ? TargetWorth : 0;
}

std::vector<Lure> LuresAhead(const PlayerBehaviour& runner) {
    const Vec3 from = runner.Object().Position();
    std::vector<Lure> lures;
    // The sphere is centred 10 units ahead with a radius of 12, so along the runner's line it
    // reaches from 2 behind to 22 ahead.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(from + axis::Forward * (Sight / 2), Sight / 2 + 2)) {
        const Bounds bounds = collider->WorldBounds();
        if (!collider->IsTrigger() && collider->Object().GetInParents<GateBehaviour>())
            continue;  // A barricade's piece.
        // Something just passed still counts until its far end is `Clearance` behind, so the
        // runner does not swerve into its side.
        if (bounds.max.z < from.z - Clearance) continue;
        const float distance = std::max(bounds.min.z - from.z, 0.f);
        // Worth fades with distance: half is left at 6 units, a fifth at 12 and a tenth at 18.
        const float worth =
            Worth(collider->Object(), runner, distance) / (1 + std::pow(distance / HalfWorthDistance, 2.f));
        // Bad stretches grow by the clearance, while good ones shrink so that the aim is not at
        // their very edge. An extent of 1 is trimmed by 0.2 a side, but one of 0.1 is widened by
        // 0.1, so that the steps of the search do not miss a narrow target.
        const float margin = worth < 0 ? Clearance : -std::min(AimMargin, bounds.Extents().x - PlaceStep);
        if (worth != 0) lures.push_back({bounds.min.x - margin, bounds.max.x + margin, worth});
    }
    return lures;
}

bool IsAtEndBlocks(Vec3 position) {
    const auto near = Physics::OverlapSphere(position, EndingSight);
    return std::any_of(near.begin(), near.end(), [](const Ref<Collider>& collider) {
        return bool(collider->Object().GetInParents<EndBlocksBehaviour>());
    });
}

}  // namespace

// Either link may be missing, so callers must test the result before they hand it to `BestPlace`,
// which takes a reference.
Ref<PlayerBehaviour> CurrentRunner() {
    const Ref<SceneObject> root = SceneController::LevelRoot();
    const Ref<RunnerLevelBehaviour> level = root ? root->Get<RunnerLevelBehaviour>() : Ref<RunnerLevelBehaviour>{};
    return level ? level->Player() : Ref<PlayerBehaviour>{};
}

float BestPlace(const PlayerBehaviour& runner) {
    // The sign of x keeps the runner on its own side: -0.4 leads to -2.65.
    const Vec3 position = runner.Object().Position();
    // Every shot at another column would be wasted.
    if (IsAtEndBlocks(position)) return std::copysign(OuterColumn, position.x);

    const std::vector<Lure> lures = LuresAhead(runner);
    const auto score = [&](float x) {
        float sum = -EffortPerUnit * std::abs(x - position.x);
        // Overlapping lures add up, so a coin inside a dangerous stretch does not make it
        // attractive.
        for (const Lure& lure : lures) sum += x >= lure.left && x <= lure.right ? lure.worth : 0;
        return sum;
    };

    float best = position.x;
    const float range = runner.Movement().MoveRange();
    for (float x = -range; x <= range; x += PlaceStep) {
        // The search starts from the present place and asks for a strictly better score, so with
        // nothing in sight the runner stays put.
        if (score(x) > score(best)) best = x;
    }
    return best;
}

}  // namespace playtest
