#include "tools/playtest/bot/lane_choice.h"

#include "engine/physics/physics.h"
#include "game/runner/ending/breakable_behaviour.h"
#include "game/runner/ending/collectible_money_behaviour.h"
#include "game/runner/gates/gate_behaviour.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/runner/obstacles/kick_back_obstacle_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/flow/scene_controller.h"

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

// What things are worth, on one scale.
constexpr float Danger = -200;
constexpr float ExtraGunWorth = 60;
constexpr float SkillWorth = 40;
constexpr float GateWorth = 15;
constexpr float MoneyGateWorth = 10;
constexpr float TargetWorth = 10;
constexpr float CoinWorth = 3;
constexpr float BlockWorth = 30;
constexpr float EffortPerUnit = 0.1f;

/// A stretch across the lane that attracts or repels.
struct Lure {
    float left, right;
    float worth;
};

float Worth(const GateBehaviour& gate, float distance) {
    const bool isClose = distance < DodgeDistance;
    if (isClose && gate.IsBarricaded()) return Danger;
    if (!gate.CanReceiveHit() || (isClose && gate.IsBlocked())) return 0;
    if (gate.IsHidden()) return GateWorth;
    switch (gate.type) {
        case GateType::DoubleShoot:
        case GateType::TripleShoot: return ExtraGunWorth;
        case GateType::AbilitySelection: return SkillWorth;
        case GateType::Money: return gate.no < 0 ? -MoneyGateWorth : MoneyGateWorth + std::sqrt(gate.no);
        default: return (isClose && gate.no < 0 ? -GateWorth : GateWorth) + gate.no;  // Shots may yet turn it.
    }
}

/// Blocks side by side all end the run, so the weakest is the least bad.
float Worth(const BreakableBehaviour& block, float distance) {
    if (!block.CanReceiveHit()) return 0;
    const float strength = std::log1p(float(std::max(block.Number(), 0)));
    return distance < DodgeDistance ? Danger * (1 + strength) : BlockWorth / (1 + strength);
}

float Worth(const SceneObject& object, float distance) {
    if (const auto money = object.GetInParents<CollectibleMoneyBehaviour>()) return money->CanCollect() ? CoinWorth : 0;
    if (const auto gate = object.GetInParents<GateBehaviour>()) return Worth(*gate, distance);
    if (const auto block = object.GetInParents<BreakableBehaviour>()) return Worth(*block, distance);
    if (const auto obstacle = object.GetInParents<KickBackObstacleBehaviour>()) {
        if (obstacle->CanPush() && distance < DodgeDistance) return Danger;
    }
    if (const auto target = FindReceiver(object))
        return target->CanReceiveHit() && !target->IsPlayer() ? TargetWorth : 0;
    return object.GetInParents<ICollectable>() ? TargetWorth : 0;
}

std::vector<Lure> LuresAhead(Vec3 from) {
    std::vector<Lure> lures;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(from + axis::Forward * (Sight / 2), Sight / 2 + 2)) {
        const Bounds bounds = collider->WorldBounds();
        if (!collider->IsTrigger() && collider->Object().GetInParents<GateBehaviour>())
            continue;  // A barricade's piece.
        if (bounds.max.z < from.z - Clearance) continue;
        const float distance = std::max(bounds.min.z - from.z, 0.f);
        const float worth = Worth(collider->Object(), distance) / (1 + std::pow(distance / HalfWorthDistance, 2.f));
        const float margin = worth < 0 ? Clearance : -std::min(AimMargin, bounds.Extents().x - PlaceStep);
        if (worth != 0) lures.push_back({bounds.min.x - margin, bounds.max.x + margin, worth});
    }
    return lures;
}

}  // namespace

Ref<PlayerBehaviour> CurrentRunner() {
    const Ref<SceneObject> root = SceneController::LevelRoot();
    const Ref<RunnerLevelBehaviour> level = root ? root->Get<RunnerLevelBehaviour>() : Ref<RunnerLevelBehaviour>{};
    return level ? level->Player() : Ref<PlayerBehaviour>{};
}

float BestPlace(const PlayerBehaviour& runner) {
    const Vec3 position = runner.Object().Position();
    const std::vector<Lure> lures = LuresAhead(position);
    const auto score = [&](float x) {
        float sum = -EffortPerUnit * std::abs(x - position.x);
        for (const Lure& lure : lures) sum += x >= lure.left && x <= lure.right ? lure.worth : 0;
        return sum;
    };

    float best = position.x;
    const float range = runner.Movement().MoveRange();
    for (float x = -range; x <= range; x += PlaceStep) {
        if (score(x) > score(best)) best = x;
    }
    return best;
}

}  // namespace playtest
